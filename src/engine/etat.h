// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game as plain data: the board of cell codes, the counters, the
// falling pair, the option fields and the flags the subsystems share. A copy
// is a snapshot.

#include <array>
#include <cstdint>
#include <string>

namespace engine {

inline constexpr int NbColonnes = 10;  // columns 0..9, walls at 0 and 9
inline constexpr int NbLignes = 21;    // rows 0..20, entry row 0, wall row 20
inline constexpr int CaseVide = 978;
inline constexpr int CaseMur = 979;
// Explosion frames 255..259: a bomb's own cell starts at the first, its
// neighbours further on.
inline constexpr int CaseExplosion = 255;
inline constexpr int CaseExplosionVoisine = 257;
inline constexpr int CaseExplosionFin = 259;
// Obstacles 981..999: five pebbles, then the fourteen tiles of the large obstacle.
inline constexpr int CaseCaillou = 981;
inline constexpr int CaseObstacle = 986;
inline constexpr int CaseObstacleFin = 999;
// The halves of a new bomb pair, which falls horizontal: body left, lit fuse right.
inline constexpr int CaseBombeCorps = 152;
inline constexpr int CaseBombeMeche = 154;
inline constexpr int NbOptions = 15;
// The game's tick at level 1, and the tick of a pair dropped.
inline constexpr int PeriodeJeu = 650;
inline constexpr int PeriodeChute = 60;

// The fifteen options by number, as the cycle and the saved game hold them.
enum Option : int {
    OptionBombe = 1,             // the next pair becomes a bomb pair
    OptionCadenas = 2,           // no line is removed while it runs
    OptionAlignement3 = 3,       // lines of 3
    OptionMelange = 4,           // every smiley gets a random colour
    OptionObstacle = 5,          // the 14-tile obstacle in the middle of the well
    OptionMontee = 6,            // the board rises by one row
    OptionQuatriemeCouleur = 7,  // new halves in 4 colours
    OptionPorteSortie = 8,       // every occupied cell explodes
    OptionCaillou = 9,           // one cell becomes a pebble
    OptionCiseaux = 10,          // one occupied row explodes
    OptionCadeau = 11,           // a lone half drops into every free column
    OptionBombeCouleur = 12,     // every cell of one colour explodes
    OptionIvresse = 13,          // moves are scrambled now and then
    OptionAlignement5 = 14,      // lines of 5
    OptionSoleil = 15,           // the next pair becomes two smilies
};

// Digits of |n|: units, tens and hundreds; a missing digit reads as the first one.
int Unite(int n);
int Dizaine(int n);
int Centaine(int n);

// Building and reading cell codes. A half is 1CL (colour C, link L), a
// smiley -(1CF) (colour C, face F), a cell being erased 2CS (colour C, step S:
// 1..4 blinking, 5 leaving; colour 5 is a bomb's explosion); colour 5 of a
// half is a bomb's.
inline constexpr int LienSeul = 1;    // a half alone
inline constexpr int LienDroite = 2;  // its partner to its right (linked LienGauche)
inline constexpr int LienBas = 3;     // its partner below it (linked LienHaut)
inline constexpr int LienGauche = 4;
inline constexpr int LienHaut = 5;
inline constexpr int EtapeSortie = 5;  // the last step of an erase
constexpr int CodeDemi(int couleur, int lien) {
    return 100 + 10 * couleur + lien;
}
constexpr int CodeSmiley(int couleur, int face) {
    return -(100 + 10 * couleur + face);
}
constexpr int CodeEfface(int couleur, int etape) {
    return 200 + 10 * couleur + etape;
}
// The colour of a half, a smiley or a cell being erased.
inline int Couleur(int code) {
    return Dizaine(code);
}
// A half's link, a smiley's face, an erase's step.
inline int Lien(int code) {
    return Unite(code);
}
inline int Face(int code) {
    return Unite(code);
}
inline int Etape(int code) {
    return Unite(code);
}

// Code classes the rules are written with.
inline bool EstLibre(int code) {
    return code == CaseVide;
}
inline bool EstDemi(int code) {
    return code > 100 && code < 200;
}  // a half that falls
inline bool EstEnEffacement(int code) {
    return Centaine(code) == 2;
}
inline bool EstBombe(int code) {
    return code >= 152 && code <= 155;
}
inline bool EstExplosion(int code) {
    return code >= CaseExplosion && code <= CaseExplosionFin;
}
inline bool EstObstacle(int code) {
    return code >= CaseCaillou && code <= CaseObstacleFin;
}

using Flag = std::uint8_t;

struct EtatJeu {
    // Board, column by column: Grille[x][y].
    std::array<std::array<std::int32_t, NbLignes>, NbColonnes> Grille{};

