// SPDX-License-Identifier: GPL-3.0-or-later
// The game's time on the real clock: a run whose timers come late by any
// amount, with inputs at any moment, waits inside handlers and a hold-up too
// long to make good, is played again on the virtual clock from its inputs and
// their times alone, event for event.

#include "platform/core/timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::Ms;

constexpr Ms kDebut = 1000;

// An input as a recording keeps it: its time, and what it was (a jump
// carries how far ahead).
struct Entree {
    Ms tick;
    int quoi;  // >= 0: an input; -1: a jump
    Ms saut = 0;
};

// A small game on a scheduler: three timers whose handlers change one
// another and wait, inputs that change them again, and a log of every event
// with the time it saw.
struct Jeu {
    explicit Jeu(platform::Scheduler& s) : s_(s) {}

    void Entrer(int quoi) {
        Noter("in" + std::to_string(quoi));
        if (quoi % 3 == 0) b_.setInterval(b_.interval() == 13 ? 11 : 13);
        if (quoi % 3 == 1) a_.setEnabled(!a_.enabled());
        if (quoi % 3 == 2) c_.start();
    }
    void Noter(const std::string& quoi) {
        journal.push_back(quoi + "@" + std::to_string(s_.now()));
    }

    platform::Scheduler& s_;
    std::vector<std::string> journal;
    int tirsB_ = 0;
    platform::Timer a_{s_, "a", 7, true, [this] { Noter("a"); }};
    platform::Timer c_{s_, "c", 5, false, [this] {
                           Noter("c");
                           c_.stop();
                       }};
    platform::Timer b_{s_, "b", 13, true, [this] {
                           Noter("b");
                           // Every third tick waits, as the game's handlers do; time and
                           // inputs go on inside.
                           if (++tirsB_ % 3 == 0) {
                               s_.delay(20);
                               Noter("b-waited");
                           }
                       }};
};

// The real run: a clock whose wake-ups come late by a random amount (and once
// by a long hold-up), inputs at random real times. Returns what a recording
// would keep.
std::vector<Entree> JouerEnTempsReel(unsigned graine, Ms duree, Ms retardMax, Ms arret,
                                     std::vector<std::string>& journal) {
    std::mt19937 hasard(graine);
    platform::Scheduler s;
    platform::Timeline temps(s, kDebut);
    Ms reel = kDebut;
    std::vector<Entree> enregistrees;
    s.setArrivalSource([&] { return temps.arrive(reel); });
    s.setJumpListener([&](Ms vers) { enregistrees.push_back({s.now(), -1, vers - s.now()}); });
    Jeu jeu(s);

    std::vector<Ms> arrivees;  // the inputs' real times
    for (Ms t = kDebut + 3; t < kDebut + duree; t += 1 + static_cast<Ms>(hasard() % 40))
        arrivees.push_back(t);
    std::size_t suivante = 0;
    int numero = 0;
    bool arrete = false;

    // Runs real time up to `jusqua`: inputs at their times, the clock's
    // wake-ups for the next timer late by up to retardMax.
    std::function<void(Ms)> avancer = [&](Ms jusqua) {
        while (reel < jusqua) {
            if (!arrete && arret > 0 && reel >= kDebut + duree / 2) {
                // Held up, as by a machine that slept: the inputs of that time
                // come all at once after it.
                reel += arret;
                arrete = true;
            }
            const Ms du = s.nextDue();
            Ms reveil = platform::kNever;
            if (du != platform::kNever && du <= temps.waitEnd())
                reveil = std::max(reel, du) + static_cast<Ms>(hasard() % (retardMax + 1));
            const Ms entree = suivante < arrivees.size() ? arrivees[suivante] : platform::kNever;
            const Ms prochain = std::min({reveil, entree, jusqua});
            reel = std::max(reel, prochain);
            // A wake-up and an input in the same millisecond come in either order.
            const bool reveilDabord = reveil == entree && hasard() % 2 == 0;
            if (prochain == entree && !reveilDabord && (entree < jusqua || reel > jusqua)) {
                ++suivante;
                const Ms tick = s.arrival();
                enregistrees.push_back({tick, numero});
                jeu.Entrer(numero++);
            } else if (prochain == reveil) {
                temps.fireDue(reel);
            }
        }
    };
    s.setDelayHandler([&](int ms) {
        const Ms fin = temps.beginWait(ms);
        avancer(std::max(reel, fin));
        temps.endWait();
    });
    avancer(kDebut + duree);
    // The recording ends where the game's time is, every timer due by then fired.
    temps.fireDue(reel);
    journal = jeu.journal;
    return enregistrees;
}

