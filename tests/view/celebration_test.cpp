// SPDX-License-Identifier: GPL-3.0-or-later
// The mascot of a lost game: its frames and delays, and how one phase leads
// to the next.

#include <gtest/gtest.h>

#include "view/face_banc.h"

namespace {

// Puts the game in a chosen phase of the mascot's animation, then jumps the virtual clock from
// tick to tick and compares the face with the atlas frame due at that point. Demarrer has to come
// before Tick, since it starts the timer whose due time Tick reads. Phase 0 leads to 1 or 2 by
// score against record; once the game is no longer lost, 1 leads to 3, 4 and a stop, while a lost
// game can go from 4 back to 0.
struct Fete : FaceBanc {
    platform::Timer& tmr() { return jeu.minuteries().TmrYoupiMdr; }
    // Runs the clock to the celebration's next tick; returns the time it took.
    platform::Ms Tick() {
        // Taken before the clock moves, because the tick can set a new due time.
        const platform::Ms attente = tmr().due() - loop.now();
        loop.advance(attente);
        return attente;
    }
    QImage Boite() const { return Partie(face(), view::PbxYoupiMdr); }
    void Demarrer(int phase, bool perdu) {
        e().CptYoupiMdrPhase = phase;
        e().CptYoupiMdr = 0;
        e().Perdu = perdu;
        tmr().start();
    }
};

TEST(Celebration, AppearsThenRejoicesAtTheRecordOrLaughsBelowIt) {
    const int apparition[] = {50, 50, 50, 100, 75, 50, 100, 500, 50, 100, 500};
    const struct {
        int score, record, phase;
    } cas[] = {
        {50, 50, 1},  // the record equalled
        {54, 50, 1},  // the same points
        {49, 50, 2},
        {0, 0, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.score << " against " << c.record);
        Fete f;
        f.e().Score = c.score;
        f.e().RecordScore = c.record;
        f.Demarrer(0, true);
        EXPECT_EQ(f.Tick(), 1000);
        for (int i = 1; i <= 11; ++i) {
            if (i > 1) {
                // The wait belongs to the frame before: frame 9 comes apparition[7] = 500 after
                // frame 8. The last entry, the wait after frame 11, is covered by the literal 500
                // below the loop.
                EXPECT_EQ(f.Tick(), apparition[i - 2]);
            }
            ASSERT_EQ(f.Boite(), f.Entier().TabYoupiApparition[static_cast<std::size_t>(i)]) << i;
        }
        // The tick that changes the phase draws nothing: the last frame stays two delays.
        EXPECT_EQ(f.Tick(), 500);
        EXPECT_EQ(f.e().CptYoupiMdrPhase, c.phase);
        EXPECT_EQ(f.e().CptYoupiMdr, 0);
        EXPECT_EQ(f.Boite(), f.Entier().TabYoupiApparition[11]);
        EXPECT_EQ(f.Tick(), 500);
        EXPECT_EQ(f.Boite(), c.phase == 1 ? f.Entier().TabYoupiJoie[1] : f.Entier().TabYoupiMdr[1]);
    }
}

TEST(Celebration, VanishesAndStopsOnceTheGameIsNoLongerLost) {
    Fete f;
    f.Demarrer(1, false);
    for (int i = 1; i <= 12; ++i) f.Tick();
    EXPECT_EQ(f.Boite(), f.Entier().TabYoupiJoie[12]);
    f.Tick();
    EXPECT_EQ(f.e().CptYoupiMdrPhase, 3);
    for (int i = 1; i <= 15; ++i) f.Tick();
    EXPECT_EQ(f.Boite(), f.Entier().TabYoupiDisparition[15]);
    f.Tick();
    EXPECT_EQ(f.e().CptYoupiMdrPhase, 4);
    EXPECT_EQ(f.tmr().interval(), 1000);
    f.Tick();
    EXPECT_FALSE(f.tmr().enabled());
    EXPECT_EQ(f.e().CptYoupiMdrPhase, 0);
    EXPECT_EQ(f.e().CptYoupiMdr, 0);
    EXPECT_EQ(f.Boite(), f.Entier().TabYoupiDisparition[15]);
}

TEST(Celebration, ComesBackNowAndThenWhileTheGameStaysLost) {
    Fete f;
    f.Demarrer(4, true);
    f.tmr().setInterval(1000);
    int retours = 0, rires = 0;
    for (int tick = 0; tick < 2000; ++tick) {
        const int avant = f.e().CptYoupiMdrPhase;
        f.Tick();
        const int apres = f.e().CptYoupiMdrPhase;
        retours += avant == 4 && apres == 0;
        // Within phase 1 a counter back at 0 is the sign of a restart. The arrival from phase 0
        // also leaves 0, but there avant is 0, so it is not counted.
        rires += avant == 1 && apres == 1 && f.e().CptYoupiMdr == 0;  // joy again
        ASSERT_TRUE(f.tmr().enabled());
    }
    EXPECT_GE(retours, 3);
    EXPECT_GE(rires, 1);
}

}  // namespace
