// The calculator's keyboard: which virtual key code presses which calculator key.
// The keypad enters digits and operators; function keys and a few letters reach
// the scientific keys. Codes are the desktop-neutral virtual key codes (digits and
// letters are their ASCII upper-case codes, keypad 0 is 96, F1 is 112).
//
// The laptop map, for keyboards without a keypad, adds the characters typed on the
// main keys: the digits, the point and "+", "-", "*", "/". It reads the character a
// key-down types, not the key, because each layout puts them elsewhere ("+" is
// Shift+";" on a Japanese keyboard and Shift+"=" on a US one, "*" Shift+":" or
// Shift+"8"); Shift held for them must not press "=", so Shift alone presses nothing
// there. Everything else is the standard map, key for key.
#pragma once

#include "engine/keys.h"

#include <optional>
#include <span>
#include <string_view>

namespace poteden {

// The virtual key codes the map uses, by name.
namespace vk {
inline constexpr int Shift = 16, Escape = 27;
inline constexpr int Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111;
inline constexpr int F1 = 112;
constexpr int letter(char upper) { return upper; }
constexpr int numpad(int digit) { return Numpad0 + digit; }
constexpr int function(int n) { return F1 + n - 1; }
}  // namespace vk

struct KeyboardBinding {
    int virtualKey;
    CalcKey key;
};

// Every binding, in the order the key-table panel lists the keys' families.
std::span<const KeyboardBinding> keyboardMap();

// The calculator key that `virtualKey` presses, or nothing for a key outside the map.
std::optional<CalcKey> calcKeyForVirtualKey(int virtualKey);

// One key-down as the maps read it: its virtual key code and the character it types
// (0 for none, or for more than one).
struct KeyDown {
    int virtualKey = 0;
    char32_t typed = 0;
};

enum class KeyboardMap { Standard, Laptop };

// The calculator key that `key` presses in `map`, or nothing.
std::optional<CalcKey> calcKeyFor(const KeyDown& key, KeyboardMap map);

// The virtual key code of a key as the key-table panel names it ("F2", "Esc",
// "Shift", "R", ...), or nothing for a name the map does not use.
std::optional<int> virtualKeyOfName(std::string_view name);

}  // namespace poteden
