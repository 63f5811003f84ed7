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

#include <mutex>
#include <string>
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

#if defined(__linux__)
namespace {

// One line of /proc/self/maps: a mapping and the file behind it.
struct Carte {
    std::uintptr_t de = 0, a = 0;
    std::uintmax_t decalage = 0, inode = 0;
    unsigned majeur = 0, mineur = 0;
    bool lecture = false;  // read-only
    std::string chemin;
};

// Reads a number in base `base` from `p` on; `p` ends past it.
std::uintmax_t Nombre(const char*& p, const char* fin, unsigned base) {
    std::uintmax_t v = 0;
    for (; p < fin; ++p) {
        const char c = *p;
        unsigned d = 0;
        if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
        else break;
        v = v * base + d;
    }
    return v;
}

// The mapping holding [adresse, adresse + taille), read from the system's list
// with plain reads (nothing of the C library's formatted input).
bool TrouverCarte(std::uintptr_t adresse, std::size_t taille, Carte& carte) {
    const int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string texte;
    char morceau[4096];
    for (ssize_t n; (n = read(fd, morceau, sizeof morceau)) > 0;) texte.append(morceau, static_cast<std::size_t>(n));
    close(fd);
    for (std::size_t debut = 0; debut < texte.size();) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        const char* p = texte.data() + debut;
        const char* e = texte.data() + fin;
        debut = fin + 1;
        Carte c;
        c.de = Nombre(p, e, 16);
        if (p >= e || *p++ != '-') continue;
        c.a = Nombre(p, e, 16);
        if (adresse < c.de || adresse + taille > c.a) continue;
        // "r--p 0006b000 fe:00 5308996    /path"
        if (e - p < 6) return false;
        c.lecture = p[1] == 'r' && p[2] == '-';
        p += 6;
        c.decalage = Nombre(p, e, 16);
        ++p;
        c.majeur = static_cast<unsigned>(Nombre(p, e, 16));
        ++p;
        c.mineur = static_cast<unsigned>(Nombre(p, e, 16));
        ++p;
        c.inode = Nombre(p, e, 10);
        while (p < e && *p == ' ') ++p;
        c.chemin.assign(p, e);
        carte = std::move(c);
        return carte.lecture && !carte.chemin.empty() && carte.chemin[0] == '/' && carte.inode != 0;
    }
    return false;
}

}  // namespace
#endif

bool LireDepuisFichier([[maybe_unused]] const void* debut, [[maybe_unused]] std::size_t taille,
                       [[maybe_unused]] void* vers) {
#if defined(__linux__)
    if (!debut || !vers) return false;
    if (taille == 0) return true;
    const auto adresse = reinterpret_cast<std::uintptr_t>(debut);
    // The program's mappings do not move: the last one found is asked first.
    static std::mutex garde;
    static Carte derniere;
    Carte carte;
    {
        const std::lock_guard<std::mutex> verrou(garde);
        if (adresse >= derniere.de && adresse + taille <= derniere.a && !derniere.chemin.empty()) {
            carte = derniere;
        } else {
            if (!TrouverCarte(adresse, taille, carte)) return false;
            derniere = carte;
        }
    }
    const int fd = open(carte.chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The file at that name must still be the one mapped (not replaced since).
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && static_cast<std::uintmax_t>(st.st_ino) == carte.inode &&
              major(st.st_dev) == carte.majeur && minor(st.st_dev) == carte.mineur;
    auto position = static_cast<off_t>(carte.decalage + (adresse - carte.de));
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
