// SPDX-License-Identifier: GPL-3.0-or-later
// The two animations of the face: the smilies pull faces at random, and a
// mascot celebrates a lost game in the box under the well.

#include "shell/animations.h"

#include <array>

namespace shell {

namespace {

// How many faces change in one tick, by the number of smilies left.
int FacesParTick(int nbSmilies) {
    if (nbSmilies <= 0) return 0;
    if (nbSmilies >= 10) return 6;
    return nbSmilies / 2 + 1;  // 1 for one, 2 for two or three, ...
}

// How long each frame of a celebration phase stays, in milliseconds.
constexpr std::array<int, 11> DelaisYoupiApparition{50,  50,  50, 100, 75, 50,
                                                    100, 500, 50, 100, 500};
constexpr std::array<int, 12> DelaisYoupiJoie{50, 50,   50,   50,   50, 50,
                                              50, 1000, 1000, 1000, 50, 350};
constexpr std::array<int, 15> DelaisYoupiDisparition{500, 500, 50, 50, 50, 50, 50, 50,
                                                     50,  50,  50, 50, 50, 50, 50};
constexpr int NbImagesYoupiMdr = 42;
int DelaiYoupiMdr(int image) {
    if (image == 19) return 200;
    if (image == 25) return 500;
    return 100;
}

int NbImages(int phase) {
    switch (phase) {
        case 0:
            return static_cast<int>(DelaisYoupiApparition.size());
        case 1:
            return static_cast<int>(DelaisYoupiJoie.size());
        case 2:
            return NbImagesYoupiMdr;
        default:
            return static_cast<int>(DelaisYoupiDisparition.size());
    }
}

int Delai(int phase, int image) {
    const auto i = static_cast<std::size_t>(image - 1);
    switch (phase) {
        case 0:
            return DelaisYoupiApparition[i];
        case 1:
            return DelaisYoupiJoie[i];
        case 2:
            return DelaiYoupiMdr(image);
        default:
            return DelaisYoupiDisparition[i];
    }
}

}  // namespace

void Animations::TmrAnimTimer() {
    if (etat_.MenuAffiche || panneauRecord_.Visible()) return;
    int n = FacesParTick(etat_.NbSmilies);
    if (n == 0) return;
    for (int essai = 0; essai < 100 && n > 0; ++essai) {
        const int x = hasard_(8) + 1;
        const int y = hasard_(19) + 1;
        const int code = etat_.Case(x, y);
        if (code >= 0) continue;
        // Same colour, any face, maybe the same one again.
        operations_.AffSmilies(x, y, (code / 10) * 10 - (hasard_(9) + 1), true);
        --n;
    }
    // A next pair turned into smilies pulls faces too.
    if (etat_.PieceSuivanteCouleur1 < 0 && etat_.PieceSuivanteCouleur2 < 0) {
        etat_.PieceSuivanteCouleur1 =
            engine::CodeSmiley(engine::Couleur(etat_.PieceSuivanteCouleur1), hasard_(9) + 1);
        etat_.PieceSuivanteCouleur2 =
            engine::CodeSmiley(engine::Couleur(etat_.PieceSuivanteCouleur2), hasard_(9) + 1);
        operations_.AffPieceSuivante();
    }
}

// Phases: 0 appearance, 1 joy, 2 laughter, 3 vanishing, 4 waiting. A tick
// that changes the phase draws nothing, so a phase's last frame stays for two
// of its delays.
void Animations::TmrYoupiMdrTimer() {
    int& cpt = etat_.CptYoupiMdr;
    int& phase = etat_.CptYoupiMdrPhase;
    ++cpt;
    if (phase >= 0 && phase <= 3 && cpt <= NbImages(phase)) {
        vue_->AffYoupiMdr(phase, cpt);
        tmr_.TmrYoupiMdr.setInterval(Delai(phase, cpt));
        return;
    }
    switch (phase) {
        case 0:
            // Joy when the score reaches the record in points, laughter otherwise.
            phase = etat_.Score / 5 >= etat_.RecordScore / 5 ? 1 : 2;
            cpt = 0;
            break;
        case 1:
        case 2:
            // While the game stays lost, the same again with an even chance.
            if (!(etat_.Perdu && hasard_(2) == 1)) phase = 3;
            cpt = 0;
            break;
        case 3:
            tmr_.TmrYoupiMdr.setInterval(1000);
            phase = 4;
            cpt = 0;
            break;
        default:
            if (!etat_.Perdu) {
                tmr_.TmrYoupiMdr.stop();
                phase = 0;
                cpt = 0;
            } else if (hasard_(10) == 0) {
                phase = 0;  // one chance in ten a second that the mascot comes back
                cpt = 0;
            }
            break;
    }
}

}  // namespace shell
