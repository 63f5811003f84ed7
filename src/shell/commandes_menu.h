// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's commands as the menu's lines, the face's buttons, the record
// panel's links, the tray and the keys ask for them: a new game, the sound,
// the pause and the menu, the panic, the web and mail addresses, the
// languages, quitting.

#include <functional>
#include <string>

#include "shell/commandes.h"

namespace shell {

class Jeu;

class CommandesMenu final : public Commandes {
public:
    explicit CommandesMenu(Jeu& jeu) : jeu_(jeu) {}

    // A new game: confirm abandoning the running one, then choose the
    // starting level (nouveau_jeu.cpp).
    void LienMenuNouveauJeuClick() override;
    void LienMenuSonClick() override;
    void LienMenuHallOfFameClick() override;
    // The record by mail, to the records' address (the record panel's Send too).
    void LienMenuEnvoyerRecordClick() override;
    void LienMenuPauseClick() override;
    void LienMenuMenuClick() override;
    void LienMenuReduireClick() override;
    void LienMenuPanicClick() override;
    void LienMenuQuitterClick() override;
    void LienCreditsProgClick() override;
    void LienCreditsDesignClick() override;
    void LienCreditsSmiliesClick() override;
    void RecordNomme() override;
    void ChoisirLangue(int langue) override;

    // The tray: its left click brings the hidden game back, its right click
    // opens its menu, whose first line does the same.
    void TrayClicGauche();
    void TrayClicDroit();
    void LienMenuPanicEnleverClick() { TrayClicGauche(); }
    // The debug buttons: the next cheat caption; the state and the timers
    // in a message.
    void SpbDebugTricheClick();
    void SpbDebugTraceClick();

    // Asked when the program must close (the close button, the tray menu, ...).
    void setDemandeFermeture(std::function<void()> f) { demandeFermeture_ = std::move(f); }
    // Closes the program by its normal path (the close request above).
    void DemanderFermeture() {
        if (demandeFermeture_) demandeFermeture_();
    }

private:
    // Opens a web address or a mail request on the desktop; says so when it cannot.
    void OuvrirAdresse(const std::string& adresse);

    Jeu& jeu_;
    std::function<void()> demandeFermeture_;
};

}  // namespace shell
