// SPDX-License-Identifier: GPL-3.0-or-later
// The keys and the pad's buttons as the player reads them, in seven
// languages: the help's words for the keys, the names on the pads for the
// buttons.

#include <utility>

#include "lang/cp1252.h"
#include "lang/langue.h"
#include "platform/core/touches.h"

namespace lang {
namespace {

using Noms = std::array<const char*, NbLangues>;

// fr, en, de, nl, es, pt, it. A key left out is named by its character.
const std::pair<int, Noms> kTouches[] = {
    {platform::vk::Left, {"Gauche", "Left", "Links", "Links", "Izquierda", "Esquerda", "Sinistra"}},
    {platform::vk::Right, {"Droite", "Right", "Rechts", "Rechts", "Derecha", "Direita", "Destra"}},
    {platform::vk::Up, {"Haut", "Up", "Hoch", "Omhoog", "Arriba", "Cima", "Su"}},
    {platform::vk::Down, {"Bas", "Down", "Runter", "Omlaag", "Abajo", "Baixo", "Giù"}},
    {platform::vk::Space,
     {"Espace", "Space", "Leertaste", "Spatie", "Espacio", "Espaço", "Spazio"}},
    {platform::vk::Enter, {"Entrée", "Enter", "Eingabe", "Enter", "Intro", "Enter", "Invio"}},
    {platform::vk::Escape, {"Echap", "Esc", "Esc", "Esc", "Esc", "Esc", "Esc"}},
    {platform::vk::Tab, {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"}},
    {platform::vk::Backspace,
     {"Retour arrière", "Backspace", "Rücktaste", "Backspace", "Retroceso", "Retrocesso",
      "Backspace"}},
    {platform::vk::PageUp,
     {"Page préc.", "Page Up", "Bild auf", "Page Up", "Re Pág", "Page Up", "Pag su"}},
    {platform::vk::PageDown,
     {"Page suiv.", "Page Down", "Bild ab", "Page Down", "Av Pág", "Page Down", "Pag giù"}},
    {platform::vk::End, {"Fin", "End", "Ende", "End", "Fin", "End", "Fine"}},
    {platform::vk::Home, {"Début", "Home", "Pos1", "Home", "Inicio", "Home", "Home"}},
    {platform::vk::Insert, {"Inser", "Insert", "Einfg", "Insert", "Insert", "Insert", "Ins"}},
    {platform::vk::Delete, {"Suppr", "Delete", "Entf", "Delete", "Supr", "Delete", "Canc"}},
    {platform::vk::Pause, {"Pause", "Pause", "Pause", "Pause", "Pausa", "Pause", "Pausa"}},
    {platform::vk::Clear, {"Effacer", "Clear", "Clear", "Clear", "Clear", "Clear", "Clear"}},
    {platform::vk::Shift, {"Maj", "Shift", "Umschalt", "Shift", "Mayús", "Shift", "Maiusc"}},
    {platform::vk::Control, {"Ctrl", "Ctrl", "Strg", "Ctrl", "Ctrl", "Ctrl", "Ctrl"}},
    {platform::vk::Alt, {"Alt", "Alt", "Alt", "Alt", "Alt", "Alt", "Alt"}},
    {platform::vk::Meta, {"Méta", "Meta", "Meta", "Meta", "Meta", "Meta", "Meta"}},
    {platform::vk::Menu, {"Menu", "Menu", "Menü", "Menu", "Menú", "Menu", "Menu"}},
    {platform::vk::PrintScreen,
     {"Impr. écran", "Print Screen", "Druck", "Print Screen", "Impr Pant", "Print Screen",
      "Stamp"}},
    {platform::vk::NumLock,
     {"Verr. num.", "Num Lock", "Num", "Num Lock", "Bloq Num", "Num Lock", "Bloc Num"}},
    {platform::vk::ScrollLock,
     {"Arrêt défil.", "Scroll Lock", "Rollen", "Scroll Lock", "Bloq Despl", "Scroll Lock",
      "Bloc Scorr"}},
    {platform::vk::CapsLock,
     {"Verr. maj.", "Caps Lock", "Feststell", "Caps Lock", "Bloq Mayús", "Caps Lock",
      "Bloc Maiusc"}},
    {platform::vk::Comma, {"Virgule", "Comma", "Komma", "Komma", "Coma", "Vírgula", "Virgola"}},
    {platform::vk::Semicolon, {";", ";", ";", ";", ";", ";", ";"}},
    {platform::vk::Equal, {"=", "=", "=", "=", "=", "=", "="}},
    {platform::vk::Minus, {"-", "-", "-", "-", "-", "-", "-"}},
    {platform::vk::Period, {".", ".", ".", ".", ".", ".", "."}},
    {platform::vk::Slash, {"/", "/", "/", "/", "/", "/", "/"}},
};

// The keypad, before its key's character ("Pavé 4", "Keypad *").
const Noms kPave = {"Pavé",      "Keypad",           "Ziffernblock",
                    "Numeriek",  "Teclado numérico", "Teclado numérico",
                    "Tastierino"};

// In the order of platform::PadButton. The letters and the shoulders' marks
// are printed on the pads; the rest are words.
const Noms kBoutons[platform::kPadButtons] = {
    {"A", "A", "A", "A", "A", "A", "A"},
    {"B", "B", "B", "B", "B", "B", "B"},
    {"X", "X", "X", "X", "X", "X", "X"},
    {"Y", "Y", "Y", "Y", "Y", "Y", "Y"},
    {"Back", "Back", "Back", "Back", "Back", "Back", "Back"},
    {"Guide", "Guide", "Guide", "Guide", "Guide", "Guide", "Guide"},
    {"Start", "Start", "Start", "Start", "Start", "Start", "Start"},
    {"Stick gauche", "Left stick", "Linker Stick", "Linker stick", "Stick izquierdo",
     "Analógico esquerdo", "Levetta sinistra"},
    {"Stick droit", "Right stick", "Rechter Stick", "Rechter stick", "Stick derecho",
     "Analógico direito", "Levetta destra"},
    {"LB", "LB", "LB", "LB", "LB", "LB", "LB"},
    {"RB", "RB", "RB", "RB", "RB", "RB", "RB"},
    {"Croix haut", "D-pad up", "Steuerkreuz hoch", "D-pad omhoog", "Cruceta arriba",
     "Direcional cima", "Croce su"},
    {"Croix bas", "D-pad down", "Steuerkreuz runter", "D-pad omlaag", "Cruceta abajo",
     "Direcional baixo", "Croce giù"},
    {"Croix gauche", "D-pad left", "Steuerkreuz links", "D-pad links", "Cruceta izquierda",
     "Direcional esquerda", "Croce sinistra"},
    {"Croix droite", "D-pad right", "Steuerkreuz rechts", "D-pad rechts", "Cruceta derecha",
     "Direcional direita", "Croce destra"},
};

}  // namespace

// Looks for the code in turn among the named keys, the keypad's operators and the keypad's digits,
// and leaves the rest to NomDeCode. The named texts are stored in UTF-8 and converted on the way
// out, so that TabLangue::ChangerToucheMenu can append the result to a line already in
// Windows-1252.
std::string NomTouche(int code, int langue) {
    // One index serves both kTouches and kPave, as their columns have the same order. An unknown
    // language such as 9 gives index 1, so Space is then named "Space" as in English.
    const std::size_t l = IndiceLangue(langue);
    // A plain search from the top: the table is short, and its rows can stand in any order as long
    // as a code appears once, since the first match wins. A key added here takes precedence over
    // the keypad rules and NomDeCode below.
    for (const auto& [c, noms] : kTouches)
        if (c == code) return Utf8VersCp1252(noms[l]);
    namespace vk = platform::vk;
    // The operators are listed one by one with their sign, so nothing depends on how their codes
    // follow each other, unlike the digits further down.
    static constexpr std::pair<int, char> kOperations[] = {
        {vk::NumMultiply, '*'}, {vk::NumAdd, '+'},    {vk::NumSubtract, '-'},
        {vk::NumDecimal, '.'},  {vk::NumDivide, '/'},
    };
    // Only the keypad's name needs converting: the space and the sign are ASCII, the same byte in
    // both encodings. NumMultiply in language 3 gives "Ziffernblock *".
    for (const auto& [c, signe] : kOperations)
        if (c == code) return Utf8VersCp1252(kPave[l]) + ' ' + signe;
    // This relies on the codes from Num0 to Num9 following one another in the order of the digits.
    // The distance from Num0 is added to '0': Num4 gives '0' + 4, the character '4', so language 2
    // reads "Keypad 4". The range test keeps the result within '0' to '9'.
    if (code >= vk::Num0 && code <= vk::Num9)
        return Utf8VersCp1252(kPave[l]) + ' ' + static_cast<char>('0' + code - vk::Num0);
    // F1 to F24, letters and digits: as they are printed, as NomDeCode writes them.
    return vk::NomDeCode(code);
}

// The button's value is its row in kBoutons, so a change in the order of platform::PadButton must
// be made in that table too, or buttons would take each other's names. The result is Windows-1252,
// as with NomTouche.
std::string NomBouton(platform::PadButton b, int langue) {
    const int i = static_cast<int>(b);
    // A value that stands for no button of the table gives an empty text. The test comes before
    // the cast to an unsigned index, which would turn a negative value into a huge one and read
    // outside the table.
    if (i < 0 || i >= platform::kPadButtons) return {};
    // The row is already checked and IndiceLangue keeps the column within the seven, so both
    // indices are in range here. Language 1 takes column 0, the French name.
    return Utf8VersCp1252(kBoutons[static_cast<std::size_t>(i)][IndiceLangue(langue)]);
}

}  // namespace lang
