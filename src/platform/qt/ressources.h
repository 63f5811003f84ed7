// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's embedded files (pictures, sounds, fonts): every one is read
// through here. They are stored uncompressed and read in place, where the
// program's own file is mapped: nothing is unpacked or copied.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <string_view>

namespace platform {

// An embedded file's bytes; none when it is missing or stored compressed.
struct Ressource {
    const unsigned char* octets = nullptr;
    std::size_t taille = 0;
    explicit operator bool() const { return octets != nullptr; }
    std::string_view Texte() const { return {reinterpret_cast<const char*>(octets), taille}; }
    // The bytes in place, not copied (valid for the program's whole life).
    QByteArray Octets() const {
        return QByteArray::fromRawData(Texte().data(), static_cast<qsizetype>(taille));
    }
};

// The embedded file named `nom` (":/skin.bmp").
Ressource Embarque(const QString& nom);
inline Ressource Embarque(const char* nom) {
    return Embarque(QString::fromUtf8(nom));
}

// Copies bytes `debut` .. `debut + taille - 1` of `r` into `vers`; false,
// nothing copied, when `r` does not hold them all. An embedded file is read
// from the program's file, not its memory: nothing of it stays resident,
// nor the blocks around it that touching the memory would map.
bool Lire(const Ressource& r, std::size_t debut, std::size_t taille, void* vers);

// The whole of `r`, read as Lire does into a buffer of its own; empty when
// it cannot be read. For what is used briefly and let go of (a sound handed
// to the sound server).
QByteArray Copier(const Ressource& r);

// Ends a read of `r` (a picture decoded, a sound handed to the sound
// server): the pages the read brought into the process are let go of. Once
// start-up is over (RelacherRessources), so are the neighbouring pages of
// every embedded file that the system maps along with each page touched:
// after start-up nothing read stays resident. What is read again comes back
// from the file on its own.
void Relacher(const Ressource& r);

// Ends start-up's reads: lets go of the pages of every embedded file that
// reading them brought into the process (and their neighbours), and from
// then on Relacher lets go of them all after each read. Returns the number
// of files looked at.
int RelacherRessources();

}  // namespace platform
