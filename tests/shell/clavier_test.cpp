// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard handler's rules, in the order it applies them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "debug/invariants.h"
#include "jeu_banc.h"
#include "platform/core/touches.h"

namespace {

namespace vk = platform::vk;

TEST(FormKeyDown, ALetterStartsTheLevelFromItsBannerAndEnterOpensTheMenuThere) {
    JeuBanc b;
    EXPECT_TRUE(b.jeu.affichage().banniere().Visible());
    EXPECT_EQ(b.jeu.affichage().banniere().Texte(), "Level 1");
    b.Touche('A');
    EXPECT_EQ(b.e().Pause, 0);
    EXPECT_EQ(b.e().NiveauCommence, 1);
    EXPECT_FALSE(b.jeu.affichage().banniere().Visible());
    EXPECT_TRUE(b.jeu.minuteries().TmrJeu.enabled());
    EXPECT_EQ(b.e().PieceCouranteY, 0);  // the key itself moves nothing

    JeuBanc m;
    m.Touche(vk::Enter);
    EXPECT_EQ(m.e().Pause, 1);
    EXPECT_EQ(m.e().MenuAffiche, 1);
    EXPECT_FALSE(m.jeu.affichage().banniere().Visible());
    EXPECT_EQ(m.Evenements(), std::vector<std::string>{"sound 10"});
    m.Touche(vk::Enter);
    EXPECT_EQ(m.e().Pause, 0);
    EXPECT_TRUE(m.jeu.minuteries().TmrJeu.enabled());
}

TEST(FormKeyDown, MovementKeysMoveThePairAndSetTheTickPeriod) {
    const struct {
        int vk;
        int dx, dy;
        int periode;
    } cas[] = {
        {vk::Left, -1, 0, 650}, {vk::Num4, -1, 0, 650},  {vk::Right, 1, 0, 650},
        {vk::Num6, 1, 0, 650},  {vk::Down, 0, 1, 60},    {vk::Space, 0, 1, 60},
        {vk::Num0, 0, 1, 60},   {vk::Num2, 0, 1, 60},    {vk::Home, 0, 0, 650},
        {vk::Num1, 0, 0, 650},  {vk::PageUp, 0, 0, 650},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.vk);
        JeuBanc b;
        Demarrer(b);
        b.Touche(c.vk);
        EXPECT_EQ(b.e().PieceCouranteX, 4 + c.dx);
        EXPECT_EQ(b.e().PieceCouranteY, 3 + c.dy);
        EXPECT_EQ(b.jeu.minuteries().TmrJeu.interval(), c.periode);
    }
}

TEST(FormKeyDown, AfterADropASideKeyBringsBackTheLevelsPeriod) {
    JeuBanc b;
    Demarrer(b);
    b.Touche(vk::Down);
    b.loop.advance(60 * 3);
    EXPECT_EQ(b.e().PieceCouranteY, 7);
    b.Touche(vk::Up);
    EXPECT_EQ(b.e().PieceCouranteType, 1);
    EXPECT_EQ(b.jeu.minuteries().TmrJeu.interval(), 650);
}

TEST(FormKeyDown, SingleModifiersAreLeftToTheSystemButCombinationsAreNot) {
    JeuBanc b;
    Demarrer(b);
    b.Touche(vk::Left, {.shift = false, .ctrl = false, .alt = true});
    b.Touche(vk::Left, {.shift = true});
    b.Touche(vk::Left, {.ctrl = true});
    b.Touche(vk::F4, {.alt = true});  // Alt+F4 closes through the system, not here
    EXPECT_EQ(b.e().PieceCouranteX, 4);
    b.Touche(vk::Left, {.shift = true, .ctrl = true});
    EXPECT_EQ(b.e().PieceCouranteX, 3);
}

TEST(FormKeyDown, LockKeysAndKeysWhilePausedDoNotMoveThePair) {
    JeuBanc b;
    Demarrer(b);
    for (int vk : {vk::NumLock, vk::ScrollLock, vk::CapsLock}) b.Touche(vk);
    EXPECT_EQ(b.e().Pause, 0);
    b.Touche(vk::Enter);  // paused with the menu
    b.Touche(vk::Down);
    EXPECT_EQ(b.e().PieceCouranteY, 3);
    EXPECT_EQ(b.jeu.minuteries().TmrJeu.interval(), 650);
    EXPECT_EQ(b.e().Pause, 1);  // only Enter leaves the menu
}

TEST(FormKeyDown, KeysDuringTheMenuAnimationAreIgnoredEscIncluded) {
    JeuBanc b;
    b.e().OuvertureMenu = 1;
    b.Touche(vk::Escape);
    b.Touche(vk::Enter);
    b.Touche('A');
    EXPECT_TRUE(b.bureau.windowVisible());
    EXPECT_EQ(b.e().NiveauCommence, 0);
}

