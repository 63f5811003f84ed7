// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/memoire.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

#if defined(__linux__)
// Linux 5.14 and later; older kernels answer EINVAL and the pages come on
// first touch as usual. Named here for C libraries whose headers predate them.
#if defined(MADV_POPULATE_READ)
constexpr int PeuplerLecture = MADV_POPULATE_READ;
constexpr int PeuplerEcriture = MADV_POPULATE_WRITE;
#else
constexpr int PeuplerLecture = 22;
constexpr int PeuplerEcriture = 23;
#endif
constexpr int Oublier = MADV_DONTNEED;

// Gives the system advice on the pages of a range: every page it touches, or
// (`interieur`) only the pages wholly inside it.
bool Conseiller(const void* debut, std::size_t taille, int conseil, bool interieur) {
    if (!debut || taille == 0) return false;
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto adresse = reinterpret_cast<std::uintptr_t>(debut);
    const auto a = (interieur ? adresse + page - 1 : adresse) & ~(page - 1);
    const auto b = interieur ? (adresse + taille) & ~(page - 1) : adresse + taille;
    return b > a && madvise(reinterpret_cast<void*>(a), b - a, conseil) == 0;
}
#endif

}  // namespace

#if defined(__linux__)
bool PrechargerLecture(const void* debut, std::size_t taille) {
    return Conseiller(debut, taille, PeuplerLecture, false);
}

bool PrechargerEcriture(void* debut, std::size_t taille) {
    return Conseiller(debut, taille, PeuplerEcriture, false);
}

bool RelacherLecture(const void* debut, std::size_t taille) {
    // Only whole pages: the data around the range may be in use.
    return Conseiller(debut, taille, Oublier, true);
}
#else
bool PrechargerLecture(const void*, std::size_t) {
    return false;
}
bool PrechargerEcriture(void*, std::size_t) {
    return false;
}
bool RelacherLecture(const void*, std::size_t) {
    return false;
}
#endif

#if defined(__linux__)
std::optional<Segment> SegmentLecture(const void* adresse) {
    struct Recherche {
        std::uintptr_t adresse;
        std::optional<Segment> trouve;
    } recherche{reinterpret_cast<std::uintptr_t>(adresse), std::nullopt};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* donnees) {
            auto& r = *static_cast<Recherche*>(donnees);
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_LOAD) continue;
                const std::uintptr_t debut = info->dlpi_addr + ph.p_vaddr;
                if (r.adresse < debut || r.adresse >= debut + ph.p_memsz) continue;
                // Written segments, and those made read-only once the loader
                // wrote them, hold the process's own copies: never these.
                if ((ph.p_flags & PF_W) == 0 && ph.p_filesz == ph.p_memsz)
                    // The program comes first, without a name.
                    r.trouve = Segment{reinterpret_cast<const unsigned char*>(debut),
                                       reinterpret_cast<const unsigned char*>(debut + ph.p_memsz),
                                       info->dlpi_addr, ph.p_offset,
                                       !info->dlpi_name || !info->dlpi_name[0]};
                return 1;
            }
            return 0;
        },
        &recherche);
    return recherche.trouve;
}

bool LireFichier(const Segment& segment, const void* octets, std::size_t taille, void* vers) {
    if (!segment.programme || !segment.Contient(octets, taille) || !vers) return false;
    // Opened once: the file the program runs from, even if replaced since.
    static const int fichier = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (fichier < 0) return false;
    auto position = static_cast<off_t>(
        segment.decalage +
        static_cast<std::uint64_t>(static_cast<const unsigned char*>(octets) - segment.debut));
    auto* cible = static_cast<unsigned char*>(vers);
    while (taille > 0) {
        const ssize_t n = pread(fichier, cible, taille, position);
        if (n <= 0) return false;
        cible += n;
        position += n;
        taille -= static_cast<std::size_t>(n);
    }
    return true;
}
#else
std::optional<Segment> SegmentLecture(const void*) {
    return std::nullopt;
}
bool LireFichier(const Segment&, const void*, std::size_t, void*) {
    return false;
}
#endif

#if defined(__linux__)
int RelacherPolices() {
    std::FILE* cartes = std::fopen("/proc/self/maps", "re");
    if (!cartes) return 0;
    int n = 0;
    char ligne[4096];
    while (std::fgets(ligne, sizeof ligne, cartes)) {
        unsigned long debut = 0, fin = 0;
        char droits[5] = {};
        int chemin = 0;
        if (std::sscanf(ligne, "%lx-%lx %4s %*s %*s %*s %n", &debut, &fin, droits, &chemin) < 3 ||
            chemin == 0)
            continue;
        // Read-only and never written: the pages are the file's, read again on touch.
        if (std::strcmp(droits, "r--p") != 0 && std::strcmp(droits, "r--s") != 0) continue;
        std::string_view nom(ligne + chemin);
        while (!nom.empty() && (nom.back() == '\n' || nom.back() == ' ')) nom.remove_suffix(1);
        const bool police = nom.ends_with(".ttf") || nom.ends_with(".otf") ||
                            nom.ends_with(".ttc") || nom.ends_with(".TTF");
        if (police && madvise(reinterpret_cast<void*>(debut), fin - debut, Oublier) == 0) ++n;
    }
    std::fclose(cartes);
    return n;
}
#else
int RelacherPolices() {
    return 0;
}
#endif

#if defined(__GLIBC__)
namespace {
constexpr int PoolsMax = 1;                    // one pool for every thread
constexpr int BlocHorsPool = 64 * 1024;        // a block this large is the system's own
constexpr int RenduDesLibresDes = 128 * 1024;  // free memory at the top given back past this
}  // namespace

void ReglerAllocateur() {
    mallopt(M_ARENA_MAX, PoolsMax);
    mallopt(M_MMAP_THRESHOLD, BlocHorsPool);
    mallopt(M_TRIM_THRESHOLD, RenduDesLibresDes);
}

void RendreMemoireLibre() {
    malloc_trim(0);
}
#else
void ReglerAllocateur() {}
void RendreMemoireLibre() {}
#endif

}  // namespace platform
