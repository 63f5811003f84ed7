// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the real sound output is heard: from play() to the sound read from
// the null sink's monitor, for a sound that starts from silence (the stream
// corked) and for one that cuts another off, with the silence left between
// the two; median, least and most over the rounds. The times include the
// recorder's own latency (10 ms asked): they are upper bounds.
//
//   son_latence FILE [ROUNDS]    FILE: the raw mono s16le 44100 Hz recording as it grows

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/sound_output.h"
#include "support/son_enregistrement.h"

namespace {

using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

// Looked at every millisecond: the figures are read to the millisecond.
bool Attendre(const std::function<bool()>& vu, Horloge::duration limite) {
    return son::Attendre(vu, limite, 1ms);
}

// The first sample from `debut` on louder than `seuil`.
std::optional<std::size_t> Premier(const std::vector<std::int16_t>& s, std::size_t debut,
                                   int seuil) {
    for (std::size_t i = debut; i < s.size(); ++i)
        if (std::abs(s[i]) > seuil) return i;
    return std::nullopt;
}

double Ms(std::size_t echantillons) {
    return 1000.0 * static_cast<double>(echantillons) / son::kTaux;
}
double Ms(Horloge::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void Afficher(const char* quoi, std::vector<double> v) {
    if (v.empty()) {
        std::printf("%-48s no figures\n", quoi);
        return;
    }
    std::sort(v.begin(), v.end());
    std::printf("%-48s median %5.1f ms   (min %.1f, max %.1f, %zu rounds)\n", quoi, v[v.size() / 2],
                v.front(), v.back(), v.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: son_latence FILE [ROUNDS]\n");
        return 2;
    }
    const int tours = argc > 2 ? std::atoi(argv[2]) : 15;
    son::Enregistrement rec(argv[1]);
    platform::SoundOutput sortie;
    // A quiet long sound and a loud short one: loudness tells them apart to the sample.
    const std::string a = son::Onde(440, 2000, 6000), b = son::Onde(880, 200, 16000);
    constexpr int kSeuilA = 3000, kSeuilB = 10000;
    sortie.setFormat(a);
    if (!rec.ouvert() || !Attendre([&] { return sortie.connected(); }, 30s)) {
        std::fprintf(stderr, "no sound server or no recording\n");
        return 1;
    }
    const auto& s = rec.echantillons();
    auto entendu = [&](std::size_t depuis, int seuil) {
        rec.Lire();
        return Premier(s, depuis, seuil).has_value();
    };
    // Silence for 100 ms at the end of the recording.
    auto silence = [&] {
        rec.Lire();
        const std::size_t n = son::kTaux / 10;
        return s.size() > n &&
               std::all_of(s.end() - n, s.end(), [](std::int16_t v) { return std::abs(v) < 100; });
    };
    // Until the stream is open nothing plays: a first sound, not measured.
    bool pret = false;
    for (int i = 0; i < 30 && !pret; ++i) {
        rec.Lire();
        const std::size_t n = s.size();
        sortie.play(b);
        pret = Attendre([&] { return entendu(n, kSeuilA); }, 1s);
    }
    if (!pret) {
        std::fprintf(stderr, "nothing heard\n");
        return 1;
    }

    // Plays `son` and adds how soon it was heard (louder than `seuil`) to
    // `temps`; the recording's length when it was played, none when it was
    // never heard.
    auto jouer = [&](const std::string& son, int seuil,
                     std::vector<double>& temps) -> std::optional<std::size_t> {
        rec.Lire();
        const std::size_t n = s.size();
        const auto t = Horloge::now();
        sortie.play(son);
        if (!Attendre([&] { return entendu(n, seuil); }, 10s)) return std::nullopt;
        temps.push_back(Ms(Horloge::now() - t));
        return n;
    };
    std::vector<double> depart, coupure, trou;
    for (int t = 0; t < tours; ++t) {
        if (!Attendre(silence, 10s)) break;
        if (!jouer(a, kSeuilA, depart)) break;
        // A plays for a while, then B cuts it off.
        std::this_thread::sleep_for(100ms);
        const auto n1 = jouer(b, kSeuilB, coupure);
        if (!n1) break;
        const std::size_t debutB = *Premier(s, *n1, kSeuilB);
        std::size_t finA = debutB;
        while (finA > *n1 && std::abs(s[finA - 1]) <= kSeuilA) --finA;
        // Less what a sine spends near zero anyway (a sixth of A's period).
        const double ecart = Ms(debutB - finA) - 1000.0 / (6 * 440);
        trou.push_back(std::max(0.0, ecart));
    }
    std::puts(
        "(aim: a sound is heard within 30 ms of being played, cut off or not; no silence between)");
    Afficher("sound: play to heard, from silence", depart);
    Afficher("sound: play to heard, cutting another off", coupure);
    Afficher("sound: silence between the cut sound and the next", trou);
    return depart.size() == static_cast<std::size_t>(tours) ? 0 : 1;
}
