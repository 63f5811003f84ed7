// The record panel: the name box, its two links, and the mailing of the record.

#include "store/record.h"

#include <cstring>
#include <utility>

#include "lang/reglages.h"
#include "shell/jeu.h"
#include "shell/panneau_record.h"
#include "store/crypter.h"

namespace shell {

// The name box is filled and the hover and press marks of an earlier showing are cleared before
// the panel is drawn, so the view gets one complete picture.
void Jeu::OuvrirPanneauRecord() {
    // A record kept under the untouched prompt proposes the prompt again.
    const std::string invite = Txt(lang::TxtVotreNom);
    if (etat_.RecordNom.empty() || etat_.RecordNom == invite)
        edtRecordNom_.Proposer(invite);
    else
        edtRecordNom_.setTexte(etat_.RecordNom);
    lienSurvole_[0] = lienSurvole_[1] = false;
    lienAppuye_.reset();
    panneauRecordVisible_ = true;
    AffPanneauRecord();
}

// The view gets a full copy of the panel's state each time, so each change to the name box, the
// hover marks or the visibility must be followed by a call here. It is called for a closed panel
// too: visible = false is how the view learns of the closing.
void Jeu::AffPanneauRecord() {
    PanneauRecordVu p;
    p.visible = panneauRecordVisible_;
    const int l = etat_.Langue;
    p.aide1 = tabLangue_.TexteControle(lang::LblRecordAide1, l);
    p.aide2 = tabLangue_.TexteControle(lang::LblRecordAide2, l);
    p.envoyer = tabLangue_.TexteControle(lang::LienRecordEnvoyer, l);
    p.aide3 = tabLangue_.TexteControle(lang::LblRecordAide3, l);
    p.nom = edtRecordNom_.Texte();
    p.curseur = edtRecordNom_.Curseur();
    p.ancre = edtRecordNom_.Ancre();
    p.survolEnvoyer = LienSurvole(LienRecord::Envoyer);
    p.survolOK = LienSurvole(LienRecord::OK);
    vue_->AffPanneauRecord(p);
}

// The game just lost becomes the record, with the name as typed.
void Jeu::PrendreRecord() {
    // The counters are copied as they stand now, so this must run while Score, Niveau and Chrono
    // still belong to the lost game.
    etat_.RecordNom = edtRecordNom_.Texte();
    etat_.RecordScore = etat_.Score;
    etat_.RecordNiveau = etat_.Niveau;
    etat_.RecordChrono = etat_.Chrono;
}

void Jeu::LienRecordOKClick() {
    // The record is taken first, since the menu's pictures are then made again with it.
    PrendreRecord();
    vue_->ConstruireImagesMenu();
    panneauRecordVisible_ = false;
    // Once the panel is hidden PnlRecordSouris returns at once and sends no more leaves, so a mark
    // left here would still be lit at the next opening.
    lienSurvole_[0] = lienSurvole_[1] = false;
    lienAppuye_.reset();
    AffPanneauRecord();
}

void Jeu::LienRecordEnvoyerClick() {
    // The panel stays open; OK rebuilds the menu pictures later.
    PrendreRecord();
    LienMenuEnvoyerRecordClick();
}

void Jeu::LienMenuEnvoyerRecordClick() {
    // With the panel open, the name being typed replaces the record's; otherwise the record goes
    // out as it was kept.
    if (panneauRecordVisible_) etat_.RecordNom = edtRecordNom_.Texte();
    // The text to encrypt holds the score, the level and the name; the play time is not part of
    // it.
    const std::string clair = store::RecordEnClair(lang::PrefixeRecord, etat_.RecordScore,
                                                   etat_.RecordNiveau, etat_.RecordNom);
    const store::TextesMail textes{Txt(lang::TxtMailDebut), Txt(lang::TxtMailScore),
                                   Txt(lang::TxtMailFin)};
    OuvrirAdresse(store::RequeteMailRecord(lang::AdresseMailRecords, textes, etat_.RecordNom,
                                           store::Crypter(clair)));
}

// PnlRecordSouris calls this only for a link not yet lit, so the sound plays once per entry and
// not at each move.
void Jeu::LienMouseEnter(LienRecord lien) {
    JouerSon(engine::Son::MenuClic);
    lienSurvole_[static_cast<int>(lien)] = true;
    AffPanneauRecord();
}

void Jeu::LienMouseLeave(LienRecord lien) {
    lienSurvole_[static_cast<int>(lien)] = false;
    AffPanneauRecord();
}

// The window's own keys are handled first, then the name box. Focus and visibility are tested
// after FormKeyDown because it can change them; the same key then goes no further.
void Jeu::ToucheFenetre(int touche, Modificateurs mod, const std::string& texte) {
    if (touche != 0) FormKeyDown(touche, mod);
    if (!EdtRecordNomFocus() || !bureau_.windowVisible()) return;
    EdtRecordNomKeyDown(touche, mod);
    // Text that comes with Ctrl or Alt held is not typed into the box; Shift does not prevent
    // typing.
    if (!mod.ctrl && !mod.alt) EdtRecordNomTaper(texte);
}

void Jeu::EdtRecordNomKeyDown(int touche, Modificateurs mod) {
    edtRecordNom_.Touche(touche, mod.shift, mod.ctrl);
    AffPanneauRecord();
}

void Jeu::EdtRecordNomTaper(const std::string& texte) {
    if (texte.empty()) return;
    edtRecordNom_.Taper(texte);
    AffPanneauRecord();
}

bool Jeu::PnlRecordSouris(EvenementSouris evenement, int x, int y) {
    if (!panneauRecordVisible_) return false;
    // Face pixels become panel pixels: (192, 176) gives (20, 142), the top left corner of the name
    // box.
    const int px = x - PnlRecord.x;
    const int py = y - PnlRecord.y;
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
        // An empty lien differs from both links, so leaving for the ground or for outside the
        // panel unlights them too. The leave comes before the enter, so two links are not lit
        // together.
        if (LienSurvole(l) && lien != l) LienMouseLeave(l);
    }
    if (lien && !LienSurvole(*lien)) LienMouseEnter(*lien);

    switch (evenement) {
        case EvenementSouris::Appui:
            if (lien) lienAppuye_ = lien;
            break;
        case EvenementSouris::Relachement: {
            // The press is forgotten before a click handler runs, whatever the release meets.
            const std::optional<LienRecord> appuye = std::exchange(lienAppuye_, std::nullopt);
            // A click: pressed and released on the same link.
            if (appuye && appuye == lien) {
                if (*lien == LienRecord::OK)
                    LienRecordOKClick();
                else
                    LienRecordEnvoyerClick();
                return true;
            }
            // A press begun on a link and released elsewhere does nothing, but the release is
            // still kept from the window.
            if (appuye) return true;
            break;
        }
        case EvenementSouris::Deplacement:
            if (lienAppuye_) return true;
            break;
    }
    if (!PnlRecord.Contient(x, y)) return false;
    return !sous || sous->sorte != SorteControle::Label;
}

}  // namespace shell
