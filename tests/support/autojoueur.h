// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A simple player for whole-game tests and the speed benchmark: for each new
// pair it tries every column and orientation on a copy of the board and plays
// the one that lines up most cells of one colour, preferring smilies.

#include <algorithm>
#include <array>

#include "engine/etat.h"
#include "platform/core/touches.h"
#include "shell/jeu.h"

namespace banc {

class AutoJoueur {
public:
    explicit AutoJoueur(shell::Jeu& jeu) : jeu_(jeu) {}

    // Called often; plays the current pair once it stands in row 2, where a
    // turn does not lift it into the entry row that the keys cannot reach.
    void Jouer() {
        engine::EtatJeu& e = jeu_.etat();
        if (e.PieceCouranteY < 2) joue_ = false;
        if (joue_ || e.Pause || e.Perdu || !jeu_.minuteries().TmrJeu.enabled()) return;
        if (e.PieceCouranteY != 2 || e.PieceCouranteType != 2) return;
        joue_ = true;
        const auto [tours, x] = MeilleurCoup(e);
        for (int i = 0; i < tours; ++i) jeu_.FormKeyDown(platform::vk::Up, {});
        for (int i = 0; i < 8 && e.PieceCouranteX > x; ++i)
            jeu_.FormKeyDown(platform::vk::Left, {});
        for (int i = 0; i < 8 && e.PieceCouranteX < x; ++i)
            jeu_.FormKeyDown(platform::vk::Right, {});
        jeu_.FormKeyDown(platform::vk::Down, {});
    }

    // The turns and the column of the best place for the current pair, which
    // stands flat in row 2: (turns of the Up key, column of its first half).
    static std::pair<int, int> MeilleurCoup(const engine::EtatJeu& e) {
        std::pair<int, int> meilleur{0, 4};
        int valeur = -2000000;
        for (int tours = 0; tours < 4; ++tours)
            for (int x = 1; x <= 8; ++x) {
                const int v = Evaluer(e, tours, x);
                if (v > valeur) {
                    valeur = v;
                    meilleur = {tours, x};
                }
            }
        return meilleur;
    }

private:
    // Cells of one colour lined up through (x, y), in the best of four directions.
    static int Ligne(const engine::EtatJeu& e, int x, int y, int& smilies) {
        const int couleur = engine::Dizaine(e.Case(x, y));
        int meilleur = 0;
        for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
            int n = 1, s = e.Case(x, y) < 0;
            for (int sens : {1, -1})
                for (int k = 1;; ++k) {
                    const int cx = x + sens * k * dx, cy = y + sens * k * dy;
                    if (cx < 1 || cx > 8 || cy < 0 || cy > 19) break;
                    const int c = e.Case(cx, cy);
                    if (c >= 978 || engine::Dizaine(c) != couleur) break;
                    ++n;
                    s += c < 0;
                }
            if (n > meilleur) {
                meilleur = n;
                smilies = s;
            }
        }
        return meilleur;
    }

    // Lands a pair (first half at x, orientation by turns) on a copy; returns its value.
    static int Evaluer(engine::EtatJeu e, int tours, int x) {
        e.Case(e.PieceCouranteX, e.PieceCouranteY) = engine::CaseVide;  // the pair leaves its place
        e.Case(e.PieceCouranteX + 1, e.PieceCouranteY) = engine::CaseVide;
        const int a = e.PieceCouranteCouleur1;
        const int b = e.PieceCouranteCouleur2;
        // Cells of the two halves relative to the first one, after the turns.
        const bool vertical = tours % 2 == 1;
        const int haut = tours == 1 ? b : a, bas = tours == 1 ? a : b;
        const int gauche = tours == 2 ? b : a, droite = tours == 2 ? a : b;
        const int x2 = vertical ? x : x + 1;
        if (x < 1 || x2 > 8) return -1000000;
        int y = 2;
        auto libre = [&](int cx, int cy) { return e.Case(cx, cy) == engine::CaseVide; };
        if (vertical) {
            if (!libre(x, 1) || !libre(x, 2)) return -1000000;
            while (libre(x, y + 2)) ++y;
            e.Case(x, y) = haut;
            e.Case(x, y + 1) = bas;
        } else {
            if (!libre(x, 2) || !libre(x2, 2)) return -1000000;
            while (libre(x, y + 1) && libre(x2, y + 1)) ++y;
            e.Case(x, y) = gauche;
            e.Case(x2, y) = droite;
        }
        int valeur = 0;
        for (auto [cx, cy] : {std::pair{x, y}, vertical ? std::pair{x, y + 1} : std::pair{x2, y}}) {
            int smilies = 0;
            const int n = Ligne(e, cx, cy, smilies);
            valeur += n >= 4 ? 100 + 40 * smilies : n * n * 3 + smilies * 4;
        }
        return valeur + 2 * y;  // lower is safer
    }

    shell::Jeu& jeu_;
    bool joue_ = false;
};

}  // namespace banc
