// SPDX-License-Identifier: GPL-3.0-or-later
// Pause, panic and sound rules of the main window.

#include <gtest/gtest.h>

#include "jeu_banc.h"
#include "platform/core/touches.h"

namespace {

using engine::Son;

// Runs the game on a simulated desktop and clock to check pausing, hiding and sound filtering.
// Keys and window changes go in, b.loop.advance lets the timers run, and the results are read from
// the state, the timers and the event log. Evenements returns only what came since its last call,
// so a test can empty the log before the part it checks. The JouerSon tests need no bench: they
// hand JoueurSons a sound, a time in milliseconds and a state, and get back the sound to play, if
// there is one.
TEST(Pause, EnterDuringAnEraseLetsTheSettleFinishUnderTheMenu) {
    JeuBanc b;
    b.Touche('A');
    auto& e = b.e();
    // A line about to be removed.
    for (int x = 1; x <= 4; ++x) e.Case(x, 10) = -111;
    // Marking the four filled cells must start TmrEffacement, or the Enter below would not fall in
    // the middle of an erase.
    b.jeu.Etape([](engine::Moteur& m) { m.MarquagePuisSuppression(true); });
    ASSERT_TRUE(b.jeu.minuteries().TmrEffacement.enabled());
    b.Touche(platform::vk::Enter);
    EXPECT_EQ(e.MenuAffiche, 1);
    EXPECT_TRUE(b.jeu.minuteries().TmrEffacement.enabled());
    b.loop.advance(3000);
    EXPECT_FALSE(b.jeu.minuteries().TmrEffacement.enabled());
    EXPECT_FALSE(b.jeu.minuteries().TmrDescente.enabled());
    EXPECT_FALSE(b.jeu.minuteries().TmrJeu.enabled());  // the settle ended under the pause

    // Resuming during an erase leaves the tick to the settle's end.
    for (int x = 1; x <= 4; ++x) e.Case(x, 12) = -121;
    // This erase begins while the menu is up, so the next Enter resumes a game whose grid is still
    // settling.
    b.jeu.Etape([](engine::Moteur& m) { m.MarquagePuisSuppression(true); });
    b.Touche(platform::vk::Enter);
    EXPECT_EQ(e.Pause, 0);
    EXPECT_FALSE(b.jeu.minuteries().TmrJeu.enabled());
    b.loop.advance(3000);
    EXPECT_TRUE(b.jeu.minuteries().TmrJeu.enabled());
}

TEST(Pause, SwitchingToAnotherWindowOpensTheMenuWithinASecond) {
    JeuBanc b;
    b.Touche('A');
    b.bureau.setActive(false);
    b.loop.advance(1000);
    EXPECT_EQ(b.e().Pause, 1);
    EXPECT_EQ(b.e().MenuAffiche, 1);
    b.bureau.setActive(true);
    b.loop.advance(3000);
    EXPECT_EQ(b.e().MenuAffiche, 1);  // coming back does not close it
}

TEST(Panic, HidesTheGameBehindATrayIconAndComesBackPausedWithTheMenu) {
    JeuBanc b;
    b.Touche('A');
    b.Touche(platform::vk::Escape);
    // Comparing whole lists also fixes the order and rules out extra events: the icon is added
    // after the window is hidden.
    EXPECT_EQ(b.Evenements(), (std::vector<std::string>{"window taskbar hide", "window hide",
                                                        "tray add 1 Bouncelot3"}));
    EXPECT_EQ(b.e().Pause, 1);
    EXPECT_EQ(b.e().MenuAffiche, 1);
    EXPECT_FALSE(b.jeu.minuteries().TmrAnim.enabled());
    b.jeu.commandes().TrayClicGauche();
    EXPECT_EQ(b.Evenements(), (std::vector<std::string>{"window show", "window taskbar show",
                                                        "tray delete", "sound 20"}));
    EXPECT_EQ(b.e().Pause, 1);
    EXPECT_EQ(b.e().MenuAffiche, 1);
}

TEST(Panic, WithoutANotificationAreaTheGameGoesToTheTaskBarPaused) {
    JeuBanc b;
    b.bureau.setTrayAvailable(false);
    b.Touche('A');
    b.loop.advance(20);
    b.Evenements();
    b.Touche(platform::vk::Escape);
    const auto ev = b.Evenements();
    EXPECT_EQ(ev.front(), "window minimise");
    // rfind from position 0 can match only at the start, so it gives 0 just for events that begin
    // with "tray".
    for (const std::string& e : ev) EXPECT_TRUE(e.rfind("tray", 0) != 0 && e != "window hide") << e;
    EXPECT_EQ(b.e().Pause, 1);
    EXPECT_EQ(b.e().MenuAffiche, 1);
    EXPECT_TRUE(b.bureau.windowVisible());
}

TEST(Panic, AtALevelBannerTheGameComesBackAtItsBanner) {
    JeuBanc b;
    b.Touche(platform::vk::Escape);
    // No key has started the play yet, so panic does not raise the menu here.
    EXPECT_EQ(b.e().MenuAffiche, 0);
    b.jeu.commandes().TrayClicGauche();
    EXPECT_EQ(b.e().MenuAffiche, 0);
    EXPECT_TRUE(b.jeu.affichage().banniere().Visible());
    b.Touche('A');
    EXPECT_EQ(b.e().Pause, 0);
}

TEST(Panic, TheTrayIconBlinksForOneSecondAtRandomMoments) {
    JeuBanc b;
    b.Touche(platform::vk::Escape);
    b.Evenements();
    // Ten minutes at one blink in fifteen seconds gives about 40, so the bounds below, which pass
    // 21 to 69, leave room for chance.
    b.loop.advance(600 * 1000);
    int sombres = 0;
    std::string avant;
    for (const auto& ev : b.Evenements()) {
        if (ev == "tray modify 2") {
            ++sombres;
            EXPECT_NE(avant, "tray modify 2");
        }
        // avant is the previous event: the icon must turn back right after it goes dark, with
        // nothing in between.
        if (avant == "tray modify 2") {
            EXPECT_EQ(ev, "tray modify 1");
        }
        avant = ev;
    }
    EXPECT_GT(sombres, 20);  // about one in fifteen seconds
    EXPECT_LT(sombres, 70);
}

TEST(JouerSon, TheFifteenMillisecondGuardDropsLessImportantSounds) {
    engine::EtatJeu e;
    const struct {
        const char* nom;
        Son premier, second;
        std::uint32_t ecart;
        bool secondJoue;
    } cas[] = {
        {"a hover click 10 ms after a landing is dropped", Son::Pose, Son::MenuClic, 10, false},
        {"a landing 10 ms after a hover click plays", Son::MenuClic, Son::Pose, 10, true},
        {"the same code twice plays twice", Son::Suppression, Son::Suppression, 5, true},
        {"after 15 ms anything plays", Son::MenuPorte, Son::MenuClic, 15, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new player for each case, so that only the first sound can hold back the second.
        shell::JoueurSons s;
        EXPECT_TRUE(s.Accepter(c.premier, 100000, e));
        EXPECT_EQ(s.Accepter(c.second, 100000 + c.ecart, e).has_value(), c.secondJoue);
    }
}

TEST(JouerSon, ARemovalDuringAnExplosionSoundsAsOneAndTheSwitchSilencesAll) {
    engine::EtatJeu e;
    shell::JoueurSons s;
    // A cell at 257 makes the removal requested at 5000 come back as Explosion, which is then the
    // sound the guard compares with.
    e.Case(3, 7) = 257;
    EXPECT_EQ(s.Accepter(Son::Suppression, 5000, e), Son::Explosion);
    EXPECT_FALSE(s.Accepter(Son::Suppression, 5005, e));  // less important, within the guard
    EXPECT_EQ(s.Accepter(Son{0}, 9000, e), Son{0});  // a silent code still counts for the guard
    EXPECT_EQ(s.DernierSon, Son{0});
    e.Son = 0;
    EXPECT_FALSE(s.Accepter(Son::MenuPorte, 20000, e));
    EXPECT_EQ(s.DernierSonInstant, 9000u);  // nothing recorded while off
    EXPECT_FALSE(shell::SonConnu(Son{25}));
    EXPECT_TRUE(shell::SonConnu(Son::Explosion));
}

}  // namespace