TEST(FormKeyDown, WhileTheRecordPanelIsShownOnlyEscAndEnterReachTheGame) {
    JeuBanc b;
    b.e().Perdu = 1;
    b.jeu.panneauRecord().Ouvrir();
    for (int vk : {int(vk::Space), int(vk::F2), int('A')}) b.Touche(vk);
    EXPECT_EQ(b.e().Pause, 1);
    EXPECT_TRUE(b.bureau.windowVisible());
    b.Touche(vk::Escape);
    EXPECT_FALSE(b.bureau.windowVisible());
}

// A state of the game under the key storm, and what it keeps whatever key comes.
struct EtatTempete {
    const char* nom;
    void (*preparer)(JeuBanc&);
    // Keys that leave the state when the game takes them (with no modifier or two or more).
    std::vector<int> sorties;
    int pause, menu, perdu;  // kept as they are; -1 when either may follow
    // The pair in the well may move (a new one is let in before a key as needed).
    bool paireMobile = false;
    // False while the record panel's name box has the focus: the game takes no key but Esc.
    bool jeuRecoit = true;
};

bool ToucheDeMouvement(int vk) {
    for (int m : {vk::Space, vk::Down, vk::Num0, vk::Num2, vk::Left, vk::Num4, vk::Right, vk::Num6,
                  vk::Up, vk::Num5, vk::Num8})
        if (vk == m) return true;
    return false;
}

// What the desktop would type with the key, ignoring the keyboard layout.
std::string TexteDe(int vk, bool shift) {
    if (vk >= 'A' && vk <= 'Z') return std::string(1, static_cast<char>(shift ? vk : vk + 32));
    if ((vk >= '0' && vk <= '9') || vk == vk::Space) return std::string(1, static_cast<char>(vk));
    return {};
}

// The cells the falling pair covers.
std::vector<std::pair<int, int>> CasesPaire(const engine::EtatJeu& e) {
    const int x = e.PieceCouranteX, y = e.PieceCouranteY;
    return {{x, y}, e.PieceCouranteType == 2 ? std::pair{x + 1, y} : std::pair{x, y + 1}};
}

// The cells that changed from `avant` to `apres` other than the pair's, before and after.
std::vector<std::pair<int, int>> CasesChangeesHorsPaire(const engine::EtatJeu& avant,
                                                        const engine::EtatJeu& apres) {
    auto paire = CasesPaire(avant);
    for (const auto& c : CasesPaire(apres)) paire.push_back(c);
    std::vector<std::pair<int, int>> changees;
    for (int x = 0; x < engine::NbColonnes; ++x)
        for (int y = 0; y < engine::NbLignes; ++y)
            if (apres.Case(x, y) != avant.Case(x, y) &&
                std::ranges::find(paire, std::pair{x, y}) == paire.end())
                changees.emplace_back(x, y);
    return changees;
}

auto Paire(const engine::EtatJeu& e) {
    return std::tuple(e.PieceCouranteType, e.PieceCouranteX, e.PieceCouranteY,
                      e.PieceCouranteCouleur1, e.PieceCouranteCouleur2, e.PieceSuivanteCouleur1,
                      e.PieceSuivanteCouleur2);
}

// Everything of the game a key could change.
auto Partie(const engine::EtatJeu& e) {
    return std::tuple(e.Grille, Paire(e), e.Pause, e.MenuAffiche, e.Perdu, e.NiveauCommence, e.Son,
                      e.Langue, e.Score, e.Niveau, e.Chrono, e.RecordScore, e.RecordNom);
}

