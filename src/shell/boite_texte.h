// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line edit box without pixels: its text (Windows-1252), the caret and
// the selection, and the keys a player expects of such a box.

#include <string>
#include <string_view>

namespace shell {

class BoiteTexte {
public:
    const std::string& Texte() const { return texte_; }
    // New text, all of it selected, as when the box takes the focus.
    void setTexte(std::string texte);
    // A prompt in place of the text, selected: until it is edited, typing
    // replaces all of it wherever the caret is, and Backspace or Delete clear it.
    void Proposer(std::string invite);

    // Caret position (0..size) and the other end of the selection; equal when
    // nothing is selected.
    int Curseur() const { return curseur_; }
    int Ancre() const { return ancre_; }
    int DebutSelection() const { return curseur_ < ancre_ ? curseur_ : ancre_; }
    int FinSelection() const { return curseur_ < ancre_ ? ancre_ : curseur_; }

    // Types text at the caret, over the selection. Characters the saved game
    // and the mail cannot carry (codes below 32, 127 and 255) are left out.
    void Taper(std::string_view cp1252);
    // Backspace, Delete, Left, Right, Home, End (Shift extends the selection)
    // and Ctrl+A (select all), by Windows virtual key code; other keys do nothing.
    void Touche(int vk, bool shift, bool ctrl);

private:
    void Effacer(int debut, int fin);
    void Placer(int position, bool etendre);

    std::string texte_;
    int curseur_ = 0;
    int ancre_ = 0;
    bool proposition_ = false;
};

}  // namespace shell
