// SPDX-License-Identifier: GPL-3.0-or-later
// Plays two sounds through the real sound output while the sink's monitor is
// recorded into FILE, and checks the recording: the first sound, A (440 Hz,
// 5 s), is cut off where the second, B (880 Hz, 250 ms), starts, and B plays
// whole. Each step waits for what the recording shows, with a generous limit;
// how soon a sound is heard is the sound benchmark's business.
//
//   son_essai FILE    FILE: the raw mono s16le 44100 Hz recording as it grows

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "platform/sound/sound_output.h"
#include "support/son_enregistrement.h"

namespace {

using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

// What the recording shows, looked at every 10 ms.
bool Attendre(const std::function<bool()>& vu, Horloge::duration limite) {
    return son::Attendre(vu, limite, 10ms);
}

int Echec(const char* quoi, const std::string& trace) {
    std::printf("%s\nFAIL: %s\n", son::Resume(trace).c_str(), quoi);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: son_essai FILE\n");
        return 2;
    }
    son::Enregistrement enregistrement(argv[1]);
    if (!enregistrement.ouvert()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    platform::SoundOutput sortie;
    const std::string a = son::Onde(440, 5000), b = son::Onde(880, 250);
    sortie.setFormat(a);
    if (!Attendre([&] { return sortie.connected(); }, 30s)) {
        std::puts("FAIL: no sound server");
        return 1;
    }
    // Only what plays from now on counts.
    enregistrement.Lire();
    const std::size_t debut = enregistrement.echantillons().size();
    auto trace = [&] {
        enregistrement.Lire();
        return enregistrement.Trace(debut);
    };

    // Until the stream is open a sound is not played: A is played again until
    // it is heard (played again, it starts again).
    const auto finA = Horloge::now() + 30s;
    bool aEntendu = false;
    while (!aEntendu && Horloge::now() < finA) {
        sortie.play(a);
        aEntendu = Attendre([&] { return trace().find('A') != std::string::npos; }, 1s);
    }
    if (!aEntendu) return Echec("A never heard", trace());

    // B while A plays; it is over once 200 ms of silence follow it.
    sortie.play(b);
    const bool bFini = Attendre(
        [&] {
            const std::string t = trace();
            return t.find('B') != std::string::npos && t.size() > 20 &&
                   t.find_first_not_of('.', t.size() - 20) == std::string::npos;
        },
        30s);
    const std::string t = trace();
    if (!bFini) return Echec("B never heard, or never ended", t);

    const auto premierA = t.find('A'), premierB = t.find('B'), dernierB = t.rfind('B');
    if (premierB < premierA) return Echec("B before A", t);
    // A is cut off: nothing of it once B starts, and far less than its 5 s.
    if (t.find('A', premierB) != std::string::npos)
        return Echec("A heard again after B started", t);
    if (std::count(t.begin(), t.end(), 'A') >= 450)
        return Echec("A played whole: B waited for it", t);
    // B plays whole: 250 ms, within a block or two either side (its edges
    // share a block with A or with silence).
    const auto longueurB = dernierB - premierB + 1;
    if (longueurB < 23 || longueurB > 27) return Echec("B not played whole", t);
    if (t.find_first_not_of('B', premierB + 1) < dernierB) return Echec("B broken up", t);
    std::printf("%s\nOK\n", son::Resume(t).c_str());
    return 0;
}
