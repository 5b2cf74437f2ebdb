// Turns a Qt key event into the virtual key code the keyboard map speaks.
// The keypad is told apart from the main row by Qt's keypad modifier, so keypad 7
// is 103 while the 7 of the main row is 55. Keys without a code give 0.
#pragma once

#include "main_window/keyboard_map.h"

class QKeyEvent;

namespace poteden {

int virtualKeyCode(int qtKey, bool keypad);
int virtualKeyCode(const QKeyEvent& event);

// The key-down as the keyboard maps read it: its code and the one character it types.
KeyDown keyDownOf(const QKeyEvent& event);

}  // namespace poteden
