// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The games window's texts (the hall of fame and the recent games), in seven languages.

#include <string>

namespace lang {

enum EntreePartie : int {
    PartMenuIcone,  // the notification-area icon's menu item, with its ellipsis
    PartTitre,
    PartPalmares,
    PartRecentes,
    PartRang,
    PartPoints,
    PartNiveau,
    PartChrono,
    PartDate,
    PartNom,
    PartRegarder,
    PartFermer,
    PartAucune,
    PartAbimee,  // in the points' column of a file whose watch went another way
    NbEntreesPartie
};

// The text in language 1..7 (English for any other), Windows-1252.
std::string TextePartie(EntreePartie e, int langue);

}  // namespace lang
