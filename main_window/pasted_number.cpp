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

}  // namespace

std::optional<std::string> pastedNumber(std::string_view utf8)
{
    if (characterCount(utf8) > kMaxPastedCharacters)
        return std::nullopt;
    std::size_t begin = 0;
    std::size_t end = utf8.size();
    while (begin < end && isSpace(utf8[begin]))
        ++begin;
    while (end > begin && isSpace(utf8[end - 1]))
        --end;
    std::string text(utf8.substr(begin, end - begin));
    if (text.empty() || !dropGroupCommas(text))
        return std::nullopt;
    // One number and nothing else: no blank may stand inside it either.
    if (std::any_of(text.begin(), text.end(), isSpace) || !IsNumericText(text))
        return std::nullopt;
    return text;
}

}  // namespace poteden