    std::int32_t NbCouleurs = 3;
    std::int32_t LgAlignement = 4;
    std::int32_t Niveau = 0;  // three times the level number (NiveauAffiche)
    std::int32_t Score = 0;   // five times the points (PointsAffiches)
    std::int32_t NbSmilies = 0;
    std::int32_t CptEnchainement = 0;
    std::int32_t Chrono = 0;
    Flag Perdu = 0;
    Flag InitEnCours = 0;
    std::int32_t NiveauCommence = 0;

    std::int32_t PieceCouranteType = 2;
    std::int32_t PieceCouranteX = 4;
    std::int32_t PieceCouranteY = 0;
    std::int32_t PieceCouranteCouleur1 = 0;
    std::int32_t PieceCouranteCouleur2 = 0;
    std::int32_t PieceSuivanteCouleur1 = 0;
    std::int32_t PieceSuivanteCouleur2 = 0;

    std::int32_t IntervalleJeu = PeriodeJeu;
    std::int32_t CptEffacement = 0;
    std::int32_t CptDescente = 0;

    // Option cycle; TabOptions is indexed 1..15 (entry 0 unused).
    std::array<std::int32_t, NbOptions + 1> TabOptions{};
    std::int32_t NbOptionsRestantes = 0;
    std::int32_t OptionEnCours = 0;
    std::int32_t OptionClignotementDebutDuree = 0;
    std::int32_t OptionTraitementDuree = 0;
    std::int32_t OptionTraitementDureeMax = 0;
    std::int32_t OptionClignotementFinDuree = 0;
    std::int32_t OptionVeilleDuree = 0;

    // Pause and menu.
    Flag Pause = 0;
    Flag MenuAffiche = 0;
    Flag OuvertureMenu = 0;
    Flag FermetureMenu = 0;

    // Sound switch and language.
    std::int32_t Son = 1;
    std::int32_t Langue = 1;  // a lang::Langue, French at first

    // Personal record (Windows-1252 name; score and level scaled like the counters).
    std::string RecordNom;
    std::int32_t RecordScore = 0;
    std::int32_t RecordNiveau = 0;
    std::int32_t RecordChrono = 0;

    std::string NomSauvegarde = "Sauvegarde";
    Flag NePasSauvegarder = 0;

    // Presentation counters read by the debug dump.
    std::int32_t NbRepaint = 0;
    std::int32_t CptYoupiMdr = 0;
    std::int32_t CptYoupiMdrPhase = 0;
    std::int32_t EtatIconMenu = 1;
    std::int32_t EtatIconPanic = 1;
    std::int32_t EtatIconQuit = 1;

    std::int32_t& Case(int x, int y) { return Grille[x][y]; }
    std::int32_t Case(int x, int y) const { return Grille[x][y]; }
};

// The level and the points as the face shows them: the state keeps them
// multiplied, as saved games and recordings store them.
constexpr long long NiveauAffiche(long long niveau) {
    return niveau / 3;
}
constexpr long long PointsAffiches(long long score) {
    return score / 5;
}

}  // namespace engine
