#include "main_window/pasted_number.h"

#include "engine/numeric_text.h"

#include <algorithm>
#include <cctype>

namespace poteden {

namespace {

std::size_t characterCount(std::string_view utf8)
{
    // Every character has exactly one byte that is not a continuation byte.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Drops the commas of a whole part written in groups of three ("-1,234,567.5");
// false when a comma stands anywhere else.
bool dropGroupCommas(std::string& text)
{
    if (text.find(',') == std::string::npos)
        return true;
    const std::size_t start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    std::size_t end = start;
    while (end < text.size() && (isDigit(text[end]) || text[end] == ','))
        ++end;
    if (text.find(',', end) != std::string::npos)
        return false;
    const std::string whole = text.substr(start, end - start);
    const std::size_t first = whole.find(',');
    if (first == 0 || first > 3)
        return false;
    for (std::size_t i = first; i < whole.size(); i += 4) {
        if (whole[i] != ',' || i + 3 >= whole.size() || !isDigit(whole[i + 1]) || !isDigit(whole[i + 2]) ||
            !isDigit(whole[i + 3]))
            return false;
    }
    std::string digits;
    std::copy_if(whole.begin(), whole.end(), std::back_inserter(digits), [](char c) { return c != ','; });
    text.replace(start, end - start, digits);
    return true;
}

// The minus sign, the full-width hyphen-minus, the hyphens and the dashes that
// Japanese text writes for a minus, in UTF-8.
constexpr std::string_view kMinusSigns[] = {"\u2212", "\uFF0D", "\u2010", "\u2011",
                                            "\u2012", "\u2013", "\u2014", "\u2015"};

// A minus sign written otherwise at `at` becomes "-".
void plainMinusAt(std::string& text, std::size_t at)
{
    for (std::string_view sign : kMinusSigns) {
        if (text.compare(at, sign.size(), sign) == 0) {
            text.replace(at, sign.size(), "-");
            return;
        }
    }
}

// A number that IsNumericText accepted, with no blank and no "+", that has an
// exponent: written out with its point moved by the exponent, the digits as
// given, zeros before the first digit that counts dropped. Nothing when that is
// longer than a paste may be.
std::optional<std::string> writtenOut(const std::string& text)
{
    const bool negative = text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    std::string digits;
    long long point = -1;
    for (; text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.')
            point = static_cast<long long>(digits.size());
        else
            digits += text[i];
    }
    if (point < 0)
        point = static_cast<long long>(digits.size());
    // The cap only keeps the sum in range: any exponent near it is refused anyway.
    long long shift = 0;
    for (char c : std::string_view(text).substr(i + 1))
        if (isDigit(c))
            shift = std::min(shift * 10 + (c - '0'), 1000000LL);
    point += text[i + 1] == '-' ? -shift : shift;

    std::string out = negative ? "-" : "";
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return out + "0";
    const auto size = static_cast<long long>(digits.size());
    const auto counts = static_cast<long long>(first);
    const long long whole = point > counts ? point - counts : 1;
    const long long fraction = point < size ? size - point : 0;
    if (static_cast<long long>(out.size()) + whole + (fraction > 0 ? 1 + fraction : 0) >
        static_cast<long long>(kMaxPastedCharacters))
        return std::nullopt;

    if (point > counts) {
        out += digits.substr(first, static_cast<std::size_t>(std::min(point, size) - counts));
        out.append(static_cast<std::size_t>(std::max(point - size, 0LL)), '0');
    } else {
        out += '0';
    }
    if (fraction > 0) {
        out += '.';
        out.append(static_cast<std::size_t>(std::max(-point, 0LL)), '0');
        out += digits.substr(static_cast<std::size_t>(std::max(point, 0LL)));
    }
    return out;
}

}  // namespace

std::optional<std::string> pastedNumber(std::string_view utf8)
{
    std::size_t begin = 0;
    std::size_t end = utf8.size();
    while (begin < end && isSpace(utf8[begin]))
        ++begin;
    while (end > begin && isSpace(utf8[end - 1]))
        --end;
    std::string text(utf8.substr(begin, end - begin));
    if (characterCount(text) > kMaxPastedCharacters)
        return std::nullopt;
    plainMinusAt(text, 0);
    if (const std::size_t exponent = text.find_first_of("eE"); exponent != std::string::npos)
        plainMinusAt(text, exponent + 1);
    if (text.empty() || !dropGroupCommas(text))
        return std::nullopt;
    // One number and nothing else: no blank may stand inside it either.
    if (std::any_of(text.begin(), text.end(), isSpace) || !IsNumericText(text))
        return std::nullopt;
    if (text[0] == '+')
        text.erase(0, 1);
    if (text.find_first_of("eE") == std::string::npos)
        return text;
    return writtenOut(text);
}

}  // namespace poteden
