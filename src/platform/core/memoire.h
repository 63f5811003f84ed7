#pragma once
// Memory helpers for start-up: data read in place from the program's file is
// mapped page by page on first touch, and on virtual machines each of those
// faults is slow. Mapping a whole range in one call costs a fraction of that.

#include <cstddef>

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

// Copies `taille` bytes of the program's own read-only file mapping, from
// `debut`, by reading the file rather than the memory: touching a mapping
// brings whole blocks of the file around it into the process (large folios),
// reading it brings nothing. False (nothing copied) when the range is not in
// a mapping of a file still in place; the caller then reads the memory.
bool LireDepuisFichier(const void* debut, std::size_t taille, void* vers);

// Settings of the memory allocator for a long-running program with a few
// threads: one pool for all of them (a thread's pool keeps its free memory
// for itself), and large blocks (pictures) taken from and given back to the
// system as they come and go, without the allocator raising that bound as it
// otherwise does once one was given back. Call before any thread starts.
void ReglerAllocateur();
// Gives the system back the free memory the allocator holds (after start-up:
// what the pictures and the toolkit's start left behind).
void RendreMemoireLibre();

}  // namespace platform
