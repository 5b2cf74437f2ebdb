// The calculator's keyboard: which virtual key code presses which calculator key.
// The keypad enters digits and operators; function keys and a few letters reach
// the scientific keys. Codes are the desktop-neutral virtual key codes (digits and
// letters are their ASCII upper-case codes, keypad 0 is 96, F1 is 112).
#pragma once

#include "engine/keys.h"

#include <optional>
#include <span>

namespace poteden {

struct KeyboardBinding {
    int virtualKey;
    KeyIndex key;
};

// Every binding, in the order the key-table panel lists the keys' families.
std::span<const KeyboardBinding> keyboardMap();

// The calculator key that `virtualKey` presses, or nothing for a key outside the map.
std::optional<KeyIndex> calcKeyForVirtualKey(int virtualKey);

}  // namespace poteden
