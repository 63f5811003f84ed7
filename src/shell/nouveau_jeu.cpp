// SPDX-License-Identifier: GPL-3.0-or-later
// A new game: confirm abandoning the running one, then choose the starting level.

#include <array>

#include "shell/commandes_menu.h"
#include "shell/jeu.h"

namespace shell {
namespace {

using platform::ModalResult;

struct NiveauDepart {
    const char* legende;
    ModalResult resultat;
    int gauche;
    int pointsRequis;
    int niveau;
    int points;
};

constexpr std::array<NiveauDepart, 6> kNiveaux{{
    {"1", ModalResult::Yes, 10, 0, 1, 0},
    {"5", ModalResult::No, 55, 500, 5, 100},
    {"10", ModalResult::Ok, 100, 1000, 10, 500},
    {"15", ModalResult::Abort, 145, 2500, 15, 1000},
    {"20", ModalResult::Retry, 190, 5000, 20, 2500},
    {"25", ModalResult::Ignore, 235, 10000, 25, 5000},
}};

}  // namespace

void CommandesMenu::LienMenuNouveauJeuClick() {
    engine::EtatJeu& e = jeu_.etat();
    if (e.InitEnCours) return;
    if (!e.Pause && !e.Perdu) jeu_.PauseActivation(true);
    // OK and Cancel are the desktop's standard buttons: these captions serve
    // when it has no texts in the game's language.
    const std::string annuler = e.Langue == lang::LangueFrancais ? "Annuler" : "Cancel";
    if (!e.Perdu) {
        platform::ChoiceDialog d{
            jeu_.Txt(lang::TxtMenuNouveauJeu),
            jeu_.Txt(lang::TxtAbandonner),
            {{.caption = "OK", .result = ModalResult::Ok, .standard = true},
             {.caption = annuler, .result = ModalResult::Cancel, .standard = true}}};
        if (jeu_.manettes().Choisir(d, ModalResult::Ok) != ModalResult::Ok) return;
    }
    ModalResult choix = ModalResult::None;
    const int record = e.RecordScore / 5;
    if (record >= 500) {
        platform::ChoiceDialog d{
            jeu_.Txt(lang::TxtMenuNouveauJeu), jeu_.Txt(lang::TxtNiveauDepart), {}, 375};
        for (const NiveauDepart& n : kNiveaux)
            d.buttons.push_back({n.legende, n.resultat, n.gauche, 40, record >= n.pointsRequis});
        d.buttons.push_back({.caption = annuler,
                             .result = ModalResult::Cancel,
                             .left = 280,
                             .width = 80,
                             .standard = true});
        choix = jeu_.manettes().Choisir(d, ModalResult::Yes);  // A: from level 1
        if (choix == ModalResult::Cancel) return;
    }
    // The game left ends here; its recording is written and the next begins.
    // A lost game was over already, when it was lost (maybe in an earlier run).
    jeu_.porte().Terminer(!e.Perdu);
    jeu_.porte().NouvellePartie();
    // The menu covers the well: emptied without drawing. The old game's settle
    // is abandoned here rather than left to tick on the empty well, and the
    // two walls of the bottom row stay, so nothing can fall through them.
    jeu_.minuteries().TmrEffacement.stop();
    jeu_.minuteries().TmrDescente.stop();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 19; ++y)
            if (e.Case(x, y) != engine::CaseMur) e.Case(x, y) = engine::CaseVide;
    jeu_.affichage().Delay(150);
    jeu_.PauseDesactivation();
    int niveau = 1;
    int points = 0;
    for (const NiveauDepart& n : kNiveaux) {
        // A disabled button cannot be chosen; a result that names one starts at level 1.
        if (n.resultat == choix && record >= n.pointsRequis) {
            niveau = n.niveau;
            points = n.points;
        }
    }
    jeu_.Etape([&](engine::Moteur& m) { m.InitJeu(niveau, points); });
}

}  // namespace shell
