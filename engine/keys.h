// The 42 calculator keys by KeyIndex: caption, class and the mark the formula line shows.
#pragma once

#include <string_view>

namespace poteden {

// 0-based index of a key in the main window's key array, 0 to 41.
using KeyIndex = int;
inline constexpr KeyIndex kKeyCount = 42;
inline constexpr KeyIndex kEqualsKey = 41;

enum class KeyClass { Entry, Arithmetic, Function, Reciprocal, Factorial, Constant, Memory, Multiple, Clear, Equals };

struct KeyInfo {
    std::string_view caption;  // also the operator text handed to Calculate
    KeyClass keyClass;
    std::string_view mark;     // what the formula line shows for an operator key
};

// Precondition: 0 <= key < kKeyCount.
const KeyInfo& keyInfo(KeyIndex key);

}  // namespace poteden
