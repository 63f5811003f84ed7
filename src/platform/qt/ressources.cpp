#include "platform/qt/ressources.h"

#include <QDirIterator>
#include <QResource>

#include "platform/core/memoire.h"

namespace platform {

int RelacherRessources() {
    int n = 0;
    for (QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QResource r(it.next());
        if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression) continue;
        RelacherLecture(r.data(), static_cast<std::size_t>(r.size()));
        ++n;
    }
    return n;
}

}  // namespace platform
