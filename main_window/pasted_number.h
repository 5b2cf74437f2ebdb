// What a text pasted into the calculator enters: the number in it, read as
// leniently as people copy numbers, written as the calculator's keys would have
// typed it, or nothing when the text is not one number the calculator can hold.
//
//   pastedNumber(" 1e5\n") == "100000";   pastedNumber("+5") == "5"
//   pastedNumber(".5") == "0.5";          pastedNumber("5.") == "5"
//
// The text arrives after Unicode compatibility normalisation (full-width digits
// and signs are already ASCII). Blanks and line breaks around the number are
// dropped and do not count, as are digit-group commas ("1,234,567"); a comma
// elsewhere ("1,2"), words, two numbers, an empty text or one of more than 64
// characters give nothing. So does a value beyond the range of a double, or one
// so small that it would read as 0.
//
// The number comes out with no "+", no exponent, no leading zeros before its
// first digit and no zeros after the last digit of a fraction, so digits typed
// after it carry on a plain number: "1e5" then 2 is 1000002. The exponent moves
// the point in the text itself: every pasted digit is kept, however many there are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace poteden {

inline constexpr std::size_t kMaxPastedCharacters = 64;

std::optional<std::string> pastedNumber(std::string_view utf8);

}  // namespace poteden
