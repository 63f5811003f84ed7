// SPDX-License-Identifier: GPL-3.0-or-later
// Start and end of an option: its running time, the rule changes it makes
// (line length, number of colours) and what it does to the next pair. The
// effects on the board itself are in effets_grille.cpp.

#include <cstdlib>

#include "options/options.h"

namespace options {

using engine::CodeDemi;
using engine::Couleur;
using engine::Lien;

void ReappliquerReglesOption(engine::EtatJeu& e) {
    e.LgAlignement = 4;
    e.NbCouleurs = 3;
    if (e.OptionTraitementDuree <= 0) return;
    switch (e.OptionEnCours) {
        case OptionAlignement3:
            e.LgAlignement = 3;
            break;
        case OptionQuatriemeCouleur:
            e.NbCouleurs = 4;
            break;
        case OptionAlignement5:
            e.LgAlignement = 5;
            break;
        default:
            break;
    }
}

// Running time in game ticks; 1 for the options that act at once.
int Options::DureeTraitement(int option) {
    switch (option) {
        case OptionCadenas:
            return hasard_(30) + 15;
        case OptionAlignement3:
            return hasard_(40) + 20;
        case OptionObstacle:
            return hasard_(30) + 15;
        case OptionQuatriemeCouleur:
            return hasard_(40) + 20;
        case OptionIvresse:
            return hasard_(20) + 10;
        case OptionAlignement5:
            return hasard_(40) + 20;
        default:
            return 1;
    }
}

void Options::DebuterOption() {
    if (RelancerCycleSiIncoherent()) return;
    e_.OptionClignotementDebutDuree = 0;
    e_.OptionTraitementDuree = 1;
    e_.OptionClignotementFinDuree = 0;
    Afficher(engine::Evenement::Quoi::Option, e_.OptionEnCours);  // the icon now shows steadily

    e_.OptionTraitementDureeMax = DureeTraitement(e_.OptionEnCours);
    switch (e_.OptionEnCours) {
        case OptionAlignement3:
            e_.LgAlignement = 3;
            break;
        case OptionObstacle:
            PoserObstacle();
            break;
        case OptionQuatriemeCouleur:
            DebuterQuatriemeCouleur();
            break;
        case OptionAlignement5:
            e_.LgAlignement = 5;
            break;
        default:
            break;
    }
    // Options that act at once do all their work when they end, straight after.
    if (e_.OptionTraitementDureeMax > 1) {
        p_.JouerSon(engine::Son::OptionDeclenchement);
        Afficher(engine::Evenement::Quoi::Jauge);
    }
}

void Options::TerminerOption() {
    p_.JouerSon(engine::Son::OptionDeclenchement);
    const int option = e_.OptionEnCours;
    e_.OptionEnCours = 0;
    e_.OptionTraitementDuree = 0;
    e_.OptionTraitementDureeMax = 0;

    // Three ends wait on the way: they finish when their waits are over.
    switch (option) {
        case OptionMelange:
            MelangerCouleursSmilies();
            return;
        case OptionMontee:
            MonterGrille();
            return;
        case OptionCadeau:
            DonnerCadeau();
            return;
        case OptionBombe:
            PieceSuivanteBombe();
            break;
        case OptionAlignement3:
        case OptionAlignement5:
            e_.LgAlignement = 4;
            break;
        case OptionObstacle:
            EnleverObstacle();
            break;
        case OptionQuatriemeCouleur:
            TerminerQuatriemeCouleur();
            break;
        case OptionPorteSortie:
            ExploserTout();
            break;
        case OptionCaillou:
            PoserCaillou();
            break;
        case OptionCiseaux:
            CouperLigne();
            break;
        case OptionBombeCouleur:
            ExploserCouleur();
            break;
        case OptionSoleil:
            PieceSuivanteSmilies();
            break;
        default:
            break;
    }
    FinirOption(option);
}

// Each end hands the board back to the engine, which settles it or resumes
// play; the settle runs on after this returns.
void Options::FinirOption(int option) {
    switch (option) {
        case OptionObstacle:
        case OptionMontee:
        case OptionCaillou:
        case OptionCadeau:
            moteur_.Descente(true);
            break;
        case OptionPorteSortie:
        case OptionCiseaux:
        case OptionBombeCouleur:
            moteur_.Suppression(true);
            break;
        default:  // also the padlock's lines, and a number a damaged saved game made up
            moteur_.MarquagePuisSuppression(true);
            break;
    }
    moteur_.cycle().InitOptions(hasard_(60) + 40);  // all fifteen back, a new idle wait
}

// One half of the next pair, at random, takes the fourth colour.
void Options::DebuterQuatriemeCouleur() {
    e_.NbCouleurs = 4;
    int& code = hasard_(2) == 1 ? e_.PieceSuivanteCouleur2 : e_.PieceSuivanteCouleur1;
    code = CodeDemi(4, Lien(code));
    Afficher(engine::Evenement::Quoi::PieceSuivante);
}

// Halves of colour 4 in the next pair are recoloured; those in the well stay.
void Options::TerminerQuatriemeCouleur() {
    e_.NbCouleurs = 3;
    for (int* code : {&e_.PieceSuivanteCouleur1, &e_.PieceSuivanteCouleur2})
        if (Couleur(*code) == 4) *code = CodeDemi(hasard_(e_.NbCouleurs) + 1, Lien(*code));
    Afficher(engine::Evenement::Quoi::PieceSuivante);
}

// A horizontal bomb pair: the body on the left, the lit fuse on the right.
void Options::PieceSuivanteBombe() {
    e_.PieceSuivanteCouleur1 = engine::CaseBombeCorps;
    e_.PieceSuivanteCouleur2 = engine::CaseBombeMeche;
    Afficher(engine::Evenement::Quoi::PieceSuivante);
}

// The two halves become smilies of their colours, their link digits as faces.
void Options::PieceSuivanteSmilies() {
    e_.PieceSuivanteCouleur1 = -std::abs(e_.PieceSuivanteCouleur1);
    e_.PieceSuivanteCouleur2 = -std::abs(e_.PieceSuivanteCouleur2);
    Afficher(engine::Evenement::Quoi::PieceSuivante);
}

}  // namespace options
