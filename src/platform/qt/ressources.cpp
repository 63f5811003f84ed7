#include "platform/qt/ressources.h"

#include <QDirIterator>
#include <QResource>

#include "platform/core/memoire.h"

namespace platform {

Ressource Embarque(const QString& nom) {
    const QResource r(nom);
    if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression) return {};
    return {r.data(), static_cast<std::size_t>(r.size())};
}

int RelacherRessources() {
    int n = 0;
    for (QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        if (const Ressource r = Embarque(it.next())) {
            RelacherLecture(r.octets, r.taille);
            ++n;
        }
    }
    return n;
}

}  // namespace platform
