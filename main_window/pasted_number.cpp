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

// A number that IsNumericText accepted and that holds no blank, written with its
// point moved by the exponent. Empty when its value reads as 0 although a digit
// other than 0 was given: the calculator would lose it.
std::string plainForm(const std::string& text)
{
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+')
        ++i;
    std::string digits;
    long long point = -1;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.')
            point = static_cast<long long>(digits.size());
        else
            digits += text[i];
    }
    if (point < 0)
        point = static_cast<long long>(digits.size());
    if (i < text.size()) {
        // The value lies within the double range, so the exponent is a small number
        // once the mantissa's zeros are counted; the cap only guards the sum.
        const std::string_view exponent = std::string_view(text).substr(i + 1);
        long long shift = 0;
        for (char c : exponent)
            if (isDigit(c))
                shift = std::min(shift * 10 + (c - '0'), 1000000LL);
        point += exponent[0] == '-' ? -shift : shift;
    }

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return "0";
    if (TextToNumber(text) == 0.0)
        return {};
    digits.erase(0, first);
    point -= static_cast<long long>(first);
    digits.erase(digits.find_last_not_of('0') + 1);

    const auto size = static_cast<long long>(digits.size());
    std::string plain;
    if (point <= 0)
        plain = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    else if (point >= size)
        plain = digits + std::string(static_cast<std::size_t>(point - size), '0');
    else
        plain = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    return negative ? "-" + plain : plain;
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
    if (text.empty() || !dropGroupCommas(text))
        return std::nullopt;
    // One number and nothing else: no blank may stand inside it either.
    if (std::any_of(text.begin(), text.end(), isSpace) || !IsNumericText(text))
        return std::nullopt;
    std::string plain = plainForm(text);
    if (plain.empty())
        return std::nullopt;
    return plain;
}

}  // namespace poteden
