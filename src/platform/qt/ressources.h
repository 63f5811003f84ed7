#pragma once
// The program's embedded files (pictures, sounds, fonts) are stored
// uncompressed and read in place from the program's own mapped file.

namespace platform {

// Lets go of the pages of the embedded files that reading them brought into
// the process (and their neighbours, which the system maps along): what is
// read again later comes back from the file on its own. Returns the number
// of files looked at.
int RelacherRessources();

}  // namespace platform
