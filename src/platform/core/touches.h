// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's key codes: the Windows virtual key codes the keyboard handler and
// the name box are written with, and that the Qt keys and the headless
// script's key names are translated to. A letter or a digit is its upper-case
// character ('A', '7').

#include <array>
#include <optional>
#include <string>

namespace platform::vk {

enum : int {
    Backspace = 8,
    Tab = 9,
    Clear = 12,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Pause = 19,
    CapsLock = 20,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    PrintScreen = 44,
    Insert = 45,
    Delete = 46,
    Meta = 91,
    Menu = 93,
    Num0 = 96,  // the keypad digits while Num Lock is on
    Num1 = 97,
    Num2 = 98,
    Num3 = 99,
    Num4 = 100,
    Num5 = 101,
    Num6 = 102,
    Num7 = 103,
    Num8 = 104,
    Num9 = 105,
    NumMultiply = 106,
    NumAdd = 107,
    NumSubtract = 109,
    NumDecimal = 110,
    NumDivide = 111,
    F1 = 112,  // F1 to F24 follow each other
    F2 = 113,
    F3 = 114,
    F4 = 115,
    F5 = 116,
    F6 = 117,
    F7 = 118,
    F8 = 119,
    F9 = 120,
    F10 = 121,
    F11 = 122,
    F12 = 123,
    NumLock = 144,
    ScrollLock = 145,
    Semicolon = 186,
    Equal = 187,  // also the main keyboard's plus
    Comma = 188,
    Minus = 189,
    Period = 190,
    Slash = 191,
};

// The code of a key name as scripts and the settings file write it ("Left",
// "Esc", "F6", "Num4", "A", "7", or a code in decimal); -1 when unknown.
int CodeDeNom(const std::string& nom);
// The name of a key code, which CodeDeNom reads back: a known name, else the
// code in decimal.
std::string NomDeCode(int code);

// One or two keys as the settings write them ("Left" or "Left,Num4"): their
// codes, 0 where there is none, the same key twice being one key; nullopt when
// it is not such a list (three keys, an unknown name, a code out of 1..255).
std::optional<std::array<int, 2>> CodesDeListe(const std::string& liste);
// The list CodesDeListe reads back; the zeros left out.
std::string ListeDeCodes(const std::array<int, 2>& codes);

}  // namespace platform::vk
