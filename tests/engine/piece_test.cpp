// SPDX-License-Identifier: GPL-3.0-or-later
// The falling pair: moves, turns, landing and the game tick.

#include <gtest/gtest.h>

#include <map>

#include "support/banc.h"

namespace {

using banc::Banc;
using engine::Sens;
using engine::Son;

// Puts the current pair at (x, y) with the given type and codes, written in the board.
void Poser(Banc& b, int type, int x, int y, int c1, int c2) {
    // The pair lives twice, in these fields and in the board cells. Both must agree, or a move
    // would start from a pair the board does not hold.
    b.e.PieceCouranteType = type;
    b.e.PieceCouranteX = x;
    b.e.PieceCouranteY = y;
    b.e.PieceCouranteCouleur1 = c1;
    b.e.PieceCouranteCouleur2 = c2;
    b.e.Case(x, y) = c1;
    // Type 2 lies flat with its second half on the right; otherwise the second half is below the
    // first.
    if (type == 2)
        b.e.Case(x + 1, y) = c2;
    else
        b.e.Case(x, y + 1) = c2;
}

// The pair before the move, the smilies in its way, the command, and the pair expected after it.
// In both pairs the first code belongs to the left or upper half.
struct CasMouvement {
    const char* nom;
    int type, x, y, c1, c2;
    std::vector<std::pair<int, int>> obstacles;
    Sens sens;
    // Expected pair afterwards.
    int type2, x2, y2, c1b, c2b;
};

TEST(Mouvement, MovesAndTurnsFollowTheCellsTheyNeed) {
    constexpr Sens G = Sens::Gauche, D = Sens::Droite, B = Sens::Bas, H = Sens::Haut;
    // The last digit of a code is the side its partner is on: 2 right, 3 below, 4 left, 5 above. A
    // turn rewrites it for plain halves. Turning 112 134 at (4, 5) puts the right half on top, so
    // 134 becomes 133 at (4, 4) and 112 becomes 115 at (4, 5). Turning 113 125 lays the pair flat
    // in the lower half's row, 6, as 112 124.
    const CasMouvement cas[] = {
        {"left", 2, 4, 5, 112, 124, {}, G, 2, 3, 5, 112, 124},
        {"left blocked by the wall", 2, 1, 5, 112, 124, {}, G, 2, 1, 5, 112, 124},
        {"right blocked by the wall", 2, 7, 5, 112, 124, {}, D, 2, 7, 5, 112, 124},
        {"down", 2, 4, 5, 112, 124, {}, B, 2, 4, 6, 112, 124},
        {"vertical left needs both cells", 1, 4, 5, 113, 125, {{3, 6}}, G, 1, 4, 5, 113, 125},
        {"vertical right", 1, 4, 5, 113, 125, {}, D, 1, 5, 5, 113, 125},
        {"turn horizontal: right half goes above", 2, 4, 5, 112, 134, {}, H, 1, 4, 4, 133, 115},
        {"turn blocked above", 2, 4, 5, 112, 134, {{4, 4}}, H, 2, 4, 5, 112, 134},
        {"turn vertical to the right", 1, 4, 5, 113, 125, {}, H, 2, 4, 6, 112, 124},
        {"turn vertical to the left when right is taken",
         1,
         4,
         5,
         113,
         125,
         {{5, 6}},
         H,
         2,
         3,
         6,
         112,
         124},
        {"turn against the right wall", 1, 8, 5, 113, 125, {}, H, 2, 7, 6, 112, 124},
        {"turn against the right wall, left taken",
         1,
         8,
         5,
         113,
         125,
         {{7, 6}},
         H,
         1,
         8,
         5,
         113,
         125},
        {"turn in row 1 reaches the entry row", 2, 4, 1, 112, 134, {}, H, 1, 4, 0, 133, 115},
        {"smiley halves keep their digits", 2, 4, 5, -112, -134, {}, H, 1, 4, 4, -134, -112},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        b.Vider();
        Poser(b, c.type, c.x, c.y, c.c1, c.c2);
        // The code -111 appears in no pair of the table, so an obstacle can't be mistaken for a
        // half in the count below.
        for (auto [ox, oy] : c.obstacles) b.e.Case(ox, oy) = -111;
        b.moteur->Mouvement(c.sens);
        EXPECT_EQ(b.e.PieceCouranteType, c.type2);
        EXPECT_EQ(b.e.PieceCouranteX, c.x2);
        EXPECT_EQ(b.e.PieceCouranteY, c.y2);
        EXPECT_EQ(b.e.PieceCouranteCouleur1, c.c1b);
        EXPECT_EQ(b.e.PieceCouranteCouleur2, c.c2b);
        // The board holds the pair where it now stands and nothing where it left.
        EXPECT_EQ(b.e.Case(c.x2, c.y2), c.c1b);
        if (c.type2 == 2)
            EXPECT_EQ(b.e.Case(c.x2 + 1, c.y2), c.c2b);
        else
            EXPECT_EQ(b.e.Case(c.x2, c.y2 + 1), c.c2b);
        int moitiés = 0;
        // Exactly two matching cells on the whole board means that no copy of the pair was left at
        // the old place.
        for (int x = 1; x <= 8; ++x)
            for (int y = 0; y <= 19; ++y)
                moitiés += b.e.Case(x, y) == c.c1b || b.e.Case(x, y) == c.c2b;
        EXPECT_EQ(moitiés, 2);
        EXPECT_TRUE(b.ops.sons.empty());  // a move or a refusal makes no sound
    }
}

TEST(Mouvement, TheTurnInTheEntryRowIsRefused) {
    Banc b;
    b.Vider();
    // Vider leaves a pair waiting in row 0. Its right half would have to go to row -1, which does
    // not exist.
    b.moteur->Mouvement(Sens::Haut);  // a newborn horizontal pair at row 0
    EXPECT_EQ(b.e.PieceCouranteType, 2);
    EXPECT_EQ(b.e.PieceCouranteY, 0);
}

TEST(Mouvement, ALandingBringsTheNextPairAndStartsAMarkingPass) {
    Banc b;
    b.Vider();
    // Row 19 is the last one above the floor, so the next move down can't be made and becomes a
    // landing.
    Poser(b, 2, 2, 19, 112, 134);
    b.e.PieceSuivanteCouleur1 = 122;
    b.e.PieceSuivanteCouleur2 = 114;
    // The landing must bring back the level's own period, or the next pair would go on falling at
    // the speed of the drop.
    b.tmr.TmrJeu.setInterval(60);  // a fast drop in progress
    b.moteur->Mouvement(Sens::Bas);
    EXPECT_EQ(b.e.Case(2, 19), 112);  // landed halves keep their links
    EXPECT_EQ(b.e.Case(3, 19), 134);
    // The new current pair takes over the preview's codes and starts at column 4 of the entry row.
    EXPECT_EQ(b.e.PieceCouranteCouleur1, 122);
    EXPECT_EQ(b.e.PieceCouranteCouleur2, 114);
    EXPECT_EQ(b.e.PieceCouranteX, 4);
    EXPECT_EQ(b.e.PieceCouranteY, 0);
    EXPECT_EQ(b.tmr.TmrJeu.interval(), 650);
    // Calling front() on an empty vector is undefined, so the test stops here if no sound was
    // made.
    ASSERT_FALSE(b.ops.sons.empty());
    EXPECT_EQ(b.ops.sons.front(), Son::Pose);
    // The landing has already run the first pass of a new chain.
    EXPECT_EQ(b.e.CptEnchainement, 1);
    // The next preview is drawn in colours 1..3 with links 2 and 4.
    EXPECT_EQ(engine::Unite(b.e.PieceSuivanteCouleur1), 2);
    EXPECT_EQ(engine::Unite(b.e.PieceSuivanteCouleur2), 4);
}

TEST(TmrJeu, APairBornOverABlockedEntryLandsAtOnceAndTheGameIsLost) {
    Banc b;
    b.Vider();
    // The waiting pair covers columns 4 and 5 of row 0. One blocked cell below it is enough to
    // stop it, even with column 4 free.
    b.e.Case(5, 1) = -111;
    b.moteur->TmrJeuTimer();
    EXPECT_EQ(b.e.Perdu, 1);
    EXPECT_EQ(b.Compter(112), 0);  // the newborn pair never entered the board
    EXPECT_TRUE(b.tmr.TmrYoupiMdr.enabled());
    EXPECT_EQ(b.ops.sons, (std::vector<Son>{Son::Pose, Son::PartiePerdue}));
}

TEST(TmrJeu, ThePairFallsOneRowPerTickAndThePreviewChangesWhenItEntersRowOne) {
    Banc b;
    b.Vider();
    b.e.Pause = 0;
    b.tmr.TmrJeu.start();
    b.loop.advance(650);
    EXPECT_EQ(b.e.PieceCouranteY, 1);
    EXPECT_EQ(b.ops.incrementations, 1);
    // Three whole periods give exactly three more ticks, taking the pair from row 1 to row 4.
    b.loop.advance(650 * 3);
    EXPECT_EQ(b.e.PieceCouranteY, 4);
    EXPECT_EQ(b.ops.incrementations, 4);
    b.e.Perdu = 1;
    b.loop.advance(650 * 3);
    EXPECT_EQ(b.e.PieceCouranteY, 4);  // a lost game ignores its ticks
    EXPECT_EQ(b.ops.incrementations, 4);
}

TEST(Mouvement, ScrambledMovesTurnSomeCommandsIntoOthers) {
    // A fixed seed makes the counts below the same on every run.
    Banc b(7);
    std::map<Sens, int> vus;
    for (int i = 0; i < 2000; ++i) {
        // Each round starts again from an empty board with the option still running, so one draw
        // can't affect the next.
        b.Vider();
        b.e.OptionEnCours = engine::OptionIvresse;
        b.e.OptionTraitementDuree = 5;
        // In the middle of an empty board all four commands can succeed, and each leaves a
        // different trace.
        Poser(b, 2, 4, 5, 112, 124);
        b.moteur->Mouvement(Sens::Gauche);
        const int x = b.e.PieceCouranteX, y = b.e.PieceCouranteY, t = b.e.PieceCouranteType;
        // The command carried out is read from the result: a turn gives type 1, down gives row 6,
        // right gives column 5, and what is left over counts as the asked move to the left.
        vus[t == 1 ? Sens::Haut : y == 6 ? Sens::Bas : x == 5 ? Sens::Droite : Sens::Gauche]++;
    }
    // Each of the other three commands replaces the asked one about once in 20 calls.
    for (Sens s : {Sens::Droite, Sens::Bas, Sens::Haut}) {
        // About 2000 / 20 = 100 of each are expected, and the bounds leave room for chance.
        EXPECT_GT(vus[s], 50) << static_cast<char>(s);
        EXPECT_LT(vus[s], 160) << static_cast<char>(s);
    }
    // Three replacements of about 100 each leave some 1700 moves to the left.
    EXPECT_GT(vus[Sens::Gauche], 1600);
}

}  // namespace
