// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ressources.h"

#include <QDirIterator>
#include <QResource>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>

#include "platform/core/memoire.h"

namespace platform {

namespace {

// Where the game's embedded files lie, from the first byte of one to the
// last byte of another, within one read-only segment of the program: only
// data never written is mapped there, so all of it can be let go of and read
// again, which memory of any other kind (a thread's stack, a copy on the
// heap) cannot. The toolkit's own embedded files lie in its libraries: left
// out.
struct Etendue {
    const unsigned char* debut = nullptr;
    const unsigned char* fin = nullptr;
    int fichiers = 0;
    Segment segment;  // the program's segment that holds them
    bool Contient(const Ressource& r) const {
        return debut && r.octets >= debut && r.octets + r.taille <= fin;
    }
    std::size_t Taille() const { return static_cast<std::size_t>(fin - debut); }
};

const Etendue& Embarques() {
    static const Etendue etendue = [] {
        const std::optional<Segment> programme =
            SegmentLecture(reinterpret_cast<const void*>(&Embarques));
        std::optional<Segment> segment;
        Etendue e;
        for (QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
             programme && it.hasNext();) {
            const Ressource r = Embarque(it.next());
            if (!r) continue;
            if (!segment) {
                const std::optional<Segment> s = SegmentLecture(r.octets);
                if (s && s->objet == programme->objet) segment = s;
            }
            if (!segment || !segment->Contient(r.octets, r.taille)) continue;
            e.debut = e.debut ? std::min(e.debut, r.octets) : r.octets;
            e.fin = std::max(e.fin, r.octets + r.taille);
            ++e.fichiers;
        }
        if (segment) e.segment = *segment;
        return e;
    }();
    return etendue;
}

// Set once start-up's reads are over.
std::atomic<bool> demarrageFini{false};

}  // namespace

Ressource Embarque(const QString& nom) {
    const QResource r(nom);
    if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression) return {};
    const Ressource trouvee{r.data(), static_cast<std::size_t>(r.size())};
    // Finding a file reads its length where its bytes begin, and the system
    // maps whole blocks around that page: after start-up they go at once.
    if (demarrageFini.load(std::memory_order_acquire)) Relacher(trouvee);
    return trouvee;
}

bool Lire(const Ressource& r, std::size_t debut, std::size_t taille, void* vers) {
    if (!r || !vers || debut > r.taille || taille > r.taille - debut) return false;
    const Etendue& e = Embarques();
    const unsigned char* octets = r.octets + debut;
    if (e.Contient(r) && LireFichier(e.segment, octets, taille, vers)) return true;
    std::memcpy(vers, octets, taille);
    Relacher({octets, taille});
    return true;
}

QByteArray Copier(const Ressource& r) {
    QByteArray copie(static_cast<qsizetype>(r.taille), Qt::Uninitialized);
    if (!Lire(r, 0, r.taille, copie.data())) return {};
    return copie;
}

void Relacher(const Ressource& r) {
    const Etendue& e = Embarques();
    if (!r || !e.Contient(r)) return;
    // After start-up one call for the whole extent: the system maps whole
    // blocks around each page touched, and they may hold other files. During
    // it, the files read next would only be mapped again.
    if (demarrageFini.load(std::memory_order_acquire))
        RelacherLecture(e.debut, e.Taille());
    else
        RelacherLecture(r.octets, r.taille);
}

int RelacherRessources() {
    const Etendue& e = Embarques();
    if (e.debut) RelacherLecture(e.debut, e.Taille());
    RelacherPolices();
    demarrageFini.store(true, std::memory_order_release);
    return e.fichiers;
}

}  // namespace platform
