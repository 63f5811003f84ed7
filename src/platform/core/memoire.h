// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program's own read-only file (where the embedded pictures, sounds
// and fonts are) sits in memory. Every page of it that is touched stays
// resident until the system needs it back, and the system maps whole blocks
// around a touched page; on virtual machines each first touch is slow.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

// Maps the pages of a read-only range of the program's memory in one call
// (where the system offers it; otherwise nothing happens). Returns whether it did.
bool PrechargerLecture(const void* debut, std::size_t taille);
// The same for freshly allocated memory about to be written whole (a picture
// being decoded): its pages are made in one call instead of one fault each.
bool PrechargerEcriture(void* debut, std::size_t taille);
// Lets go of the pages of a read-only range of the program's file once it has
// been read (a picture decoded): they leave the process's memory and would
// simply be read again if touched. Returns whether it did.
bool RelacherLecture(const void* debut, std::size_t taille);

// A segment of the program or of one of its libraries as loaded: mapped
// from the file, read-only and never written since, so its pages can always
// be let go of and read again.
struct Segment {
    const unsigned char* debut = nullptr;
    const unsigned char* fin = nullptr;
    std::uintptr_t objet = 0;    // where the program or library it belongs to is loaded
    std::uint64_t decalage = 0;  // where `debut` lies in that object's file
    bool programme = false;      // the program's own file, not a library's
    bool Contient(const void* octets, std::size_t taille) const {
        const auto* p = static_cast<const unsigned char*>(octets);
        return p >= debut && p <= fin && taille <= static_cast<std::size_t>(fin - p);
    }
};
// The read-only segment holding `adresse`; none when it lies in no such
// segment (the heap, a stack, written data) or the system cannot say.
std::optional<Segment> SegmentLecture(const void* adresse);
// Copies `taille` bytes of a segment of the program's own file, from
// `octets`, by reading the file rather than the memory: touching the memory
// maps whole blocks of the file around those bytes into the process (up to
// hundreds of kB), reading the file maps nothing. False, nothing copied, when
// the bytes are not all in the segment or it is not the program's.
bool LireFichier(const Segment& segment, const void* octets, std::size_t taille, void* vers);

// Lets go of the pages of the font files mapped in the process: the text
// library maps each font it draws with and reads a few tables of it for
// each text, and the system maps whole blocks around each page read. They
// come back from the file when text is drawn again. Returns the number of
// font files let go of.
int RelacherPolices();

// Settings of the memory allocator for a long-running program with a few
// threads: one pool for all of them (a thread's pool keeps its free memory
// for itself), and large blocks (pictures) taken from and given back to the
// system as they come and go. Call before any thread starts.
void ReglerAllocateur();
// Gives the system back the free memory the allocator holds (after start-up:
// what the pictures and the toolkit's start left behind).
void RendreMemoireLibre();

}  // namespace platform
