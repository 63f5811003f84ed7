// The keyboard handler's rules, in the order it applies them.

#include <gtest/gtest.h>

#include "jeu_banc.h"

namespace {

enum { Enter = 13, Esc = 27, Space = 32, Left = 37, Up = 38, Right = 39, Down = 40, F2 = 113, F3 = 114, F4 = 115 };

// A level started and its pair in row 3.
void Demarrer(JeuBanc& b) {
    b.Touche('A');
    b.loop.advance(650 * 3);
    ASSERT_EQ(b.e().PieceCouranteY, 3);
}

TEST(FormKeyDown, ALetterStartsTheLevelFromItsBannerAndEnterOpensTheMenuThere) {
    JeuBanc b;
    EXPECT_TRUE(b.jeu.BanniereVisible());
    EXPECT_EQ(b.jeu.BanniereTexte(), "Level 1");
    b.Touche('A');
    EXPECT_EQ(b.e().Pause, 0);
    EXPECT_EQ(b.e().NiveauCommence, 1);
    EXPECT_FALSE(b.jeu.BanniereVisible());
    EXPECT_TRUE(b.jeu.minuteries().TmrJeu.enabled());
    EXPECT_EQ(b.e().PieceCouranteY, 0);  // the key itself moves nothing

    JeuBanc m;
    m.Touche(Enter);
    EXPECT_EQ(m.e().Pause, 1);
    EXPECT_EQ(m.e().MenuAffiche, 1);
    EXPECT_FALSE(m.jeu.BanniereVisible());
    EXPECT_EQ(m.Evenements(), std::vector<std::string>{"sound 10"});
    m.Touche(Enter);
    EXPECT_EQ(m.e().Pause, 0);
    EXPECT_TRUE(m.jeu.minuteries().TmrJeu.enabled());
}

TEST(FormKeyDown, MovementKeysMoveThePairAndSetTheTickPeriod) {
    const struct {
        int vk;
        int dx, dy;
        int periode;
    } cas[] = {
        {Left, -1, 0, 650}, {100, -1, 0, 650}, {Right, 1, 0, 650}, {102, 1, 0, 650},
        {Down, 0, 1, 60},   {Space, 0, 1, 60}, {96, 0, 1, 60},     {98, 0, 1, 60},
        {36, 0, 0, 650},    {97, 0, 0, 650},   {33, 0, 0, 650},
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
    b.Touche(Down);
    b.loop.advance(60 * 3);
    EXPECT_EQ(b.e().PieceCouranteY, 7);
    b.Touche(Up);
    EXPECT_EQ(b.e().PieceCouranteType, 1);
    EXPECT_EQ(b.jeu.minuteries().TmrJeu.interval(), 650);
}

TEST(FormKeyDown, SingleModifiersAreLeftToTheSystemButCombinationsAreNot) {
    JeuBanc b;
    Demarrer(b);
    b.Touche(Left, {.shift = false, .ctrl = false, .alt = true});
    b.Touche(Left, {.shift = true});
    b.Touche(Left, {.ctrl = true});
    b.Touche(115, {.alt = true});  // Alt+F4 closes through the system, not here
    EXPECT_EQ(b.e().PieceCouranteX, 4);
    b.Touche(Left, {.shift = true, .ctrl = true});
    EXPECT_EQ(b.e().PieceCouranteX, 3);
}

TEST(FormKeyDown, LockKeysAndKeysWhilePausedDoNotMoveThePair) {
    JeuBanc b;
    Demarrer(b);
    for (int vk : {144, 145, 20}) b.Touche(vk);
    EXPECT_EQ(b.e().Pause, 0);
    b.Touche(Enter);  // paused with the menu
    b.Touche(Down);
    EXPECT_EQ(b.e().PieceCouranteY, 3);
    EXPECT_EQ(b.jeu.minuteries().TmrJeu.interval(), 650);
    EXPECT_EQ(b.e().Pause, 1);  // only Enter leaves the menu
}

TEST(FormKeyDown, KeysDuringTheMenuAnimationAreIgnoredEscIncluded) {
    JeuBanc b;
    b.e().OuvertureMenu = 1;
    b.Touche(Esc);
    b.Touche(Enter);
    b.Touche('A');
    EXPECT_TRUE(b.bureau.windowVisible());
    EXPECT_EQ(b.e().NiveauCommence, 0);
}

TEST(FormKeyDown, WhileTheRecordPanelIsShownOnlyEscReachesTheGame) {
    JeuBanc b;
    b.e().Perdu = 1;
    b.jeu.OuvrirPanneauRecord();
    for (int vk : {int(Space), int(Enter), int(F2), int('A')}) b.Touche(vk);
    EXPECT_EQ(b.e().Pause, 1);
    EXPECT_TRUE(b.bureau.windowVisible());
    b.Touche(Esc);
    EXPECT_FALSE(b.bureau.windowVisible());
}

TEST(FormKeyDown, EveryKeyCodeWithEveryModifierIsHandledInEveryState) {
    JeuBanc b;
    b.reponses.assign(2000, platform::ModalResult::Cancel);
    for (int etat = 0; etat < 4; ++etat) {
        if (etat == 1) b.Touche('A');
        if (etat == 2) b.Touche(Enter);
        if (etat == 3) b.e().Perdu = 1;
        for (int vk = 0; vk <= 65535; vk += (vk < 300 ? 1 : 97)) {
            if (vk == Esc || vk == F2 || vk == F4) continue;  // they leave the state under test
            for (int m = 0; m < 8; ++m) b.Touche(vk, {.shift = (m & 1) != 0, .ctrl = (m & 2) != 0, .alt = (m & 4) != 0});
        }
        b.loop.advance(1000);
    }
    SUCCEED();
}

TEST(FormKeyDown, FunctionKeysActInEveryState) {
    JeuBanc b;
    b.Touche(F3);
    EXPECT_EQ(b.e().Son, 0);
    b.Touche(F3);
    EXPECT_EQ(b.e().Son, 1);
    b.Touche(F4);
    EXPECT_EQ(b.Evenements(), std::vector<std::string>{"open https://bouncelot3.example.org/records/"});
    b.Touche(Esc);
    EXPECT_FALSE(b.bureau.windowVisible());
    EXPECT_TRUE(b.bureau.trayShown());
}

}  // namespace
