#pragma once
// What the fuzz target and its seed maker share: a saved game restored into
// the engine and the options as the first level set-up does it, then played.

#include <string>
#include <string_view>

#include "options/options.h"
#include "store/crypter.h"
#include "store/sauvegarde.h"
#include "support/banc.h"

namespace fuzz {

// An input is the stored text (scrambled, or plain after a leading 'P'),
// then optionally a line break and one byte per move or wait.
struct Entree {
    std::string texte;
    std::string_view coups;
};

inline Entree Decouper(std::string_view brute) {
    Entree e;
    if (const auto nl = brute.rfind('\n'); nl != std::string_view::npos) {
        e.coups = brute.substr(nl + 1);
        brute = brute.substr(0, nl);
    }
    e.texte = !brute.empty() && brute.front() == 'P' ? std::string(brute.substr(1))
                                                      : store::Decrypter(brute);
    return e;
}

// The restoring branch of the level set-up on a bench whose board was just
// rebuilt; false when the reader refuses the text.
inline bool Restaurer(const std::string& texte, banc::Banc& b) {
    engine::EtatJeu lu = b.e;
    if (!store::LireChaineSauvegarde(texte, lu)) return false;
    b.e.Grille = lu.Grille;
    store::CopierChampsSauvegardes(lu, b.e);
    options::ReappliquerReglesOption(b.e);
    const bool bouche = b.e.Case(4, 1) != engine::CaseVide || b.e.Case(5, 1) != engine::CaseVide;
    if (bouche && b.e.PieceCouranteY == 0) b.e.Perdu = 1;
    b.e.IntervalleJeu = 650 - 15 * (b.e.Niveau / 3 - 1);
    if (b.e.IntervalleJeu < 1) b.e.IntervalleJeu = 1;
    return true;
}

// Resumes play and runs the moves: each byte a move ('G', 'D', 'B', 'H',
// asked only when the keyboard could ask it) or a wait of virtual time.
inline void Jouer(banc::Banc& b, std::string_view coups) {
    b.AvecOptions();
    b.tmr.TmrJeu.setInterval(b.e.IntervalleJeu);
    if (!b.e.Perdu) b.tmr.TmrJeu.start();
    static constexpr char kSens[] = {'G', 'D', 'B', 'H'};
    for (const char c : coups.substr(0, 200)) {
        const auto u = static_cast<unsigned char>(c);
        if ((u & 7) < 4) {
            if (b.tmr.TmrJeu.enabled() && b.e.PieceCouranteY >= 1) b.moteur.Mouvement(kSens[u & 3]);
        } else {
            b.loop.advance(1 + 40 * (u >> 3));
        }
    }
    b.loop.advance(5000);
}

}  // namespace fuzz
