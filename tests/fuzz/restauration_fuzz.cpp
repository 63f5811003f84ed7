// SPDX-License-Identifier: GPL-3.0-or-later
// The whole restore path: arbitrary stored text in the settings store, the
// program started on it (the restore of the first level set-up, or the error
// path), then resumed and played for a few seconds with the invariant checker
// after every event, closed, and started once more on what it wrote. An input
// is the stored text (scrambled, or plain after a leading 'P'), then
// optionally a line break and one byte per key or wait.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "debug/invariants.h"
#include "harnais.h"
#include "platform/core/headless_desktop.h"
#include "platform/core/touches.h"
#include "shell/jeu.h"
#include "store/bdr.h"
#include "store/stockage.h"
#include "support/programme.h"

namespace {

void Echec(const char* quoi, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", quoi, detail.c_str());
    __builtin_trap();
}

// One run of the program on the store, checked after every timer event.
struct Programme : banc::Programme {
    explicit Programme(platform::SettingsStore& bdr) : banc::Programme(bdr, 11) {}

    void Verifier(const char* quand) {
        if (loop.depth() > 0) return;
        const std::string faute = debug::VerifierInvariants(jeu->etat(), jeu->minuteries());
        if (!faute.empty()) Echec(quand, faute);
    }

    // Lets ms of virtual time pass, one timer event at a time, checking after each.
    void Avancer(platform::Ms ms) {
        const platform::Ms fin = loop.now() + ms;
        while (loop.now() < fin) {
            const platform::Ms du = std::min(scheduler.nextDue(), fin);
            loop.advance(std::max<platform::Ms>(du - loop.now(), 0) + (du == loop.now() ? 1 : 0));
            Verifier("during play");
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view brute(reinterpret_cast<const char*>(data), size);
    const fuzz::Entree entree = fuzz::Decouper(brute);
    platform::MemorySettingsStore bdr;
    const bool clair = !brute.empty() && brute.front() == 'P';
    const std::string stocke(
        clair ? store::Crypter(entree.texte)
              : std::string(brute.substr(0, brute.size() - entree.coups.size())));
    store::EcrireStringDansBdr(bdr, "Sauvegarde", stocke);

    {
        Programme p(bdr);
        if (p.fermeture) {
            // The error path: the damaged game erased, nothing written at exit.
            p.jeu->FormDestroy();
            if (store::LireStringDansBdr(bdr, "Sauvegarde") != "")
                Echec("error path", "the game was not erased");
            return 0;
        }
        p.Verifier("after the restore");
        // Resumed (any key starts a level from its banner, Enter closes the
        // menu), then keys and waits from the input.
        namespace vk = platform::vk;
        p.jeu->FormKeyDown(p.jeu->etat().MenuAffiche ? vk::Enter : vk::Space, {});
        static constexpr int kTouches[] = {vk::Left,  vk::Right, vk::Up, vk::Down,
                                           vk::Enter, vk::Space, vk::F3, vk::Escape};
        for (const char c : entree.coups.substr(0, 64)) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 128) {
                if (p.bureau.windowVisible())
                    p.jeu->FormKeyDown(kTouches[u & 7], {});
                else
                    p.jeu->commandes().TrayClicGauche();
                p.Verifier("after a key");
            } else {
                p.Avancer(1 + 20 * (u & 127));
            }
        }
        p.Avancer(3000);
        p.jeu->FormDestroy();
    }
    // What the program wrote, it restores.
    Programme suite(bdr);
    if (suite.fermeture)
        Echec("the game written at close was refused",
              store::Decrypter(store::LireStringDansBdr(bdr, "Sauvegarde")));
    suite.Verifier("after the second restore");
    return 0;
}
