// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sauvegarde.h"

#include <cstdint>
#include <span>

#include "engine/puits.h"
#include "lang/langue.h"
#include "options/options.h"
#include "store/champs.h"

namespace store {
namespace {

using engine::EstCadre;
using engine::EtatJeu;
using Membre = std::int32_t EtatJeu::*;

// One numeric field: written as member / facteur in `largeur` characters, read
// back as value * facteur; the written value must lie within mini..maxi.
struct Champ {
    Membre membre;
    int largeur;
    int facteur;
    int mini;
    int maxi;
};

constexpr int kCodeMini = -159;  // smilies: -(100 + 10c + f)
constexpr int kCodeMaxi = engine::CaseObstacleFin;

// Offsets 840..881, after the board.
constexpr Champ kPartie[] = {
    {&EtatJeu::Niveau, 3, 3, 1, 999},
    {&EtatJeu::NbSmilies, 3, 1, 0, 150},
    {&EtatJeu::Score, 6, 5, 0, 999999},
    {&EtatJeu::Chrono, 6, 1, 0, 999999},
    {&EtatJeu::PieceCouranteType, 1, 1, 1, 2},
    {&EtatJeu::PieceCouranteX, 2, 1, 1, 8},
    {&EtatJeu::PieceCouranteY, 2, 1, 0, 19},
    {&EtatJeu::PieceCouranteCouleur1, 4, 1, kCodeMini, kCodeMaxi},
    {&EtatJeu::PieceCouranteCouleur2, 4, 1, kCodeMini, kCodeMaxi},
    {&EtatJeu::PieceSuivanteCouleur1, 4, 1, kCodeMini, kCodeMaxi},
    {&EtatJeu::PieceSuivanteCouleur2, 4, 1, kCodeMini, kCodeMaxi},
    {&EtatJeu::Son, 1, 1, 0, 1},
    {&EtatJeu::Langue, 1, 1, lang::LangueFrancais, lang::NbLangues},
    {&EtatJeu::NiveauCommence, 1, 1, 0, 1},
};

// Offsets 897..910, after the fifteen option slots.
constexpr Champ kOptions[] = {
    {&EtatJeu::NbOptionsRestantes, 2, 1, 1, engine::NbOptions},
    {&EtatJeu::OptionEnCours, 2, 1, 0, engine::NbOptions},
    {&EtatJeu::OptionClignotementDebutDuree, 2, 1, 0, 99},
    {&EtatJeu::OptionTraitementDuree, 2, 1, 0, 99},
    {&EtatJeu::OptionTraitementDureeMax, 2, 1, 0, 99},
    {&EtatJeu::OptionClignotementFinDuree, 2, 1, 0, 99},
    {&EtatJeu::OptionVeilleDuree, 2, 1, 0, 99},
};

constexpr int kLgNom = 25;

// Offsets 936..950, after the record name.
constexpr Champ kRecord[] = {
    {&EtatJeu::RecordScore, 6, 5, 0, 999999},
    {&EtatJeu::RecordNiveau, 3, 3, 0, 999},
    {&EtatJeu::RecordChrono, 6, 1, 0, 999999},
};

// Colour c in 1..5 and a last digit in 1..dernier: the sprite tables' ranges.
bool Chiffres(int a, int centaine, int dernier) {
    return a / 100 == centaine && a / 10 % 10 >= 1 && a / 10 % 10 <= 5 && a % 10 >= 1 &&
           a % 10 <= dernier;
}

bool CodeDePiece(int code) {
    return Chiffres(code, 1, 5) || (code < 0 && Chiffres(-code, 1, 9));
}

// A half of a pair points to its partner with its link digit (the turn rule
// relies on it); a pair turned into smilies shows faces there instead.
bool MoitieDePaire(int code, int lien) {
    return CodeDePiece(code) && (code < 0 || code % 10 == lien);
}

// Both halves of the falling pair inside the well or its entry row: second
// half at (X + 1, Y) when horizontal, (X, Y + 1) when vertical.
bool PieceDansLePuits(const EtatJeu& e) {
    const int x = e.PieceCouranteX;
    const int y = e.PieceCouranteY;
    const bool horizontale = e.PieceCouranteType == 2;
    return !EstCadre(x, y) && !EstCadre(horizontale ? x + 1 : x, horizontale ? y : y + 1);
}

// Reads fields one after the other from the front of the text.
class Lecteur {
public:
    explicit Lecteur(std::string_view texte) : texte_(texte) {}

