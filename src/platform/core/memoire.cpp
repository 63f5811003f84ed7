#include "platform/core/memoire.h"

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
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
