// Conversions between display text and numbers. Numbers are held and shown as
// text everywhere in poteden; every conversion goes through these functions.
//
// Accepted number forms: optional blanks, an optional sign, digits with at most
// one ".", an optional exponent (E or e, optional sign, digits), optional blanks.
// Everything is locale-independent: the decimal point is always ".".
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace poteden {

// A conversion or arithmetic that cannot be carried out. The calculator turns it
// into its "計算エラー" message; other callers decide for themselves.
class CalcFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Value of the longest leading number; never fails. "", ".", "-" give 0; "12." gives 12;
// "1.2.3" gives 1.2. A magnitude beyond the double range gives an infinity.
double LeadingNumber(std::string_view text);

// True when the whole text (blanks aside) is one number within the double range.
bool IsNumericText(std::string_view text);

// Value of a text that is wholly a number; throws CalcFailure otherwise.
double TextToNumber(std::string_view text);

// At most 15 significant digits, the %G rule: exponent form such as "1E+20" or
// "1.5E-07" outside 1E-4 .. 1E+15. Negative zero is written "0". Throws on a
// value that is not finite.
std::string NumberToText(double value);

// True when the text is a number written exactly as NumberToText writes it, the
// form of every answer the calculator shows: no blank, no "+", no leading zero, no
// exponent where the plain form is written ("1e5", "00012", " 5 " and "+5" are not).
bool IsAnswerText(std::string_view text);

std::string WholeToText(std::int32_t value);

// Nearest whole number, halves to the even neighbour. Throws CalcFailure when the
// value (after rounding) does not fit a signed whole number of `bits` (16 or 32).
std::int32_t RoundToWhole(double value, int bits = 32);

// Largest whole number not above the value.
double WholePart(double value);

// The number of a numeric text rounded to 32 bits, in upper-case hexadecimal or in
// octal, without prefix; negatives as their 32-bit two's complement. Throw on a text
// that is not numeric or out of range.
std::string HexText(std::string_view text);
std::string OctText(std::string_view text);

// The value written as "0.##########" (at most ten decimals) and read back:
// 0.49999999999999994 gives 0.5.
double FormatTenDecimals(double value);

}  // namespace poteden
