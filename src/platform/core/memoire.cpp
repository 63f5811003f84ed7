#include "platform/core/memoire.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

bool PrechargerLecture(const void* debut, std::size_t taille) {
#if defined(__linux__)
#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22  // Linux 5.14
#endif
    if (!debut || taille == 0) return false;
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto a = reinterpret_cast<std::uintptr_t>(debut) & ~(page - 1);
    const auto b = reinterpret_cast<std::uintptr_t>(debut) + taille;
    // Older kernels answer EINVAL: the pages are then mapped on first touch as usual.
    return madvise(reinterpret_cast<void*>(a), b - a, MADV_POPULATE_READ) == 0;
#else
    (void)debut;
    (void)taille;
    return false;
#endif
}

}  // namespace platform
