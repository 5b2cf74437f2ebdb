#include "engine/numeric_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace poteden {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The longest number at the start of a text, after leading blanks.
struct Scan {
    bool negative = false;
    std::string_view mantissa;  // digits with at most one point
    std::string_view exponent;  // optional sign and digits, without the E
    bool hasDigits = false;
    std::size_t end = 0;        // index just past the number
};

Scan scanNumber(std::string_view text)
{
    Scan s;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        s.negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    bool point = false;
    while (i < text.size() && (isDigit(text[i]) || (text[i] == '.' && !point))) {
        point = point || text[i] == '.';
        s.hasDigits = s.hasDigits || isDigit(text[i]);
        ++i;
    }
    s.mantissa = text.substr(start, i - start);
    s.end = i;
    if (s.hasDigits && i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t digits = j;
        while (j < text.size() && isDigit(text[j]))
            ++j;
        if (j > digits) {
            s.exponent = text.substr(i + 1, j - i - 1);
            s.end = j;
        }
    }
    return s;
}

// Decimal order of magnitude of a scanned number with a non-zero digit, used only
// to tell an overflow (infinity) from an underflow (zero) when the value leaves the
// double range.
bool overflowsUpward(const Scan& s)
{
    const std::size_t point = std::min(s.mantissa.find('.'), s.mantissa.size());
    long long index = 0, firstNonZero = -1;
    for (char c : s.mantissa) {
        if (c == '.')
            continue;
        if (c != '0' && firstNonZero < 0)
            firstNonZero = index;
        ++index;
    }
    const long long order = static_cast<long long>(point) - firstNonZero - 1;
    long long exponent = 0;
    for (char c : s.exponent)
        if (isDigit(c))
            exponent = std::min(exponent * 10 + (c - '0'), 1000000LL);
    if (!s.exponent.empty() && s.exponent[0] == '-')
        exponent = -exponent;
    return order + exponent > 0;
}

double valueOf(const Scan& s)
{
    if (!s.hasDigits)
        return 0.0;
    std::string literal(s.mantissa);
    if (!s.exponent.empty()) {
        literal += 'e';
        literal += s.exponent[0] == '+' ? s.exponent.substr(1) : s.exponent;
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Either too large or too small for a double; the mantissa's own size rarely
        // matters next to an exponent that overflows.
        const bool allZero =
            std::all_of(s.mantissa.begin(), s.mantissa.end(), [](char c) { return c == '0' || c == '.'; });
        value = (!allZero && overflowsUpward(s)) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    (void)ptr;
    return s.negative ? -value : value;
}

std::string uppercaseExponent(std::string text)
{
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

}  // namespace

double LeadingNumber(std::string_view text) { return valueOf(scanNumber(text)); }

bool IsNumericText(std::string_view text)
{
    const Scan s = scanNumber(text);
    if (!s.hasDigits)
        return false;
    std::size_t i = s.end;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i == text.size() && std::isfinite(valueOf(s));
}

double TextToNumber(std::string_view text)
{
    if (!IsNumericText(text))
        throw CalcFailure("not a number");
    return valueOf(scanNumber(text));
}

std::string NumberToText(double value)
{
    if (!std::isfinite(value))
        throw CalcFailure("value out of range");
    if (value == 0.0)
        return "0";
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    (void)ec;
    return uppercaseExponent(std::string(buf, end));
}

bool IsAnswerText(std::string_view text)
{
    // NumberToText keeps 15 significant digits, which a double carries through a
    // round trip unchanged, so the text it writes reads back to itself.
    return IsNumericText(text) && NumberToText(TextToNumber(text)) == text;
}

std::string WholeToText(std::int32_t value) { return std::to_string(value); }

std::int32_t RoundToWhole(double value, int bits)
{
    const double limit = bits == 16 ? 32768.0 : 2147483648.0;
    const double rounded = std::nearbyint(value);  // the default rounding mode sends halves to even
    if (!(rounded >= -limit && rounded < limit))
        throw CalcFailure("whole number out of range");
    return static_cast<std::int32_t>(rounded);
}

double WholePart(double value) { return std::floor(value); }

namespace {

std::string baseText(std::string_view text, int base)
{
    const auto n = static_cast<std::uint32_t>(RoundToWhole(TextToNumber(text), 32));
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n, base);
    (void)ec;
    std::string out(buf, end);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    return out;
}

}  // namespace

std::string HexText(std::string_view text) { return baseText(text, 16); }
std::string OctText(std::string_view text) { return baseText(text, 8); }

double FormatTenDecimals(double value)
{
    if (!std::isfinite(value))
        throw CalcFailure("value out of range");
    // Fixed notation of a double never needs more than 309 digits before the point.
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 10);
    (void)ec;
    return TextToNumber(std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

}  // namespace poteden