// The recording played on the virtual clock.
std::vector<std::string> Rejouer(const std::vector<Entree>& entrees, std::size_t evenements) {
    platform::Scheduler s;
    platform::VirtualLoop boucle(s, kDebut);
    Jeu jeu(s);
    struct Source : platform::InputSource {
        const std::vector<Entree>& e;
        std::size_t i = 0;
        Jeu& jeu;
        platform::Scheduler& s;
        platform::VirtualLoop& boucle;
        Source(const std::vector<Entree>& en, Jeu& j, platform::Scheduler& sc,
               platform::VirtualLoop& b)
            : e(en), jeu(j), s(sc), boucle(b) {}
        Ms nextInputTime() const override { return i < e.size() ? e[i].tick : platform::kNever; }
        void dispatchInput() override {
            const Entree& x = e[i++];
            if (x.quoi < 0)
                s.jump(boucle.now() + x.saut);
            else
                jeu.Entrer(x.quoi);
        }
    } source(entrees, jeu, s, boucle);
    boucle.setInput(&source);
    boucle.run(platform::kNever, [&] { return jeu.journal.size() >= evenements; });
    return jeu.journal;
}

struct Cas {
    unsigned graine;
    Ms retardMax;  // how late the real clock's wake-ups come, at most
    Ms arret;      // one hold-up of that much, or none
};

TEST(Timeline, ARealRunPlaysTheSameOnTheVirtualClock) {
    for (const Cas c : {Cas{1, 0, 0}, Cas{2, 3, 0}, Cas{3, 25, 0}, Cas{4, 60, 0}, Cas{5, 10, 5000},
                        Cas{6, 40, 1200}, Cas{7, 2, 900}, Cas{5, 5, 1500}}) {
        SCOPED_TRACE("seed " + std::to_string(c.graine) + ", late by up to " +
                     std::to_string(c.retardMax) + " ms, held up " + std::to_string(c.arret) +
                     " ms");
        std::vector<std::string> reel;
        const std::vector<Entree> entrees =
            JouerEnTempsReel(c.graine, 3000, c.retardMax, c.arret, reel);
        ASSERT_GT(reel.size(), 300u);
        const std::vector<std::string> rejoue = Rejouer(entrees, reel.size());
        EXPECT_EQ(rejoue, reel);
        // A hold-up longer than can be made good is a jump, noted once; a
        // shorter one is made good tick by tick.
        int sauts = 0;
        for (const Entree& e : entrees) sauts += e.quoi < 0;
        EXPECT_EQ(sauts, c.arret > platform::Timeline::kMaxHoldUp ? 1 : 0);
    }
}

TEST(Timeline, AnInputTakesItsPlaceBeforeTheTimersNotFiredYet) {
    platform::Scheduler s;
    platform::Timeline temps(s, kDebut);
    std::vector<Ms> tirs;
    platform::Timer t(s, "t", 10, true, [&] { tirs.push_back(s.now()); });
    // The real clock is at +35 but has fired nothing yet: the input comes
    // before the timer due at +10, which then fires at its own time.
    EXPECT_EQ(temps.arrive(kDebut + 35), kDebut + 10);
    temps.fireDue(kDebut + 35);
    EXPECT_EQ(tirs, (std::vector<Ms>{kDebut + 10, kDebut + 20, kDebut + 30}));
    EXPECT_EQ(temps.arrive(kDebut + 36), kDebut + 36);
    // Time never goes back.
    EXPECT_EQ(temps.arrive(kDebut + 2), kDebut + 36);
    // In the very millisecond a timer fired, an input comes after it: on the
    // virtual clock one at the same time would come first.
    temps.fireDue(kDebut + 40);
    EXPECT_EQ(temps.arrive(kDebut + 40), kDebut + 41);
}

}  // namespace
