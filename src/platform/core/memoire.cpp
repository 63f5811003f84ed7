#include "platform/core/memoire.h"

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#endif

namespace platform {

namespace {

// Linux 5.14; older kernels answer EINVAL and the pages come on first touch as usual.
constexpr int PeuplerLecture = 22;   // MADV_POPULATE_READ
constexpr int PeuplerEcriture = 23;  // MADV_POPULATE_WRITE

// Gives the system advice on the pages of a range: every page it touches, or
// (`interieur`) only the pages wholly inside it.
bool Conseiller([[maybe_unused]] const void* debut, [[maybe_unused]] std::size_t taille,
                [[maybe_unused]] int conseil, [[maybe_unused]] bool interieur) {
#if defined(__linux__)
    if (!debut || taille == 0) return false;
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto adresse = reinterpret_cast<std::uintptr_t>(debut);
    const auto a = (interieur ? adresse + page - 1 : adresse) & ~(page - 1);
    const auto b = interieur ? (adresse + taille) & ~(page - 1) : adresse + taille;
    return b > a && madvise(reinterpret_cast<void*>(a), b - a, conseil) == 0;
#else
    return false;
#endif
}

}  // namespace

bool PrechargerLecture(const void* debut, std::size_t taille) {
    return Conseiller(debut, taille, PeuplerLecture, false);
}

bool PrechargerEcriture(void* debut, std::size_t taille) {
    return Conseiller(debut, taille, PeuplerEcriture, false);
}

bool RelacherLecture(const void* debut, std::size_t taille) {
    // Only whole pages: the data around the range may be in use.
#if defined(__linux__)
    return Conseiller(debut, taille, MADV_DONTNEED, true);
#else
    return Conseiller(debut, taille, 0, true);
#endif
}

bool LireDepuisFichier([[maybe_unused]] const void* debut, [[maybe_unused]] std::size_t taille,
                       [[maybe_unused]] void* vers) {
#if defined(__linux__)
    if (!debut || !vers) return false;
    if (taille == 0) return true;
    const auto adresse = reinterpret_cast<std::uintptr_t>(debut);
    // The mapping that holds the range, as the system lists it.
    std::FILE* cartes = std::fopen("/proc/self/maps", "re");
    if (!cartes) return false;
    char ligne[4096];
    std::uintmax_t de = 0, a = 0, decalage = 0, inode = 0;
    unsigned majeur = 0, mineur = 0;
    char droits[8] = {};
    char chemin[4096] = {};
    bool trouve = false;
    while (std::fgets(ligne, sizeof ligne, cartes)) {
        chemin[0] = '\0';
        if (std::sscanf(ligne, "%" SCNxMAX "-%" SCNxMAX " %7s %" SCNxMAX " %x:%x %" SCNuMAX " %4095[^\n]", &de, &a,
                        droits, &decalage, &majeur, &mineur, &inode, chemin) < 7)
            continue;
        if (adresse >= de && adresse + taille <= a) {
            trouve = droits[1] == '-' && chemin[0] == '/' && inode != 0;
            break;
        }
    }
    std::fclose(cartes);
    if (!trouve) return false;
    const int fd = open(chemin, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The file at that name must still be the one mapped (not replaced since).
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && static_cast<std::uintmax_t>(st.st_ino) == inode &&
              major(st.st_dev) == majeur && minor(st.st_dev) == mineur;
    auto position = static_cast<off_t>(decalage + (adresse - de));
    auto* cible = static_cast<unsigned char*>(vers);
    std::size_t reste = taille;
    while (ok && reste > 0) {
        const ssize_t n = pread(fd, cible, reste, position);
        if (n <= 0) {
            ok = false;
            break;
        }
        cible += n;
        reste -= static_cast<std::size_t>(n);
        position += n;
    }
    close(fd);
    return ok;
#else
    return false;
#endif
}

void ReglerAllocateur() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

void RendreMemoireLibre() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
