/*
 * Converts history entries to and from their escaped, tab-separated saved lines, and rebuilds a
 * saved text with new entries appended under a count and a byte limit. unescaped accepts only the
 * escapes appendEscaped writes, so readSavedLine refuses any line savedLine could not have
 * produced. readSavedHistory and withEntriesAdded both split text with linesOf, so blank lines and
 * a CR before the line feed are handled alike everywhere.
 */
#include "history/history_text.h"

#include "engine/numeric_text.h"

namespace poteden {

namespace {

constexpr char kSeparator = '\t';
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Bytes below 0x20 and DEL only; bytes of multibyte UTF-8 sequences are 0x80 or above and pass
// through unchanged.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

void appendEscaped(std::string& out, std::string_view field)
{
    for (const char ch : field) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default:
            if (isControl(c)) {
                out += "\\x";
                // High nibble first, then low: byte 0x1B is written as "\x1B".
                out += kHexDigits[c >> 4];
                out += kHexDigits[c & 0xF];
            } else {
                out += ch;
            }
        }
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The field's text, or nothing when it holds a raw control character or an escape
// that savedLine never writes.
std::optional<std::string> unescaped(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // Every control byte was escaped when the field was written, so a raw one means the line
        // is not one savedLine produced.
        if (isControl(static_cast<unsigned char>(c)))
            return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A lone backslash at the field's end has nothing to escape.
        if (++i == field.size())
            return std::nullopt;
        switch (field[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 'x': {
            // Two hex digits must follow the x, so i + 2 has to be a valid index.
            if (i + 2 >= field.size())
                return std::nullopt;
            const int high = hexValue(field[i + 1]);
            const int low = hexValue(field[i + 2]);
            // Only upper-case digits count, as appendEscaped writes them, so "\x1b" makes the line
            // unreadable.
            if (high < 0 || low < 0)
                return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

// The lines of a saved text without their line ends and without a CR before one;
// blank lines are left out.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line feed is taken whole, and the empty rest ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::string savedLine(const HistoryEntry& entry)
{
    std::string line;
    appendEscaped(line, entry.formula);
    line += kSeparator;
    appendEscaped(line, entry.answer);
    return line;
}

std::optional<HistoryEntry> readSavedLine(std::string_view line)
{
    // Also drops a CR for callers that pass a single line straight from a file, not through
    // linesOf.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::size_t tab = line.find(kSeparator);
    // Tabs inside fields are always escaped, so exactly one raw tab must be present; none or two
    // make the line unreadable.
    if (tab == std::string_view::npos || line.find(kSeparator, tab + 1) != std::string_view::npos)
        return std::nullopt;
    std::optional<std::string> formula = unescaped(line.substr(0, tab));
    std::optional<std::string> answer = unescaped(line.substr(tab + 1));
    // Even with valid escapes, an empty formula or an answer the calculator could not have written
    // makes the line unreadable.
    if (!formula || !answer || formula->empty() || !IsAnswerText(*answer))
        return std::nullopt;
    return HistoryEntry{std::move(*formula), std::move(*answer)};
}

SavedHistory readSavedHistory(std::string_view text)
{
    SavedHistory saved;
    for (const std::string_view line : linesOf(text)) {
        if (std::optional<HistoryEntry> entry = readSavedLine(line))
            saved.entries.push_back(std::move(*entry));
        else
            ++saved.unreadLines;
    }
    return saved;
}

// Each readable line is written again in savedLine's form, unreadable lines are dropped, and every
// line ends in a line feed.
std::string entryLinesOf(std::string_view text)
{
    std::string lines;
    for (const HistoryEntry& entry : readSavedHistory(text).entries)
        lines += savedLine(entry) + '\n';
    return lines;
}

std::optional<std::string> withEntriesAdded(std::string_view text, const std::vector<HistoryEntry>& added,
                                            std::size_t limit, std::size_t maxBytes)
{
    struct Line {
        std::string text;
        bool entry;
    };
    std::vector<Line> lines;
    std::size_t entries = 0;
    std::size_t bytes = 0;
    // Each line counts one extra byte for its line feed, so bytes is always the exact size of the
    // text built below.
    const auto keep = [&](std::string line, bool entry) {
        bytes += line.size() + 1;
        entries += entry ? 1 : 0;
        lines.push_back({std::move(line), entry});
    };
    for (const std::string_view line : linesOf(text))
        keep(std::string(line), readSavedLine(line).has_value());
    for (const HistoryEntry& entry : added)
        keep(savedLine(entry), true);

    // The oldest entries go first; the newest is never given up for room.
    std::vector<bool> dropped(lines.size(), false);
    // Walks from the oldest line and stops as soon as both limits hold. For example, with limit 3
    // and old A, B, C plus added D: A is dropped, entries falls to 3, and the loop ends.
    for (std::size_t i = 0; i < lines.size() && (entries > limit || bytes > maxBytes); ++i) {
        if (!lines[i].entry)
            continue;
        // The last entry left is the newest one, and it stays even when bytes still exceed
        // maxBytes.
        if (entries == 1)
            break;
        dropped[i] = true;
        --entries;
        bytes -= lines[i].text.size() + 1;
    }
    // Unreadable lines are never dropped, so they, together with the one entry kept, can still
    // exceed maxBytes; then nothing is returned.
    if (bytes > maxBytes)
        return std::nullopt;

    std::string out;
    // bytes already counts every kept line and its line feed, so the text is built without
    // growing.
    out.reserve(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (dropped[i])
            continue;
        out += lines[i].text;
        out += '\n';
    }
    return out;
}

}  // namespace poteden
