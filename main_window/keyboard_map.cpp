#include "main_window/keyboard_map.h"

#include <algorithm>
#include <array>

namespace poteden {

namespace {

// Indices follow the on-screen layout, not the digit: keypad 7 is the top-left key 0.
constexpr std::array<KeyboardBinding, 37> kMap{{
    {16, 41},   // Shift: "="
    {27, 14},   // Esc: "C"
    {69, 19},   // E: "e"
    {70, 18},   // F: "!"
    {71, 17},   // G: "1/X"
    {80, 23},   // P: "PI"
    {82, 16},   // R: "√"
    {88, 20},   // X
    {89, 21},   // Y
    {90, 22},   // Z
    {96, 12},   {97, 8},    {98, 9},    {99, 10},   {100, 4},
    {101, 5},   {102, 6},   {103, 0},   {104, 1},   {105, 2},
    {106, 7},   // keypad *: "×"
    {107, 15},  // keypad +
    {109, 11},  // keypad -
    {110, 13},  // keypad .
    {111, 3},   // keypad /
    {112, 24},  // F1: "\"
    {113, 27},  // F2: "Sin"
    {114, 30},  // F3: "ASin"
    {115, 33},  // F4: "Sinh"
    {116, 25},  // F5: "Mod"
    {117, 28},  // F6: "Cos"
    {118, 31},  // F7: "ACos"
    {119, 34},  // F8: "Cosh"
    {120, 26},  // F9: "^"
    {121, 29},  // F10: "Tan"
    {122, 32},  // F11: "ATan"
    {123, 35},  // F12: "Tanh"
}};

}  // namespace

std::span<const KeyboardBinding> keyboardMap() { return kMap; }

std::optional<KeyIndex> calcKeyForVirtualKey(int virtualKey)
{
    const auto it = std::find_if(kMap.begin(), kMap.end(),
                                 [virtualKey](const KeyboardBinding& b) { return b.virtualKey == virtualKey; });
    if (it == kMap.end())
        return std::nullopt;
    return it->key;
}

}  // namespace poteden
