// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's life: wiring, start-up, shut-down and the small commands.

#include "shell/jeu.h"

#include "debug/trace.h"
#include "lang/textes_parties.h"

namespace shell {

Jeu::Jeu(platform::Scheduler& scheduler, const platform::Random& hasard,
         platform::DesktopServices& bureau)
    : partie_(hasard), scheduler_(scheduler), bureau_(bureau), tmr_(scheduler, partie_.tmr) {
    tmr_.TmrAnim.setHandler([this] { affichage_.animations().TmrAnimTimer(); });
    tmr_.TmrJeu.setHandler([this] { Etape([](engine::Moteur& m) { m.TmrJeuTimer(); }); });
    tmr_.TmrEffacement.setHandler(
        [this] { Etape([](engine::Moteur& m) { m.TmrEffacementTimer(); }); });
    tmr_.TmrDescente.setHandler([this] { Etape([](engine::Moteur& m) { m.TmrDescenteTimer(); }); });
    tmr_.TmrMenuClgt.setHandler([this] { affichage_.menu().Clignoter(); });
    tmr_.TmrChrono.setHandler([this] { TmrChronoTimer(); });
    tmr_.TmrYoupiMdr.setHandler([this] { affichage_.animations().TmrYoupiMdrTimer(); });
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
    partie_.etat.NbCouleurs = 3;
    partie_.etat.LgAlignement = 4;
    partie_.etat.Son = 1;
    partie_.etat.RecordNom.clear();
    partie_.etat.RecordScore = partie_.etat.RecordNiveau = partie_.etat.RecordChrono = 0;
    partie_.etat.Langue = lang::LangueFrancais;
    partie_.etat.Langue = lang::LangueDepuisIdentifiant(bureau_.systemLanguageId());
    partie_.etat.NomSauvegarde = "Sauvegarde";
    if (!premierArgument.empty()) partie_.etat.NomSauvegarde += " " + premierArgument;
    dialogues_.Charger();
    affichage_.ConstruireImagesMenu();
    partie_.etat.InitEnCours = 0;
    // An empty well at level 1, then the saved game comes back as a step of
    // its own; the game goes on from it, or a new level is filled.
    Etape([](engine::Moteur& m) {
        m.DebuterPartie(1, 0);
        m.PreparerNiveau();
    });
    const bool restaure = sauvegarde_.Restaurer();
    if (partie_.etat.NePasSauvegarder) {
        // The stored game was damaged and the program is stopping: nothing
        // more of the set-up runs.
        partie_.etat.InitEnCours = 0;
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
    affichage_.FormPaint();  // the window's first paint
}

void Jeu::FormDestroy() {
    porte_.Terminer(false);
    // A settle in progress, or an option's end that waits, finishes first, so
    // the saved game is a settled board.
    while (!partie_.AuRepos()) affichage_.Delay(150);
    // A new record not yet confirmed is kept with the name typed so far.
    if (panneauRecord_.Visible()) panneauRecord_.PrendreRecord();
    if (!partie_.etat.NePasSauvegarder) sauvegarde_.Ecrire();
    bureau_.trayDelete();
}

void Jeu::TmrChronoTimer() {
    if (!partie_.etat.Pause && !partie_.etat.Perdu && !affichage_.FenetreActive())
        PauseActivation(true);
    Etape([](engine::Moteur& m) { m.AvancerChrono(); });
    if (!affichage_.FenetreActive() && !affichage_.FenetreVisible()) panic_.ClignoterIcone();
}

}  // namespace shell
