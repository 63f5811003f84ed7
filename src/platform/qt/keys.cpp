// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/keys.h"

#include <Qt>

#include "platform/core/touches.h"

namespace platform {

// Maps one Qt key to one key code, keeping no state between calls. Keypad digits are picked out
// first, then the runs of letters, digits and function keys are shifted by arithmetic, and the
// switch takes the rest one by one. The keypad flag matters only for the digits and for the signs
// found on both parts of the keyboard; elsewhere both give the same code.
int virtualKeyFromQt(int k, bool keypad) {
    // The keypad digits keep their own codes (96..105) while Num Lock is on;
    // with Num Lock off Qt reports them as arrows and the like, as Windows does.
    if (keypad && k >= Qt::Key_0 && k <= Qt::Key_9) return vk::Num0 + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    // Keypad digits have already returned, so these are the main row's: Key_7 gives '7' (55),
    // where the keypad's gives 103.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    // Relies on both sides numbering F1 to F24 without a gap: Key_F5 gives 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vk::F1 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace:
            return vk::Backspace;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab; it is still the Tab key.
        case Qt::Key_Backtab:
            return vk::Tab;
        case Qt::Key_Clear:
            return vk::Clear;
        case Qt::Key_Return:
        // Key_Enter is the keypad's Enter, which shares code 13 with Return.
        case Qt::Key_Enter:
            return vk::Enter;
        case Qt::Key_Shift:
            return vk::Shift;
        case Qt::Key_Control:
            return vk::Control;
        case Qt::Key_Alt:
            return vk::Alt;
        case Qt::Key_Pause:
            return vk::Pause;
        case Qt::Key_CapsLock:
            return vk::CapsLock;
        case Qt::Key_Escape:
            return vk::Escape;
        case Qt::Key_Space:
            return vk::Space;
        case Qt::Key_PageUp:
            return vk::PageUp;
        case Qt::Key_PageDown:
            return vk::PageDown;
        case Qt::Key_End:
            return vk::End;
        case Qt::Key_Home:
            return vk::Home;
        case Qt::Key_Left:
            return vk::Left;
        case Qt::Key_Up:
            return vk::Up;
        case Qt::Key_Right:
            return vk::Right;
        case Qt::Key_Down:
            return vk::Down;
        case Qt::Key_Print:
            return vk::PrintScreen;
        case Qt::Key_Insert:
            return vk::Insert;
        case Qt::Key_Delete:
            return vk::Delete;
        case Qt::Key_Meta:
            return vk::Meta;
        case Qt::Key_Menu:
            return vk::Menu;
        case Qt::Key_Asterisk:
            // Off the keypad the asterisk has no code here, unlike the plus, which shares Equal's.
            return keypad ? vk::NumMultiply : 0;
        case Qt::Key_Plus:
            return keypad ? vk::NumAdd : vk::Equal;
        case Qt::Key_Minus:
            return keypad ? vk::NumSubtract : vk::Minus;
        case Qt::Key_Period:
            return keypad ? vk::NumDecimal : vk::Period;
        case Qt::Key_Slash:
            return keypad ? vk::NumDivide : vk::Slash;
        case Qt::Key_NumLock:
            return vk::NumLock;
        case Qt::Key_ScrollLock:
            return vk::ScrollLock;
        case Qt::Key_Comma:
            return vk::Comma;
        case Qt::Key_Semicolon:
            return vk::Semicolon;
        case Qt::Key_Equal:
            return vk::Equal;
        default:
            // 0 is the "no key" value, not the -1 that CodeDeNom gives for an unknown name.
            return 0;
    }
}

}  // namespace platform
