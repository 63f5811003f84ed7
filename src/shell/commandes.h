// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's commands, as the menu's lines, the face's buttons and the record
// panel's links call them. The game carries them out; the parts that take
// the mouse call back through this.

namespace shell {

class Commandes {
public:
    virtual ~Commandes() = default;
    virtual void LienMenuNouveauJeuClick() = 0;
    virtual void LienMenuSonClick() = 0;
    virtual void LienMenuHallOfFameClick() = 0;
    virtual void LienMenuEnvoyerRecordClick() = 0;
    virtual void LienMenuPauseClick() = 0;
    virtual void LienMenuMenuClick() = 0;
    virtual void LienMenuReduireClick() = 0;
    virtual void LienMenuPanicClick() = 0;
    virtual void LienMenuQuitterClick() = 0;
    virtual void LienCreditsProgClick() = 0;
    virtual void LienCreditsDesignClick() = 0;
    virtual void LienCreditsSmiliesClick() = 0;
    // The record panel gave the game just lost its player's name (OK or send).
    virtual void RecordNomme() = 0;
    // A flag of the menu: the game speaks language `langue` from now on.
    virtual void ChoisirLangue(int langue) = 0;
};

}  // namespace shell
