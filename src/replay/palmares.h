// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The games a folder of recordings holds, as the player sees them: the local
// hall of fame (the best finished games) and the most recent games.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "replay/fichier.h"
#include "replay/index.h"

namespace replay {

inline constexpr std::size_t NbPalmares = 10;
inline constexpr std::size_t NbRecentes = 10;

// Whether a game's result was found by watching it to its end.
enum class Verification {
    AFaire,  // not yet: the result is its file's end line
    Saine,   // the watched game ended as its end line says
    Abimee,  // the watch went another way: the file is damaged
};

// One recorded game: its file's name in the folder, when it began, how it ended.
struct PartieJouee {
    std::string fichier;
    std::string date;        // local time of its start, "YYYY-MM-DDTHH:MM:SS"
    std::int64_t debut = 0;  // its start on its run's clock
    std::int64_t ecrit = 0;  // when its file was last written, in the file system's units
    Resultat resultat;
    Verification verification = Verification::AFaire;
    std::string pourquoi;  // damaged: where the watch went astray
};

// The games of the folder that read as recordings of this version; others
// are left out. Those `index` has watched as they read now take its verdict.
std::vector<PartieJouee> LireDossier(const std::string& dossier, std::string_view version,
                                     const Index* index = nullptr);
// The best `n` finished games, best first: by points, then level, then the
// earlier one (who got there first keeps the place). Damaged files are never ranked.
std::vector<PartieJouee> Palmares(std::vector<PartieJouee> parties, std::size_t n = NbPalmares);
// The `n` most recent games, newest first: by date, then (two games of the
// same second) by the last write of their files.
std::vector<PartieJouee> Recentes(std::vector<PartieJouee> parties, std::size_t n = NbRecentes);

// What the games window and `games` list: the hall of fame and the recent
// games, every game among them watched to its end by `verifier` unless the
// folder's index has it already (the index is kept up to date), so that a
// result edited into a file is never believed. Only the games the lists
// would show are watched, best first, until the hall of fame holds sound ones.
struct Liste {
    std::vector<PartieJouee> palmares;
    std::vector<PartieJouee> recentes;
};
Liste ListerDossier(const std::string& dossier, std::string_view version,
                    const Verificateur& verifier);

// The name a game shows: the record name given then, or the system user's.
std::string NomAffiche(const PartieJouee& p);

}  // namespace replay
