// What a text pasted into the calculator enters: the number in it, read as
// leniently as people copy numbers, written as typing its characters on the
// calculator's keys would have entered it, or nothing when the text is not one
// number the calculator can hold.
//
//   pastedNumber("5.") == "5.";           // then 3 makes 5.3, as typed
//   pastedNumber("0.50") == "0.50";       // then 3 makes 0.503
//   pastedNumber(" 1e5\n") == "100000";   pastedNumber("+5") == "5"
//   pastedNumber("−12") == "-12";         // the minus sign of Japanese text
//
// The text arrives after Unicode compatibility normalisation (full-width digits
// and signs are already ASCII). Blanks and line breaks around the number are
// dropped and do not count, as are digit-group commas ("1,234,567") and a leading
// "+"; a sign may be written with a minus sign, a hyphen or a dash (U+2212, U+FF0D,
// U+2010 to U+2015) where a sign stands, before the number or its exponent. A comma
// elsewhere ("1,2"), words, two numbers, an empty text or one of more than 64
// characters give nothing.
//
// Everything else stays as typed: leading zeros, a leading or trailing point, the
// zeros at the end of a fraction. The keys have no sign: a negative number enters
// as a negative operand, "-" and then what typing its digits would enter, as a
// memory that holds it does. An exponent moves the point in the digits themselves,
// every one of them kept ("1.50e1" is 15.0, "1.5E-7" is 0.00000015); zeros before
// the first digit that counts go ("0.05e2" is 5). A number whose written-out form
// is longer than 64 characters ("5e277") gives nothing, like a longer text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace poteden {

inline constexpr std::size_t kMaxPastedCharacters = 64;

std::optional<std::string> pastedNumber(std::string_view utf8);

}  // namespace poteden
