/*
 * Turns a version and a yyyy-mm-dd release date into the version line: parseDate splits the date
 * at its first two dashes, number checks each part, padded zero-fills them, and they fill the date
 * form; a date that does not parse is copied as given.
 */
#include "about/version_line.h"

#include "engine/notice.h"

#include <array>
#include <optional>

namespace poteden {

namespace {

struct Date {
    int year, month, day;
};

// Accepts up to `maxDigits` ASCII digits and nothing else.
std::optional<int> number(std::string_view text, std::size_t maxDigits)
{
    // An empty part, or one longer than maxDigits, fails, so at most four digits are summed and
    // the int cannot overflow.
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<Date> parseDate(std::string_view text)
{
    const auto first = text.find('-');
    if (first == std::string_view::npos)
        return std::nullopt;
    const auto second = text.find('-', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const auto year = number(text.substr(0, first), 4);
    const auto month = number(text.substr(first + 1, second - first - 1), 2);
    // The day takes everything after the second dash, so "2026-1-5-x" fails because its day reads
    // "5-x".
    const auto day = number(text.substr(second + 1), 2);
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    return Date{*year, *month, *day};
}

std::string padded(int value, std::size_t width)
{
    std::string digits = std::to_string(value);
    // Zeros go on the left only: padded(5, 2) gives "05", and a value already as wide as width is
    // kept whole.
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

}  // namespace

std::string VersionLine(std::string_view version, std::string_view releaseDate, const std::string& dateForm)
{
    std::string line = "Ver ";
    line += version;
    if (releaseDate.empty())
        return line;
    line += " (";
    if (const auto date = parseDate(releaseDate)) {
        line += withArgs(dateForm, {padded(date->year, 4), padded(date->month, 2), padded(date->day, 2)});
    } else {
        line += releaseDate;
    }
    line += ")";
    return line;
}

}  // namespace poteden
