// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record panel: its controls and where they are, shared by the game
// (which finds the control under the mouse) and the view (which draws them),
// and the panel itself.

#include <optional>
#include <string>

#include "engine/etat.h"
#include "lang/langue.h"
#include "shell/boite_texte.h"
#include "shell/commandes.h"
#include "shell/entrees.h"
#include "shell/operations.h"
#include "shell/vue.h"

namespace shell {

struct Cadre {
    int x, y, largeur, hauteur;
    bool Contient(int px, int py) const {
        return px >= x && px < x + largeur && py >= y && py < y + hauteur;
    }
};

// The panel on the window face; its controls in the panel's own pixels.
inline constexpr Cadre PnlRecord{172, 34, 152, 361};
inline constexpr Cadre EdtRecordNom{20, 142, 112, 19};

enum class SorteControle { Label, Lien, Boite };

struct ControleRecord {
    const char* nom;
    Cadre cadre;
    SorteControle sorte;
};

// Labels stacked from the top and from the bottom, the name box between them.
inline constexpr ControleRecord ControlesRecord[] = {
    {"LblRecordPlacement1", {0, 0, 152, 50}, SorteControle::Label},
    {"LblRecordAide1", {0, 50, 152, 18}, SorteControle::Label},
    {"LblRecordPlacement2", {0, 68, 152, 12}, SorteControle::Label},
    {"LblRecordAide2",
     {0, 80, 152, 39},
     SorteControle::Label},  // three lines, centred where two were
    {"EdtRecordNom", EdtRecordNom, SorteControle::Boite},
    {"LienRecordEnvoyer", {0, 228, 152, 13}, SorteControle::Lien},
    {"LblRecordAide3", {0, 241, 152, 39}, SorteControle::Label},
    {"LblRecordPlacement3", {0, 280, 152, 18}, SorteControle::Label},
    {"LienRecordOK", {0, 298, 152, 13}, SorteControle::Lien},
    {"LblRecordPlacement4", {0, 311, 152, 50}, SorteControle::Label},
};

// The two links of the record panel.
enum class LienRecord { Envoyer, OK };

// The panel a lost game opens over the well when it beats the record: the
// name box, which has the keyboard focus while the panel shows, and two
// links, lit under the pointer, that mail the record or take it.
class PanneauRecord {
public:
    // `vue` is the game's current view, which the wiring may change later;
    // the sounds go through the operation table, the mailing through the commands.
    PanneauRecord(engine::EtatJeu& etat, const lang::TabLangue& langue, Vue* const& vue,
                  Operations& operations, Commandes& commandes)
        : etat_(etat), langue_(langue), vue_(vue), operations_(operations), commandes_(commandes) {}

    // Shows the panel with the record's name, or the prompt for one.
    void Ouvrir();
    bool Visible() const { return visible_; }
    // The game just lost becomes the record, with the name as typed.
    void PrendreRecord();

    void LienRecordOKClick();
    void LienRecordEnvoyerClick();
    void LienMouseEnter(LienRecord lien);
    void LienMouseLeave(LienRecord lien);
    bool LienSurvole(LienRecord lien) const { return survol_[static_cast<int>(lien)]; }

    // The name box has the keyboard focus while the panel is shown.
    bool EdtRecordNomFocus() const { return visible_; }
    void EdtRecordNomKeyDown(int touche, Modificateurs mod);
    void EdtRecordNomTaper(const std::string& texte);
    const BoiteTexte& BoiteRecordNom() const { return nom_; }
    const std::string& EdtRecordNom() const { return nom_.Texte(); }
    void setEdtRecordNom(std::string nom) { nom_.setTexte(std::move(nom)); }

    // A mouse event at (x, y) of the face, offered to the panel's controls
    // first: true when one of them took it (a link, the name box, the
    // panel's ground); false when it is the window's (outside the panel, or a
    // label, which passes presses and moves on so the window can be dragged).
    bool Souris(EvenementSouris evenement, int x, int y);

private:
    void Afficher();

    engine::EtatJeu& etat_;
    const lang::TabLangue& langue_;
    Vue* const& vue_;
    Operations& operations_;
    Commandes& commandes_;

    bool visible_ = false;
    BoiteTexte nom_;
    bool survol_[2] = {false, false};
    std::optional<LienRecord> appuye_;  // the link that took the press, until the release
};

}  // namespace shell
