#include "widgets/middle_cut.h"

#include <algorithm>

namespace poteden {

namespace {

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The characters after the leading number's point: the sign, the digits and the
// point. 0 when the text does not start with a number that has one.
std::size_t throughLeadingPoint(std::u32string_view text)
{
    std::size_t i = !text.empty() && text[0] == U'-' ? 1 : 0;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i < text.size() && text[i] == U'.' ? i + 1 : 0;
}

// The length of a trailing exponent with the digit before it and whatever follows
// the exponent ("3E-300", "5E+20="); 0 when the text does not end in one.
std::size_t exponentTail(std::u32string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && !isDigit(text[end - 1]))
        --end;
    std::size_t i = end;
    while (i > 0 && isDigit(text[i - 1]))
        --i;
    if (i == end)
        return 0;
    if (i > 0 && (text[i - 1] == U'+' || text[i - 1] == U'-'))
        --i;
    if (i < 2 || (text[i - 1] != U'E' && text[i - 1] != U'e') || !isDigit(text[i - 2]))
        return 0;
    return text.size() - (i - 2);
}

}  // namespace

MiddleCut middleCut(std::u32string_view text, std::size_t room)
{
    if (text.size() <= room)
        return {text.size(), 0, false};
    if (room == 0)
        return {0, 0, true};
    const std::size_t keep = room - 1;  // one place goes to "…"
    const std::size_t sign = text[0] == U'-' ? 1 : 0;
    const std::size_t headLeast = std::min(keep, sign + 1);
    const std::size_t tailLeast = std::min(exponentTail(text), keep - headLeast);

    std::size_t head = keep - keep / 2;
    const std::size_t point = throughLeadingPoint(text);
    if (point > head && keep >= point && keep - point >= std::max(tailLeast, (keep + 2) / 3))
        head = point;
    head = std::clamp(head, headLeast, keep - tailLeast);
    return {head, keep - head, true};
}

}  // namespace poteden
