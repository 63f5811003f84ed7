// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's life: wiring, start-up, shut-down and the small commands.

#include "shell/jeu.h"

#include "debug/trace.h"
#include "lang/textes_parties.h"

namespace shell {

Jeu::Jeu(platform::Scheduler& scheduler, const platform::Random& hasard,
         platform::DesktopServices& bureau)
    : partie_(hasard), scheduler_(scheduler), bureau_(bureau), tmr_(scheduler, partie_.tmr) {
    tmr_.TmrAnim.setHandler([this] { animations_.TmrAnimTimer(); });
    tmr_.TmrJeu.setHandler([this] { Etape([](engine::Moteur& m) { m.TmrJeuTimer(); }); });
    tmr_.TmrEffacement.setHandler(
        [this] { Etape([](engine::Moteur& m) { m.TmrEffacementTimer(); }); });
    tmr_.TmrDescente.setHandler([this] { Etape([](engine::Moteur& m) { m.TmrDescenteTimer(); }); });
    tmr_.TmrMenuClgt.setHandler([this] { menu_.Clignoter(); });
    tmr_.TmrChrono.setHandler([this] { TmrChronoTimer(); });
    tmr_.TmrYoupiMdr.setHandler([this] { animations_.TmrYoupiMdrTimer(); });
    tmr_.TmrAttente.setHandler([this] { Etape([](engine::Moteur& m) { m.TmrAttenteTimer(); }); });
    souris_.setNoter([this](EvenementSouris ev, BoutonSouris b, int x, int y) {
        replay::Entree e;
        e.sorte = replay::Entree::Sorte::Souris;
        e.a = static_cast<int>(ev);
        e.b = static_cast<int>(b);
        e.x = x;
        e.y = y;
        porte_.Noter(std::move(e));
    });
}

Jeu::~Jeu() = default;

void Jeu::FormCreate(const std::string& premierArgument) {
    if (replay::Enregistreur* r = porte_.enregistreur())
        r->Demarrer(premierArgument, bureau_.systemLanguageId(),
                    bureau_.mailClientWithoutLineBreaks());
    tabLangue_.InitialiserLangue(bureau_.mailClientWithoutLineBreaks());
    etat_.NbCouleurs = 3;
    etat_.LgAlignement = 4;
    etat_.Son = 1;
    etat_.RecordNom.clear();
    etat_.RecordScore = etat_.RecordNiveau = etat_.RecordChrono = 0;
    etat_.Langue = lang::LangueFrancais;
    etat_.Langue = lang::LangueDepuisIdentifiant(bureau_.systemLanguageId());
    etat_.NomSauvegarde = "Sauvegarde";
    if (!premierArgument.empty()) etat_.NomSauvegarde += " " + premierArgument;
    dialogues_.Charger();
    ConstruireImagesMenu();
    etat_.InitEnCours = 0;
    // An empty well at level 1, then the saved game comes back as a step of
    // its own; the game goes on from it, or a new level is filled.
    Etape([](engine::Moteur& m) {
        m.DebuterPartie(1, 0);
        m.PreparerNiveau();
    });
    const bool restaure = RestaurerSauvegarde();
    if (etat_.NePasSauvegarder) {
        // The stored game was damaged and the program is stopping: nothing
        // more of the set-up runs.
        etat_.InitEnCours = 0;
        return;
    }
    if (restaure)
        Etape([](engine::Moteur& m) { m.ReprendrePartie(); });
    else
        Etape([](engine::Moteur& m) { m.PeuplerNiveau(); });
}

void Jeu::Demarrer(const std::string& premierArgument, const std::function<void()>& montrer) {
    FormCreate(premierArgument);
    montrer();
    FormPaint();  // the window's first paint
}

void Jeu::FormDestroy() {
    porte_.Terminer(false);
    // A settle in progress, or an option's end that waits, finishes first, so
    // the saved game is a settled board.
    while (tmr_.TmrEffacement.enabled() || tmr_.TmrDescente.enabled() || tmr_.TmrAttente.enabled())
        Delay(150);
    // A new record not yet confirmed is kept with the name typed so far.
    if (panneauRecord_.Visible()) panneauRecord_.PrendreRecord();
    if (!etat_.NePasSauvegarder) EcrireSauvegarde();
    bureau_.trayDelete();
}

void Jeu::FormPaint() {
    menu_.TerminerAnimation();
    ++etat_.NbRepaint;
    etat_.EtatIconMenu = etat_.EtatIconPanic = etat_.EtatIconQuit = 1;
    vue_->FormPaint();
}

void Jeu::AffSmilies(int x, int y, int code, bool redraw) {
    etat_.Case(x, y) = code;
    vue_->AffSmilies(x, y, code, redraw);
}

void Jeu::Montrer() {
    using Quoi = engine::Evenement::Quoi;
    // Taken out first: showing may run the game on (the menu's animation),
    // whose steps show what they did themselves.
    std::vector<engine::Evenement> faits;
    faits.swap(partie_.sortie);
    for (const engine::Evenement& ev : faits) {
        switch (ev.quoi) {
            case Quoi::Case:
                vue_->AffSmilies(ev.a, ev.b, ev.c, true);
                break;
            case Quoi::PieceSuivante:
                vue_->AffPieceSuivante();
                break;
            case Quoi::CptNiveau:
                vue_->AffCptNiveau();
                break;
            case Quoi::CptScore:
                vue_->AffCptScore();
                break;
            case Quoi::CptSmilies:
                vue_->AffCptSmilies();
                break;
            case Quoi::Message:
                vue_->AffMessage();
                break;
            case Quoi::Option:
                vue_->AffOption(ev.a);
                break;
            case Quoi::Jauge:
                vue_->AffJauge();
                break;
            case Quoi::Son:
                JouerSon(static_cast<engine::Son>(ev.a));
                break;
            case Quoi::Pause:
                pause_.Activation(ev.a != 0);
                break;
            case Quoi::Banniere:
                AfficherBanniereNiveau(ev.a);
                break;
            case Quoi::PanneauRecord:
                panneauRecord_.Ouvrir();
                break;
            case Quoi::Perdue:
                tmr_.TmrYoupiMdr.start();
                porte_.Terminer(true);
                break;
            case Quoi::Attente:
                break;
        }
    }
    // The list's room serves again.
    faits.clear();
    if (partie_.sortie.empty()) partie_.sortie.swap(faits);
}

void Jeu::TmrChronoTimer() {
    if (!etat_.Pause && !etat_.Perdu && !FenetreActive()) PauseActivation(true);
    Etape([](engine::Moteur& m) { m.AvancerChrono(); });
    if (!FenetreActive() && !FenetreVisible()) panic_.ClignoterIcone();
}

void Jeu::JouerSon(engine::Son son) {
    const auto joue = sons_.Accepter(son, scheduler_.tickCount(), etat_);
    if (joue && SonConnu(*joue)) bureau_.playSound(static_cast<int>(*joue));
}

void Jeu::AfficherBanniereNiveau(int niveau) {
    banniere_.Afficher(Txt(lang::TxtNiveau) + " " + std::to_string(niveau));
}

void Jeu::ConstruireImagesMenu() {
    vue_->ConstruireImagesMenu();
    bureau_.setLanguage(lang::CodeLangue(etat_.Langue));
    bureau_.setTrayMenu(tabLangue_.TexteControle(lang::PopPanicRestaurer, etat_.Langue),
                        tabLangue_.TexteReglage(lang::RegMenuIcone, etat_.Langue),
                        lang::TextePartie(lang::PartMenuIcone, etat_.Langue),
                        tabLangue_.TexteControle(lang::PopQuitter, etat_.Langue));
}

void Jeu::SpbDebugTricheClick() {
    legendeTriche_ = debug::LegendeTricheSuivante(legendeTriche_);
}

}  // namespace shell
