// The five operation keys of the number utilities window, without the window.
//
// Each takes the typed text as it stands and returns the answer line's new text,
// or nothing when it refuses the text; the window then shows InputRefusal(). A text
// is refused when it is not a number (the empty text included), when its value is
// one the key rejects (0 or 1 for the prime key, 0 for the leap-year key), and when
// the whole number the key needs lies outside the signed 32-bit range.
//
// Fractions are rounded half to even first: 2.5 is 2 and 3.5 is 4.
#pragma once

#include "engine/notice.h"
#include "utilities/prime_search.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace poteden {

using SubAnswer = std::optional<std::string>;

// The context the answers and the refusal are marked in (engine/text_marks.h); the
// window looks an answer up there, where the digits of a conversion find nothing and
// stay as they are.
inline constexpr char kNumberTexts[] = "NumberAnswers";

// "正しい数字を入れてね" titled "入力エラー", the window's one message.
Notice InputRefusal();

// Base-2 digits of n, most significant first, without leading zeros: 6 gives "110",
// 0 gives "0". A negative n is written as its 32-bit two's complement (-1 gives 32
// ones), as the base-8 and base-16 keys write negatives.
std::string DecToBin(std::int32_t n);

// Divisible by 400, or by 4 and not by 100.
bool IsLeapYear(std::int32_t year);

SubAnswer BinaryAnswer(std::string_view text);
SubAnswer OctalAnswer(std::string_view text);
SubAnswer HexAnswer(std::string_view text);

// "これは素数だよ" or "これは素数じゃないよ": x is the typed value, and the key looks
// for a divisor of x rounded among 2 .. x/2 rounded. A negative x, and 1.4 (which
// rounds to 1), are answered as primes. `search` is there for the tests and the
// benchmark to put the full loop beside the square-root one.
SubAnswer PrimeAnswer(std::string_view text, DivisorSearch search = HasDivisorToSquareRoot);

// "その年はうるう年だぜ！" or "その年はうるう年じゃない！".
SubAnswer LeapYearAnswer(std::string_view text);

}  // namespace poteden