    bool Entier(int largeur, int mini, int maxi, std::int32_t& v) {
        if (!ok_ || texte_.size() - pos_ < static_cast<std::size_t>(largeur)) return ok_ = false;
        const auto lu = StrToInt_SinonHalt(texte_.substr(pos_, static_cast<std::size_t>(largeur)));
        pos_ += static_cast<std::size_t>(largeur);
        if (!lu || *lu < mini || *lu > maxi) return ok_ = false;
        v = *lu;
        return true;
    }

    void Champs(std::span<const Champ> champs, EtatJeu& e) {
        for (const Champ& c : champs) {
            std::int32_t v = 0;
            if (Entier(c.largeur, c.mini, c.maxi, v)) e.*c.membre = v * c.facteur;
        }
    }

    bool Texte(int largeur, std::string& s) {
        if (!ok_ || texte_.size() - pos_ < static_cast<std::size_t>(largeur)) return ok_ = false;
        s = StrToStr_AvecTrim(texte_.substr(pos_, static_cast<std::size_t>(largeur)));
        pos_ += static_cast<std::size_t>(largeur);
        return true;
    }

    bool ok() const { return ok_; }

private:
    std::string_view texte_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

void Ecrire(std::string& s, std::int32_t valeur, int largeur) {
    s += IntToStr_LgFixe(BornerAuChamp(valeur, largeur), largeur);
}

void EcrireChamps(std::string& s, std::span<const Champ> champs, const EtatJeu& e) {
    for (const Champ& c : champs) Ecrire(s, e.*c.membre / c.facteur, c.largeur);
}

void CopierChamps(std::span<const Champ> champs, const EtatJeu& lu, EtatJeu& e) {
    for (const Champ& c : champs) e.*c.membre = lu.*c.membre;
}

}  // namespace

std::string ChaineSauvegarde(const EtatJeu& e) {
    std::string s;
    s.reserve(LgChaineSauvegarde);
    for (int x = 0; x < engine::NbColonnes; ++x)
        for (int y = 0; y < engine::NbLignes; ++y) Ecrire(s, e.Case(x, y), 4);
    EcrireChamps(s, kPartie, e);
    for (int k = 1; k <= engine::NbOptions; ++k) Ecrire(s, e.TabOptions[k], 1);
    EcrireChamps(s, kOptions, e);
    std::string nom = StrToStr_LgFixe(e.RecordNom, kLgNom);
    for (char& c : nom) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code == 255) c = '?';
    }
    s += nom;
    EcrireChamps(s, kRecord, e);
    s += FinSauvegarde;
    return s;
}

bool LireChaineSauvegarde(std::string_view texte, EtatJeu& lu) {
    Lecteur l(texte);
    for (int x = 0; x < engine::NbColonnes; ++x)
        for (int y = 0; y < engine::NbLignes; ++y) {
            std::int32_t code = 0;
            if (!l.Entier(4, kCodeMini, kCodeMaxi, code)) return false;
            // Walls stand exactly on the frame: the rules never move one.
            if (!engine::CodeDefini(code) || (code == engine::CaseMur) != EstCadre(x, y))
                return false;
            lu.Case(x, y) = code;
        }
    l.Champs(kPartie, lu);
    for (int k = 1; k <= engine::NbOptions; ++k) l.Entier(1, 0, 1, lu.TabOptions[k]);
    l.Champs(kOptions, lu);
    l.Texte(kLgNom, lu.RecordNom);
    l.Champs(kRecord, lu);
    if (!l.ok()) return false;
    const bool verticale = lu.PieceCouranteType == 1;
    return MoitieDePaire(lu.PieceCouranteCouleur1, verticale ? 3 : 2) &&
           MoitieDePaire(lu.PieceCouranteCouleur2, verticale ? 5 : 4) &&
           MoitieDePaire(lu.PieceSuivanteCouleur1, 2) &&
           MoitieDePaire(lu.PieceSuivanteCouleur2, 4) && PieceDansLePuits(lu) &&
           options::CycleCoherent(lu);
}

void CopierChampsSauvegardes(const EtatJeu& lu, EtatJeu& e) {
    CopierChamps(kPartie, lu, e);
    e.TabOptions = lu.TabOptions;
    CopierChamps(kOptions, lu, e);
    e.RecordNom = lu.RecordNom;
    CopierChamps(kRecord, lu, e);
}

}  // namespace store
