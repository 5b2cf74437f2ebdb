/*
 * Holds the two key tables and their lookups: kMap pairs virtual key codes with calculator keys,
 * and kTyped pairs typed characters with keys for the laptop map. calcKeyFor tries kTyped first
 * when the laptop map is chosen, then falls back to calcKeyForVirtualKey, which scans kMap in a
 * straight line. virtualKeyOfName turns the key-table panel's names into the codes kMap holds. The
 * tables are constant, so no lookup keeps any state.
 */
#include "main_window/keyboard_map.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace poteden {

namespace {

using K = CalcKey;
using namespace vk;

// Scanned front to back by calcKeyForVirtualKey, so if a code were listed twice the earlier row
// would win; keyboardMap hands out the rows in this order.
constexpr std::array<KeyboardBinding, 37> kMap{{
    {Shift, K::Equals},
    {Escape, K::Clear},
    {letter('E'), K::E},
    {letter('F'), K::Factorial},
    {letter('G'), K::Reciprocal},
    {letter('P'), K::Pi},
    {letter('R'), K::SquareRoot},
    {letter('X'), K::MemoryX},
    {letter('Y'), K::MemoryY},
    {letter('Z'), K::MemoryZ},
    {numpad(0), K::Zero},
    {numpad(1), K::One},
    {numpad(2), K::Two},
    {numpad(3), K::Three},
    {numpad(4), K::Four},
    {numpad(5), K::Five},
    {numpad(6), K::Six},
    {numpad(7), K::Seven},
    {numpad(8), K::Eight},
    {numpad(9), K::Nine},
    {Multiply, K::Multiply},
    {Add, K::Add},
    {Subtract, K::Subtract},
    {Decimal, K::Point},
    {Divide, K::Divide},
    {function(1), K::IntegerDivide},
    {function(2), K::Sin},
    {function(3), K::ASin},
    {function(4), K::Sinh},
    {function(5), K::Mod},
    {function(6), K::Cos},
    {function(7), K::ACos},
    {function(8), K::Cosh},
    {function(9), K::Power},
    {function(10), K::Tan},
    {function(11), K::ATan},
    {function(12), K::Tanh},
}};

struct TypedBinding {
    char32_t typed;
    CalcKey key;
};

// What the laptop map adds, read before the standard map.
constexpr std::array<TypedBinding, 15> kTyped{{
    {U'0', K::Zero},
    {U'1', K::One},
    {U'2', K::Two},
    {U'3', K::Three},
    {U'4', K::Four},
    {U'5', K::Five},
    {U'6', K::Six},
    {U'7', K::Seven},
    {U'8', K::Eight},
    {U'9', K::Nine},
    {U'.', K::Point},
    {U'+', K::Add},
    {U'-', K::Subtract},
    {U'*', K::Multiply},
    {U'/', K::Divide},
}};

}  // namespace

std::span<const KeyboardBinding> keyboardMap() { return kMap; }

std::optional<CalcKey> calcKeyFor(const KeyDown& key, KeyboardMap map)
{
    if (map == KeyboardMap::Laptop) {
        const auto typed = std::find_if(kTyped.begin(), kTyped.end(),
                                        [&key](const TypedBinding& b) { return b.typed == key.typed; });
        if (typed != kTyped.end())
            return typed->key;
        // Shift with no single typed character stops here, so holding Shift to reach "+" or "*"
        // never presses Equals. Any other key falls through to the standard map, Escape included.
        if (key.virtualKey == Shift)
            return std::nullopt;
    }
    return calcKeyForVirtualKey(key.virtualKey);
}

std::optional<CalcKey> calcKeyForVirtualKey(int virtualKey)
{
    const auto it = std::find_if(kMap.begin(), kMap.end(),
                                 [virtualKey](const KeyboardBinding& b) { return b.virtualKey == virtualKey; });
    if (it == kMap.end())
        return std::nullopt;
    return it->key;
}

std::optional<int> virtualKeyOfName(std::string_view name)
{
    if (name == "Shift")
        return Shift;
    if (name == "Esc")
        return Escape;
    // Only upper-case A to Z count; "a" gives nothing.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return letter(name[0]);
    int n = 0;
    // "F" followed by a number that from_chars parses to the very end and that lies in 1 to 12.
    // "F5" gives function(5) = 116, while "F13", "F1x" and a lone "F" give nothing.
    if (name.size() >= 2 && name[0] == 'F' &&
        std::from_chars(name.data() + 1, name.data() + name.size(), n).ptr == name.data() + name.size() && n >= 1 &&
        n <= 12)
        return function(n);
    return std::nullopt;
}

}  // namespace poteden
