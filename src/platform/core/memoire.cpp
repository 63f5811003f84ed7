#include "platform/core/memoire.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// Linux 5.14; older kernels answer EINVAL and the pages come on first touch as usual.
constexpr int PeuplerLecture = 22;   // MADV_POPULATE_READ
constexpr int PeuplerEcriture = 23;  // MADV_POPULATE_WRITE

bool Peupler(const void* debut, std::size_t taille, [[maybe_unused]] int comment) {
#if defined(__linux__)
    if (!debut || taille == 0) return false;
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto a = reinterpret_cast<std::uintptr_t>(debut) & ~(page - 1);
    const auto b = reinterpret_cast<std::uintptr_t>(debut) + taille;
    return madvise(reinterpret_cast<void*>(a), b - a, comment) == 0;
#else
    return false;
#endif
}

}  // namespace

bool PrechargerLecture(const void* debut, std::size_t taille) { return Peupler(debut, taille, PeuplerLecture); }

bool PrechargerEcriture(void* debut, std::size_t taille) { return Peupler(debut, taille, PeuplerEcriture); }

bool RelacherLecture(const void* debut, std::size_t taille) {
#if defined(__linux__)
    if (!debut || taille == 0) return false;
    // Only the pages wholly inside the range: the data around it may be in use.
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto a = (reinterpret_cast<std::uintptr_t>(debut) + page - 1) & ~(page - 1);
    const auto b = (reinterpret_cast<std::uintptr_t>(debut) + taille) & ~(page - 1);
    return b > a && madvise(reinterpret_cast<void*>(a), b - a, MADV_DONTNEED) == 0;
#else
    (void)debut;
    (void)taille;
    return false;
#endif
}

}  // namespace platform
