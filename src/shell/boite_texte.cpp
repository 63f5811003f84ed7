// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/boite_texte.h"

#include "platform/core/touches.h"

namespace shell {
namespace vk = platform::vk;

// Anchor at 0 and caret at the end make the whole text the selection, so the next Taper replaces
// it. The prompt flag is cleared here too, which is why Proposer sets it only after this call.
void BoiteTexte::setTexte(std::string texte) {
    texte_ = std::move(texte);
    ancre_ = 0;
    curseur_ = static_cast<int>(texte_.size());
    proposition_ = false;
}

void BoiteTexte::Proposer(std::string invite) {
    setTexte(std::move(invite));
    proposition_ = true;
}

// Removes the half-open range debut..fin, which must lie within the text, and leaves caret and
// anchor together at debut. Even an empty range ends the prompt state.
void BoiteTexte::Effacer(int debut, int fin) {
    proposition_ = false;
    texte_.erase(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut));
    curseur_ = ancre_ = debut;
}

// Clamps to 0..size, so the arrow keys can ask for one step past either end. The prompt flag is
// left alone: moving the caret is not an edit.
void BoiteTexte::Placer(int position, bool etendre) {
    const int fin = static_cast<int>(texte_.size());
    curseur_ = position < 0 ? 0 : position > fin ? fin : position;
    if (!etendre) ancre_ = curseur_;
}

void BoiteTexte::Taper(std::string_view cp1252) {
    std::string garde;
    for (const char c : cp1252) {
        // Where char is signed, an accented letter such as 0xE9 would be -23 and fail the test
        // against 32.
        const auto o = static_cast<unsigned char>(c);
        if (o >= 32 && o != 127 && o != 255) garde += c;
    }
    // Input with nothing printable must leave before the erasures below, or a control character
    // would delete the selection.
    if (garde.empty()) return;
    // Arrows may have moved the caret off a prompt; typing still replaces it.
    if (proposition_) Effacer(0, static_cast<int>(texte_.size()));
    // With "ABCDE" and 2..4 selected, typing X erases "CD", inserts at 2 and gives "ABXE" with the
    // caret at 3.
    Effacer(DebutSelection(), FinSelection());
    texte_.insert(static_cast<std::size_t>(curseur_), garde);
    curseur_ = ancre_ = curseur_ + static_cast<int>(garde.size());
}

void BoiteTexte::Touche(int vk, bool shift, bool ctrl) {
    const bool selection = curseur_ != ancre_;
    if (proposition_ && (vk == vk::Backspace || vk == vk::Delete)) {
        Effacer(0, static_cast<int>(texte_.size()));
        return;
    }
    switch (vk) {
        case vk::Backspace:
            if (selection)
                Effacer(DebutSelection(), FinSelection());
            else if (curseur_ > 0)
                Effacer(curseur_ - 1, curseur_);
            break;
        case vk::Delete:
            if (selection)
                Effacer(DebutSelection(), FinSelection());
            else if (curseur_ < static_cast<int>(texte_.size()))
                Effacer(curseur_, curseur_ + 1);
            break;
        case vk::Left:
            // Without Shift, a selection collapses to its start first.
            Placer(selection && !shift ? DebutSelection() : curseur_ - 1, shift);
            break;
        case vk::Right:
            // With 1..4 selected, Right goes to 4, not 5; with Shift the anchor stays and only the
            // caret moves.
            Placer(selection && !shift ? FinSelection() : curseur_ + 1, shift);
            break;
        case vk::Home:
            Placer(0, shift);
            break;
        case vk::End:
            Placer(static_cast<int>(texte_.size()), shift);
            break;
        case 'A':
            if (ctrl) {
                ancre_ = 0;
                curseur_ = static_cast<int>(texte_.size());
            }
            break;
        default:
            break;
    }
}

}  // namespace shell
