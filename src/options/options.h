#pragma once
// The option cycle (idle wait, draw, announcement, running time, end
// announcement) and the start and end effects of the fifteen options.

#include <string>

#include "engine/etat.h"
#include "engine/minuteries.h"
#include "engine/moteur.h"
#include "engine/operations.h"
#include "platform/core/random.h"

namespace options {

class Options {
public:
    // legendeTriche: the caption of the cheat button, "0" or the favoured option.
    Options(engine::EtatJeu& etat, engine::Operations& ops, engine::Moteur& moteur,
            engine::Minuteries& tmr, platform::Random& hasard, const std::string& legendeTriche)
        : e_(etat), ops_(ops), moteur_(moteur), tmr_(tmr), hasard_(hasard), triche_(legendeTriche) {}

    void InitOptions(int veille);
    void IncrementerOption();
    void DebuterOption();
    void TerminerOption();

private:
    void Tirage();
    int OptionsEnJeu() const;
    int OptionFavorisee() const;

    engine::EtatJeu& e_;
    engine::Operations& ops_;
    engine::Moteur& moteur_;
    engine::Minuteries& tmr_;
    platform::Random& hasard_;
    const std::string& triche_;
};

}  // namespace options