TEST(Clavier, EveryKeyWithEveryModifierKeepsTheInvariantsAndWhatItsStateKeeps) {
    const EtatTempete etats[] = {
        {.nom = "playing",
         .preparer = Demarrer,
         .sorties = {vk::Escape, vk::F1, vk::F2, vk::F6, vk::F7, vk::Enter},
         .pause = 0,
         .menu = 0,
         .perdu = 0,
         .paireMobile = true},
        // F2 asks there, and is cancelled.
        {.nom = "paused with the menu",
         .preparer =
             [](JeuBanc& b) {
                 Demarrer(b);
                 b.Touche(vk::Enter);
             },
         .sorties = {vk::Escape, vk::Enter},
         .pause = 1,
         .menu = 1,
         .perdu = 0},
        // The first key ends the pause, and nothing moves.
        {.nom = "lost",
         .preparer = [](JeuBanc& b) { Perdre(b, 0); },
         .sorties = {vk::Escape, vk::F2, vk::Enter},
         .pause = -1,
         .menu = 0,
         .perdu = 1},
        {.nom = "record panel",
         .preparer = [](JeuBanc& b) { Perdre(b, 1); },
         .sorties = {vk::Escape, vk::Enter},  // Enter confirms the name
         .pause = 1,
         .menu = 0,
         .perdu = 1,
         .jeuRecoit = false},
    };
    for (const EtatTempete& s : etats) {
        SCOPED_TRACE(s.nom);
        JeuBanc b;
        b.reponses.assign(100, platform::ModalResult::Cancel);
        ASSERT_NO_FATAL_FAILURE(s.preparer(b));
        ASSERT_EQ(b.jeu.panneauRecord().Visible(), !s.jeuRecoit);
        b.loop.advance(1000);
        b.Evenements();
        shell::BoiteTexte boite =
            b.jeu.panneauRecord().BoiteRecordNom();  // the box as it should become
        auto& e = b.e();
        const auto& tmr = b.jeu.minuteries();
        // Each state stops at its first key that fails.
        const auto echecs = [] {
            return testing::UnitTest::GetInstance()
                ->current_test_info()
                ->result()
                ->total_part_count();
        };
        const int echecsAvant = echecs();
        for (int vk = 0; vk <= 65535 && echecs() == echecsAvant; vk += (vk < 300 ? 1 : 97)) {
            for (int m = 0; m < 8 && echecs() == echecsAvant; ++m) {
                const shell::Modificateurs mod{
                    .shift = (m & 1) != 0, .ctrl = (m & 2) != 0, .alt = (m & 4) != 0};
                const bool unSeul = (m == 1 || m == 2 || m == 4);
                if (!unSeul && std::ranges::find(s.sorties, vk) != s.sorties.end()) continue;
                if (s.paireMobile) {
                    b.loop.run(b.loop.now() + 20000,
                               [&] { return e.PieceCouranteY > 0 && tmr.TmrJeu.enabled(); });
                    b.Evenements();
                }
                const engine::EtatJeu avant = e;
                const std::string texte = TexteDe(vk, mod.shift);
                b.jeu.ToucheFenetre(vk, mod, texte);
                const std::vector<std::string> ev = b.Evenements();
                SCOPED_TRACE(testing::Message()
                             << "key " << vk << (mod.shift ? " shift" : "")
                             << (mod.ctrl ? " ctrl" : "") << (mod.alt ? " alt" : ""));

                EXPECT_EQ(debug::VerifierInvariants(e, tmr), "");
                // Lock keys and single modifiers are left to the system or to the focused control.
                const bool pourLeJeu = s.jeuRecoit && !unSeul && vk != 0 && vk != vk::CapsLock &&
                                       vk != vk::NumLock && vk != vk::ScrollLock;
                if (!pourLeJeu) {
                    EXPECT_TRUE(Partie(e) == Partie(avant)) << "the game took the key";
                    EXPECT_EQ(ev, std::vector<std::string>{});
                } else {
                    EXPECT_EQ(e.Son, vk == vk::F3 ? 1 - avant.Son : avant.Son);
                    const bool ouvre = std::ranges::any_of(
                        ev, [](const std::string& l) { return l.starts_with("open "); });
                    if (vk == vk::F4) {
                        EXPECT_EQ(ev, std::vector<std::string>{
                                          "open https://bouncelot3.example.org/records/"});
                    } else if (vk == vk::F5) {
                        EXPECT_TRUE(
                            ev.size() == 1 &&
                            ev[0].starts_with("open mailto:records@bouncelot3.example.org?"))
                            << testing::PrintToString(ev);
                    } else {
                        EXPECT_FALSE(ouvre) << testing::PrintToString(ev);
                    }
                }
                if (!s.paireMobile || !ToucheDeMouvement(vk)) {
                    EXPECT_TRUE(e.Grille == avant.Grille) << "the board changed";
                    EXPECT_TRUE(Paire(e) == Paire(avant)) << "the pair changed";
                } else if (!tmr.TmrEffacement.enabled()) {
                    // A move touches the pair's cells only, where it was and where it went
                    // (a landing that starts an erase marks the runs as well).
                    EXPECT_EQ(CasesChangeesHorsPaire(avant, e),
                              (std::vector<std::pair<int, int>>{}));
                }
                if (s.pause >= 0) {
                    EXPECT_EQ(e.Pause, s.pause);
                }
                EXPECT_EQ(e.MenuAffiche, s.menu);
                EXPECT_EQ(e.Perdu, s.perdu);
                EXPECT_TRUE(b.bureau.windowVisible());
                EXPECT_EQ(b.jeu.panneauRecord().Visible(), !s.jeuRecoit);
                if (!s.jeuRecoit) {
                    // The name box gets every key, and the typed text unless Ctrl or Alt is held.
                    boite.Touche(vk, mod.shift, mod.ctrl);
                    if (!mod.ctrl && !mod.alt) boite.Taper(texte);
                    EXPECT_EQ(b.jeu.panneauRecord().EdtRecordNom(), boite.Texte());
                    EXPECT_EQ(b.jeu.panneauRecord().BoiteRecordNom().Curseur(), boite.Curseur());
                    EXPECT_EQ(b.jeu.panneauRecord().BoiteRecordNom().Ancre(), boite.Ancre());
                }
            }
        }
    }
}

TEST(FormKeyDown, FunctionKeysActInEveryState) {
    JeuBanc b;
    b.Touche(vk::F3);
    EXPECT_EQ(b.e().Son, 0);
    b.Touche(vk::F3);
    EXPECT_EQ(b.e().Son, 1);
    b.Touche(vk::F4);
    EXPECT_EQ(b.Evenements(),
              std::vector<std::string>{"open https://bouncelot3.example.org/records/"});
    b.Touche(vk::Escape);
    EXPECT_FALSE(b.bureau.windowVisible());
    EXPECT_TRUE(b.bureau.trayShown());
}

}  // namespace
