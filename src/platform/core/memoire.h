#pragma once
// How the program's own read-only file (where the embedded pictures, sounds
// and fonts are) sits in memory. Every page of it that is touched stays
// resident until the system needs it back, and the system maps whole blocks
// around a touched page; on virtual machines each first touch is slow.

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

}  // namespace platform
