// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What watching each recorded game of a folder to its end found, kept in a
// small file beside the recordings so that a game is watched once: the
// result its game really had, or why its file is damaged. An entry holds
// for a file of the same name, size and content only, so that an edited
// file is watched again.
//
//   bouncelot3-index 1
//   20240501-153012.replay 5120 9f3a0c1b2d4e5f60 ok 90 9 119 1 Ann
//   20240502-090000.replay 4210 0123456789abcdef damaged the\x20replay\x20went...
//
// Words as in a recording's file (`Echapper`). The file is only ever a
// help: a line it cannot read is a game not watched yet.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "replay/fichier.h"

namespace replay {

inline constexpr std::string_view NomIndex = "index";

// What a watch to its end found.
struct Verdict {
    bool sain = false;
    Resultat resultat;     // sound: the watched game's result
    std::string pourquoi;  // damaged: where the watch went astray
    bool operator==(const Verdict&) const = default;
};
// Watches a recording to its end.
using Verificateur = std::function<Verdict(const Fichier&)>;

// A content's fingerprint (FNV-1a, 64 bits): tells an edited file.
std::uint64_t Empreinte(std::string_view contenu);

class Index {
public:
    // The folder's index; empty when it has none or it cannot be read.
    static Index Lire(const std::string& dossier);
    static Index DepuisTexte(std::string_view texte);
    std::string Texte() const;
    // Atomically: the whole index or the one before. False when it could not be written.
    bool Ecrire(const std::string& dossier) const;

    // The verdict on `fichier` as it reads now, if it was watched so.
    const Verdict* Trouver(const std::string& fichier, std::string_view contenu) const;
    void Noter(const std::string& fichier, std::string_view contenu, Verdict verdict);
    // Forgets the files not in `fichiers` (pruned from the folder).
    void Garder(const std::set<std::string>& fichiers);
    bool change() const { return change_; }

private:
    struct Entree {
        std::uint64_t taille = 0;
        std::uint64_t empreinte = 0;
        Verdict verdict;
    };
    std::map<std::string, Entree> entrees_;
    bool change_ = false;
};

}  // namespace replay
