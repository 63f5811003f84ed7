// SPDX-License-Identifier: GPL-3.0-or-later
// The nine sounds, synthesised: sine partials, filtered noise from a fixed
// seed, smooth envelopes that start and end at zero so nothing clicks.

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "artgen.h"

namespace artgen {

namespace {

constexpr double Pi2 = 2 * std::numbers::pi;
constexpr double F = FrequenceSon;

// Reproducible white noise in -1..1.
class Bruit {
public:
    double operator()() {
        etat_ = etat_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(etat_ >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t etat_ = 0x5EED;
};

// A state-variable filter; gives low-pass and band-pass outputs.
struct Filtre {
    double bas = 0, bande = 0;
    void operator()(double x, double frequence, double q) {
        const double f = 2 * std::sin(std::numbers::pi * std::min(frequence, F / 6) / F);
        bas += f * bande;
        const double haut = x - bas - bande / q;
        bande += f * haut;
    }
};

// An oscillator whose frequency may change every sample.
struct Oscillateur {
    double phase = 0;
    double operator()(double frequence) {
        phase += Pi2 * frequence / F;
        if (phase > Pi2) phase -= Pi2;
        return std::sin(phase);
    }
};

// Rises over `attaque` seconds, then decays with time constant `tau`.
double Enveloppe(double t, double attaque, double tau) {
    const double montee = t < attaque ? std::sin(t / attaque * std::numbers::pi / 2) : 1.0;
    return montee * std::exp(-std::max(0.0, t - attaque) / tau);
}

// Fills `duree` seconds with `echantillon`(t), then fades the last 8 ms to
// zero and scales the peak to `crete`.
std::vector<float> Synthese(double duree, double crete,
                            const std::function<double(double)>& echantillon) {
    const int n = static_cast<int>(duree * F);
    std::vector<double> s(n);
    for (int i = 0; i < n; ++i) s[i] = echantillon(i / F);
    const int fondu = static_cast<int>(0.008 * F);
    for (int i = 0; i < fondu && i < n; ++i) {
        const double k = std::sin(static_cast<double>(i) / fondu * std::numbers::pi / 2);
        s[n - 1 - i] *= k * k;
    }
    s[0] = 0;
    double max = 1e-9;
    for (double v : s) max = std::max(max, std::abs(v));
    std::vector<float> out(n);
    for (int i = 0; i < n; ++i) out[i] = static_cast<float>(s[i] / max * crete);
    return out;
}

double Note(int demiTons) {
    return 440.0 * std::pow(2.0, demiTons / 12.0);
}  // from A4

std::vector<float> Pose() {
    // A soft rubbery "tock" as a pair lands.
    Oscillateur o1, o2;
    Filtre f;
    Bruit bruit;
    return Synthese(0.14, 0.6, [&](double t) {
        const double h = 150 + 110 * std::exp(-t / 0.025);
        f(bruit(), 1800, 0.8);
        return Enveloppe(t, 0.002, 0.035) * (o1(h) + 0.35 * o2(2.02 * h)) +
               0.5 * Enveloppe(t, 0.001, 0.006) * f.bas;
    });
}

std::vector<float> Explosion() {
    Oscillateur boum;
    Filtre f1, f2;
    Bruit bruit;
    return Synthese(0.56, 0.8, [&](double t) {
        const double coupure = 200 + 3800 * std::exp(-t / 0.09);
        const double x = bruit();
        f1(x, coupure, 0.7);
        f2(f1.bas, coupure, 0.7);
        return Enveloppe(t, 0.003, 0.14) * f2.bas * 1.6 +
               Enveloppe(t, 0.004, 0.18) * boum(40 + 50 * std::exp(-t / 0.06)) * 0.9;
    });
}

std::vector<float> Suppression() {
    // Three bright rising bell notes: the line laughs and vanishes.
    Oscillateur o[6];
    const double notes[3] = {Note(19), Note(22), Note(27)};  // E6, G6, C7
    return Synthese(0.42, 0.6, [&](double t) {
        double v = 0;
        for (int k = 0; k < 3; ++k) {
            const double tk = t - 0.06 * k;
            if (tk < 0) continue;
            const double e = Enveloppe(tk, 0.003, 0.09);
            v += e * (o[2 * k](notes[k]) + 0.3 * o[2 * k + 1](notes[k] * 2.76));
        }
        return v;
    });
}

std::vector<float> Evenement() {
    // A little fanfare: C E G C, then the chord rings out.
    Oscillateur o[12], a, b;
    const int notes[4] = {3, 7, 10, 15};  // C5 E5 G5 C6
    return Synthese(1.05, 0.55, [&](double t) {
        double v = 0;
        for (int k = 0; k < 4; ++k) {
            const double debut = 0.11 * k;
            const double tk = t - debut;
            if (tk < 0) continue;
            const double tenue = k == 3 ? 0.45 : 0.12;
            const double e = Enveloppe(tk, 0.006, tenue) * (k == 3 ? 1.2 : 1.0);
            const double h = Note(notes[k]);
            // A soft square: the first odd harmonics.
            v += e * (o[3 * k](h) + o[3 * k + 1](3 * h) / 5 + o[3 * k + 2](5 * h) / 12);
        }
        // The chord under the last note.
        if (t > 0.33) {
            const double e = Enveloppe(t - 0.33, 0.01, 0.3) * 0.5;
            v += e * (a(Note(7)) + b(Note(10)));
        }
        return v;
    });
}

std::vector<float> MenuClic() {
    Oscillateur o;
    return Synthese(0.03, 0.35, [&](double t) { return Enveloppe(t, 0.0008, 0.005) * o(1900); });
}

std::vector<float> MenuPorte() {
    // The blind rolls: a breath of noise that rises in pitch, and a soft stop.
    Filtre f;
    Bruit bruit;
    Oscillateur o;
    return Synthese(0.36, 0.55, [&](double t) {
        const double centre = 500 + 2200 * (t / 0.36);
        f(bruit(), centre, 3.0);
        const double souffle = std::sin(std::numbers::pi * std::min(1.0, t / 0.32));
        const double arret = t > 0.28 ? Enveloppe(t - 0.28, 0.002, 0.02) * o(180) : 0.0;
        return souffle * souffle * f.bande * 1.4 + arret * 0.6;
    });
}

std::vector<float> OptionSelection() {
    Oscillateur o1, o2;
    return Synthese(0.06, 0.45, [&](double t) {
        return Enveloppe(t, 0.002, 0.018) * (o1(Note(19)) + 0.25 * o2(Note(31)));
    });
}

std::vector<float> OptionClignotement() {
    // Two quick tones, the first faded out before the second starts.
    Oscillateur o1, o2;
    return Synthese(0.13, 0.45, [&](double t) {
        const double fin = std::cos(std::min(1.0, t / 0.06) * std::numbers::pi / 2);
        const double premier = Enveloppe(t, 0.003, 0.04) * fin * o1(Note(10));
        const double second = t < 0.06 ? 0.0 : Enveloppe(t - 0.06, 0.003, 0.03) * o2(Note(15));
        return premier + second;
    });
}

std::vector<float> OptionDeclenchement() {
    // A power-up: a warbling sweep upwards with a sparkle on top.
    Oscillateur o1, o2, vibrato, eclat;
    return Synthese(0.46, 0.55, [&](double t) {
        const double h = 300 * std::pow(4.0, t / 0.4) * (1 + 0.03 * vibrato(18));
        const double e = std::sin(std::numbers::pi * std::min(1.0, t / 0.46));
        const double scintille = t > 0.3 ? Enveloppe(t - 0.3, 0.002, 0.04) * eclat(Note(34)) : 0.0;
        return e * (o1(h) + 0.3 * o2(2 * h)) + 0.4 * scintille;
    });
}

}  // namespace

std::vector<float> Son(const QString& nom) {
    if (nom == QLatin1String("Pose")) return Pose();
    if (nom == QLatin1String("Explosion")) return Explosion();
    if (nom == QLatin1String("Suppression")) return Suppression();
    if (nom == QLatin1String("Evenement")) return Evenement();
    if (nom == QLatin1String("MenuClic")) return MenuClic();
    if (nom == QLatin1String("MenuPorte")) return MenuPorte();
    if (nom == QLatin1String("OptionSelection")) return OptionSelection();
    if (nom == QLatin1String("OptionClignotement")) return OptionClignotement();
    return OptionDeclenchement();
}

}  // namespace artgen
