/*
 * Maps Qt key codes onto the virtual key codes the keyboard map speaks. It also builds a KeyDown
 * from a key event by pairing that code with the single character the event types.
 */
#include "main_window/virtual_key.h"

#include <QKeyEvent>

namespace poteden {

int virtualKeyCode(int qtKey, bool keypad)
{
    // Keypad keys are tried first. A keypad key outside these cases falls through to the main-row
    // mapping below, so keypad Home still gives 36.
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return 96 + (qtKey - Qt::Key_0);
        switch (qtKey) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        // Layouts with a decimal comma send a comma from the keypad's point key.
        case Qt::Key_Period:
        case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    // F1 to F24 run on from 112, so F12 is 123 and F24 is 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: return 0;
    }
}

int virtualKeyCode(const QKeyEvent& event)
{
    return virtualKeyCode(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

KeyDown keyDownOf(const QKeyEvent& event)
{
    const QList<uint> typed = event.text().toUcs4();
    // A text of two characters, or of none as for Shift alone, gives typed 0, so the laptop map
    // then reads only the code.
    return {virtualKeyCode(event), typed.size() == 1 ? char32_t(typed[0]) : char32_t(0)};
}

}  // namespace poteden
