// SPDX-License-Identifier: GPL-3.0-or-later
// The game's commands: the menu's lines and buttons, the tray, the addresses.

#include "shell/commandes_menu.h"

#include "debug/trace.h"
#include "lang/adresses.h"
#include "shell/jeu.h"
#include "store/crypter.h"
#include "store/record.h"

namespace shell {

namespace {

// The desktop's opener needs a scheme; an address shown without one is a web page.
std::string AdresseWeb(std::string_view adresse) {
    if (adresse.find("://") != std::string_view::npos) return std::string(adresse);
    return "https://" + std::string(adresse);
}

}  // namespace

void CommandesMenu::LienMenuSonClick() {
    // Any value other than 1 becomes 1, so the flag ends as 0 or 1. It is stored before the menu's
    // images are rebuilt, so the rebuild runs with the new value.
    jeu_.etat().Son = jeu_.etat().Son == 1 ? 0 : 1;
    jeu_.affichage().ConstruireImagesMenu();
}

// Texts looked up through the state's Langue follow the new language from the next lookup; the
// menu's images are rebuilt here, after the change.
void CommandesMenu::ChoisirLangue(int langue) {
    jeu_.etat().Langue = langue;
    jeu_.affichage().ConstruireImagesMenu();
}

void CommandesMenu::LienMenuHallOfFameClick() {
    OuvrirAdresse(std::string(lang::AdresseHallOfFame) + "/");
}

void CommandesMenu::OuvrirAdresse(const std::string& adresse) {
    // Without a browser or a mail client the player is told, and given the address to copy.
    if (!jeu_.bureau().openUrl(adresse))
        jeu_.bureau().messageBox(jeu_.Txt(lang::TxtAdresseNonOuverte) + "\n\n" + adresse);
}

// Ends in the handler given to setDemandeFermeture; while none is set, quitting does nothing.
void CommandesMenu::LienMenuQuitterClick() {
    DemanderFermeture();
}

// The text is built before the box opens, so it shows the state and timers as they were at the
// click.
void CommandesMenu::SpbDebugTraceClick() {
    jeu_.bureau().messageBox(debug::TexteTrace(jeu_.etat(), jeu_.minuteries()));
}

void CommandesMenu::LienMenuMenuClick() {
    // The record panel of a lost game keeps the menu shut, and a click during the opening or
    // closing animation is dropped, as FormKeyDown does with keys.
    if ((jeu_.etat().Perdu && jeu_.panneauRecord().Visible()) || jeu_.etat().OuvertureMenu ||
        jeu_.etat().FermetureMenu)
        return;
    if (jeu_.etat().MenuAffiche)
        jeu_.PauseDesactivation();
    else
        jeu_.PauseActivation(true);
}

// MenuAffiche, not Pause, picks the direction: a game paused with its menu hidden, as under a
// level banner, goes to PauseActivation and does not resume.
void CommandesMenu::LienMenuPauseClick() {
    if (!jeu_.etat().MenuAffiche)
        jeu_.PauseActivation(true);
    else
        jeu_.PauseDesactivation();
}

// The automatic pause follows within a second: the window is no longer active.
void CommandesMenu::LienMenuReduireClick() {
    jeu_.bureau().minimiseWindow();
}

void CommandesMenu::LienCreditsProgClick() {
    OuvrirAdresse(AdresseWeb(lang::AdresseCreditsProg));
}
void CommandesMenu::LienCreditsDesignClick() {
    OuvrirAdresse(AdresseWeb(lang::AdresseCreditsDesign));
}
void CommandesMenu::LienCreditsSmiliesClick() {
    OuvrirAdresse(AdresseWeb(lang::AdresseCreditsSmilies));
}

void CommandesMenu::LienMenuEnvoyerRecordClick() {
    // While the panel shows, its box may hold a name the state does not have yet. Copying it first
    // puts the same name in the encoded record and in the mail's own text.
    if (jeu_.panneauRecord().Visible()) jeu_.etat().RecordNom = jeu_.panneauRecord().EdtRecordNom();
    // Score and level come from the record fields, not from the game in progress. This plain form
    // goes through Crypter before it joins the mail.
    const std::string clair = store::RecordEnClair(lang::PrefixeRecord, jeu_.etat().RecordScore,
                                                   jeu_.etat().RecordNiveau, jeu_.etat().RecordNom);
    const store::TextesMail textes{jeu_.Txt(lang::TxtMailDebut), jeu_.Txt(lang::TxtMailScore),
                                   jeu_.Txt(lang::TxtMailFin)};
    OuvrirAdresse(store::RequeteMailRecord(lang::AdresseMailRecords, textes, jeu_.etat().RecordNom,
                                           store::Crypter(clair)));
}

// A name still equal to the TxtVotreNom text counts as none, and Nommer then gets an empty string.
// The second argument tells it whether the game is lost.
void CommandesMenu::RecordNomme() {
    jeu_.porte().Nommer(jeu_.etat().RecordNom == jeu_.Txt(lang::TxtVotreNom)
                            ? std::string()
                            : jeu_.etat().RecordNom,
                        jeu_.etat().Perdu != 0);
}

// The next caption is worked out from the one regles() holds and stored back there, so repeated
// clicks step onwards.
void CommandesMenu::SpbDebugTricheClick() {
    jeu_.regles().setTriche(debug::LegendeTricheSuivante(jeu_.regles().triche()));
}

void CommandesMenu::LienMenuPanicClick() {
    jeu_.panic().Activation();
}

void CommandesMenu::TrayClicGauche() {
    jeu_.panic().Desactivation();
}

void CommandesMenu::TrayClicDroit() {
    jeu_.panic().MenuIcone();
}

}  // namespace shell
