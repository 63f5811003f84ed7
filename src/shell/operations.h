// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the parts of the game (menu, pause, panic, record panel, mouse, the
// face's animations) ask of the game they belong to: drawing, sounds, the
// menu's waits, the pause, and whether the window shows and is active.

#include "engine/sons.h"

namespace shell {

class Operations {
public:
    virtual ~Operations() = default;

    // Drawing. AffSmilies stores the code into the board before anything else.
    virtual void AffSmilies(int x, int y, int code, bool redraw) = 0;
    virtual void AffPieceSuivante() = 0;
    virtual void AffMessage() = 0;

    // Waits at least ms milliseconds while events keep being dispatched.
    virtual void Delay(int ms) = 0;
    virtual void JouerSon(engine::Son son) = 0;

    // Pause state.
    virtual void PauseActivation(bool avecMenu) = 0;
    virtual void PauseDesactivation() = 0;

    // The window.
    virtual bool FenetreVisible() const = 0;
    virtual bool FenetreActive() const = 0;
    // The whole face painted again; the menu's pictures made again (the
    // language, the sound switch, the record or a key's name changed).
    virtual void FormPaint() = 0;
    virtual void ConstruireImagesMenu() = 0;
};

}  // namespace shell
