// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop as a recorded game gets it: five services, of which only the
// dialogs and the system are noted for the replay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/headless_desktop.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "replay/enregistrement.h"

namespace {

// A sound output that keeps what it was asked to play: a fake of one service.
struct SonsNotes final : platform::SoundServices {
    void playSound(int code) override { joues.push_back(code); }
    std::vector<int> joues;
};

TEST(BureauEnregistre, NotesTheDialogsAndTheStoreAndLeavesTheWindowTrayAndSound) {
    platform::Scheduler scheduler;
    platform::VirtualLoop loop(scheduler);
    platform::Random hasard(1);
    platform::HeadlessDesktop bureau;
    bureau.setModalWait(
        [&](const std::function<bool()>&) { bureau.answer(platform::ModalResult::Cancel); });
    (void)bureau.settingsStore().write("Jeu", "Nom", "valeur");
    replay::Enregistreur enreg(scheduler, hasard);
    enreg.Demarrer("", 1036, false);
    replay::BureauEnregistre enregistre(bureau, enreg);
    platform::DesktopServices& d = enregistre.bureau();

    EXPECT_EQ(d.messageBox("Bonjour"), platform::ModalResult::Cancel);
    EXPECT_EQ(d.settingsStore().read("Jeu", "Nom"), "valeur");
    d.showWindow(true);
    d.trayAdd("Bouncelot3", 1);
    d.playSound(7);

    ASSERT_EQ(enreg.fichier().entrees.size(), 1u);  // the answer, and nothing of the rest
    EXPECT_EQ(enreg.fichier().entrees[0].sorte, replay::Entree::Sorte::Reponse);
    EXPECT_EQ(enreg.fichier().entrees[0].a, static_cast<int>(platform::ModalResult::Cancel));
    ASSERT_EQ(enreg.fichier().stockees.size(), 1u);  // the value read, for the replay's store
    EXPECT_EQ(bureau.takeEvents(), (std::vector<std::string>{"message Bonjour", "window show",
                                                             "tray add 1 Bouncelot3", "sound 7"}));

    // Any one service can come from elsewhere: here the sound.
    SonsNotes sons;
    platform::DesktopFromParts compose(bureau, bureau, bureau, sons, bureau);
    compose.playSound(3);
    compose.showWindow(false);
    EXPECT_EQ(sons.joues, std::vector<int>{3});
    EXPECT_EQ(bureau.takeEvents(), std::vector<std::string>{"window hide"});
}

}  // namespace
