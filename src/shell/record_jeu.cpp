// SPDX-License-Identifier: GPL-3.0-or-later
// The record panel: the name box, its two links, and the mailing of the record.

#include <cstring>
#include <utility>

#include "lang/adresses.h"
#include "shell/jeu.h"
#include "shell/panneau_record.h"
#include "store/crypter.h"
#include "store/record.h"

namespace shell {

// Opens with either the prompt proposed or the record's name set in the box. Only the prompt of
// the current language is recognised as a prompt.
void PanneauRecord::Ouvrir() {
    // A record kept under the untouched prompt proposes the prompt again.
    const std::string& invite = langue_.Texte(lang::TxtVotreNom, etat_.Langue);
    if (etat_.RecordNom.empty() || etat_.RecordNom == invite)
        nom_.Proposer(invite);
    else
        nom_.setTexte(etat_.RecordNom);
    // Hover and press belong to one showing of the panel; they start empty so that a release
    // without a press in this showing cannot click a link.
    survol_[0] = survol_[1] = false;
    appuye_.reset();
    visible_ = true;
    Afficher();
}

// Single way from the panel's state to the view: texts are looked up again at each call, so a
// change of Langue appears at the next drawing.
void PanneauRecord::Afficher() {
    PanneauRecordVu p;
    p.visible = visible_;
    const int l = etat_.Langue;
    p.aide1 = langue_.TexteControle(lang::LblRecordAide1, l);
    p.aide2 = langue_.TexteControle(lang::LblRecordAide2, l);
    p.envoyer = langue_.TexteControle(lang::LienRecordEnvoyer, l);
    p.aide3 = langue_.TexteControle(lang::LblRecordAide3, l);
    p.nom = nom_.Texte();
    p.curseur = nom_.Curseur();
    p.ancre = nom_.Ancre();
    p.survolEnvoyer = LienSurvole(LienRecord::Envoyer);
    p.survolOK = LienSurvole(LienRecord::OK);
    vue_->AffPanneauRecord(p);
}

// The game just lost becomes the record, with the name as typed.
void PanneauRecord::PrendreRecord() {
    // RecordNom takes the box's text unchanged, even when it is empty or still the prompt; Ouvrir
    // treats both as no name the next time.
    etat_.RecordNom = nom_.Texte();
    etat_.RecordScore = etat_.Score;
    etat_.RecordNiveau = etat_.Niveau;
    etat_.RecordChrono = etat_.Chrono;
}

void PanneauRecord::LienRecordOKClick() {
    PrendreRecord();
    // Told after PrendreRecord, so the shared state already holds the new name and result.
    commandes_.RecordNomme();
    vue_->ConstruireImagesMenu();
    // visible_ must be false before Afficher, which passes it on to close the panel in the view.
    visible_ = false;
    survol_[0] = survol_[1] = false;
    appuye_.reset();
    Afficher();
}

void PanneauRecord::LienRecordEnvoyerClick() {
    // The panel stays open; OK rebuilds the menu pictures later.
    PrendreRecord();
    commandes_.RecordNomme();
    // The command takes no argument; the record it is to mail has to be in the shared state first.
    commandes_.LienMenuEnvoyerRecordClick();
}

void PanneauRecord::LienMouseEnter(LienRecord lien) {
    operations_.JouerSon(engine::Son::MenuClic);
    survol_[static_cast<int>(lien)] = true;
    Afficher();
}

void PanneauRecord::LienMouseLeave(LienRecord lien) {
    survol_[static_cast<int>(lien)] = false;
    Afficher();
}

// Redraws after each key, since a key may move the cursor or the selection without changing the
// text.
void PanneauRecord::EdtRecordNomKeyDown(int touche, Modificateurs mod) {
    nom_.Touche(touche, mod.shift, mod.ctrl);
    Afficher();
}

void PanneauRecord::EdtRecordNomTaper(const std::string& texte) {
    // Keys that produce no text cost no redraw here.
    if (texte.empty()) return;
    nom_.Taper(texte);
    Afficher();
}

bool PanneauRecord::Souris(EvenementSouris evenement, int x, int y) {
    if (!visible_) return false;
    // The controls are placed relative to the panel. A point at (200, 335) on the face becomes
    // (28, 301), which falls in LienRecordOK, whose rows run from 298 to 310.
    const int px = x - PnlRecord.x;
    const int py = y - PnlRecord.y;
    // Stays null on the panel's bare ground and outside the panel; the end of the method tells the
    // two apart.
    const ControleRecord* sous = nullptr;
    if (PnlRecord.Contient(x, y))
        for (const ControleRecord& c : ControlesRecord)
            if (c.cadre.Contient(px, py)) sous = &c;
    const auto lienDe = [](const ControleRecord* c) -> std::optional<LienRecord> {
        if (!c || c->sorte != SorteControle::Lien) return std::nullopt;
        return std::strcmp(c->nom, "LienRecordOK") == 0 ? LienRecord::OK : LienRecord::Envoyer;
    };
    const std::optional<LienRecord> lien = lienDe(sous);

    // The pointer entering or leaving a link, whichever control has the press.
    for (const LienRecord l : {LienRecord::Envoyer, LienRecord::OK}) {
        if (LienSurvole(l) && lien != l) LienMouseLeave(l);
    }
    // Already lit links are skipped, so moving within a link neither repeats the sound nor
    // redraws.
    if (lien && !LienSurvole(*lien)) LienMouseEnter(*lien);

    switch (evenement) {
        case EvenementSouris::Appui:
            // A press off the links is not remembered; its release is then judged only by where it
            // lands.
            if (lien) appuye_ = lien;
            break;
        case EvenementSouris::Relachement: {
            const std::optional<LienRecord> appuye = std::exchange(appuye_, std::nullopt);
            // A click: pressed and released on the same link.
            if (appuye && appuye == lien) {
                if (*lien == LienRecord::OK)
                    LienRecordOKClick();
                else
                    LienRecordEnvoyerClick();
                return true;
            }
            if (appuye) return true;
            break;
        }
        case EvenementSouris::Deplacement:
            // While a link holds the press, moves are taken even outside the panel, so the window
            // does not start a drag.
            if (appuye_) return true;
            break;
    }
    if (!PnlRecord.Contient(x, y)) return false;
    // Bare ground and the name box take the event, as does a link. At (180, 44), panel point (8,
    // 10), a label lies under the pointer and the window gets it.
    return !sous || sous->sorte != SorteControle::Label;
}

}  // namespace shell
