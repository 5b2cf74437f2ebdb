// The 42 calculator keys. Each key has one name (CalcKey) used everywhere: by
// the engine, the window's key table, the keyboard map and the tests. Its
// KeyIndex, the 0-based position in the main window's key array, is the same
// number, so a key can still be pressed by index.
#pragma once

#include <optional>
#include <string_view>

namespace poteden {

// 0-based index of a key in the main window's key array, 0 to 41.
using KeyIndex = int;

// Named in the on-screen order, left to right and top to bottom within each block.
enum class CalcKey : KeyIndex {
    Seven, Eight, Nine, Divide,
    Four, Five, Six, Multiply,
    One, Two, Three, Subtract,
    Zero, Point, Clear, Add,
    SquareRoot, Reciprocal, Factorial, E,
    MemoryX, MemoryY, MemoryZ, Pi,
    IntegerDivide, Mod, Power,
    Sin, Cos, Tan,
    ASin, ACos, ATan,
    Sinh, Cosh, Tanh,
    Exp, Log, Ln,
    Lcm, Gcd, Equals,
};

inline constexpr KeyIndex kKeyCount = 42;

// The context the engine's texts are marked in (engine/text_marks.h): the words a key
// shows in place of a sign, and the boxes of its refusals.
inline constexpr char kEngineTexts[] = "CalcEngine";

constexpr KeyIndex indexOf(CalcKey key) { return static_cast<KeyIndex>(key); }
constexpr CalcKey keyAt(KeyIndex index) { return static_cast<CalcKey>(index); }

enum class KeyClass { Entry, Arithmetic, Function, Reciprocal, Factorial, Constant, Memory, Multiple, Clear, Equals };

struct KeyInfo {
    CalcKey key;
    std::string_view caption;  // what the key shows
    KeyClass keyClass;
    std::string_view mark;     // what the formula line shows for an operator key
};

const KeyInfo& keyInfo(CalcKey key);
// Precondition: 0 <= key < kKeyCount.
const KeyInfo& keyInfo(KeyIndex key);

// The key that shows `caption`, if any.
std::optional<CalcKey> keyWithCaption(std::string_view caption);

}  // namespace poteden
