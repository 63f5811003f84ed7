// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's operation table: every operation one subsystem calls in
// another. The engine and the options reach the rest of the program only
// through it; tests give them a recording fake.

#include <string>

#include "engine/etat.h"
#include "engine/sons.h"

namespace engine {

class Operations {
public:
    virtual ~Operations() = default;

    // Drawing. AffSmilies stores the code into the board before anything else.
    virtual void AffSmilies(int x, int y, int code, bool redraw) = 0;
    virtual void AffPieceSuivante() = 0;
    virtual void AffCptNiveau() = 0;
    virtual void AffCptScore() = 0;
    virtual void AffCptSmilies() = 0;
    virtual void AffMessage() = 0;
    virtual void AffOption(int k) = 0;
    virtual void AffJauge() = 0;

    // Waits at least ms milliseconds while events keep being dispatched.
    virtual void Delay(int ms) = 0;
    virtual void JouerSon(Son son) = 0;

    // Pause state.
    virtual void PauseActivation(bool avecMenu) = 0;
    virtual void PauseDesactivation() = 0;

    // Option cycle.
    virtual void IncrementerOption() = 0;
    virtual void InitOptions(int veille) = 0;
    virtual void DebuterOption() = 0;
    virtual void TerminerOption() = 0;

    // Saved game: fills the state from the store; false when nothing is stored.
    virtual bool RestaurerSauvegarde() = 0;

    // The window and its child controls.
    virtual bool FenetreVisible() const = 0;
    virtual bool FenetreActive() const = 0;
    virtual void AfficherBanniereNiveau(int niveau) = 0;  // LblMessage: level word and number
    virtual void OuvrirPanneauRecord() = 0;               // PnlRecord with EdtRecordNom
    virtual void ClignoterIconeNotification() = 0;        // tray blinking step
    // The game was just lost (its recording may be written).
    virtual void PartiePerdue() {}
};

// Every operation does nothing, except that AffSmilies stores the code.
class OperationsNeutres : public Operations {
public:
    explicit OperationsNeutres(EtatJeu& e) : etat_(e) {}
    void AffSmilies(int x, int y, int code, bool) override { etat_.Case(x, y) = code; }
    void AffPieceSuivante() override {}
    void AffCptNiveau() override {}
    void AffCptScore() override {}
    void AffCptSmilies() override {}
    void AffMessage() override {}
    void AffOption(int) override {}
    void AffJauge() override {}
    void Delay(int) override {}
    void JouerSon(Son) override {}
    void PauseActivation(bool) override {}
    void PauseDesactivation() override {}
    void IncrementerOption() override {}
    void InitOptions(int) override {}
    void DebuterOption() override {}
    void TerminerOption() override {}
    bool RestaurerSauvegarde() override { return false; }
    bool FenetreVisible() const override { return false; }
    bool FenetreActive() const override { return true; }
    void AfficherBanniereNiveau(int) override {}
    void OuvrirPanneauRecord() override {}
    void ClignoterIconeNotification() override {}

protected:
    EtatJeu& etat_;
};

}  // namespace engine
