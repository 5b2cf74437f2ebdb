#include "platform/ini_section.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace poteden {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\f\v";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A physical line: [begin, end) is its text, without "\n" or "\r\n".
struct Line {
    size_t begin = 0;
    size_t end = 0;
    size_t next = 0;  // where the next line begins
    bool terminated = false;
};

Line lineAt(std::string_view file, size_t begin)
{
    Line line{begin, file.size(), file.size(), false};
    const size_t newline = file.find('\n', begin);
    if (newline != std::string_view::npos) {
        line.end = newline > begin && file[newline - 1] == '\r' ? newline - 1 : newline;
        line.next = newline + 1;
        line.terminated = true;
    }
    // QSettings skips the byte-order mark that some editors put first.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (begin == 0 && file.substr(0, kBom.size()) == kBom)
        line.begin = std::min(kBom.size(), line.end);
    return line;
}

// The text without what no header holds: bytes that are not UTF-8, control
// characters, byte-order marks, and the replacement characters that an editor makes
// of stray bytes.
std::string withoutStrayBytes(std::string_view text)
{
    QString kept = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    kept.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == QChar::ReplacementCharacter || u == QChar::ByteOrderMark || (u < 0x20 && u != '\t') || u == 0x7F;
    });
    return kept.toStdString();
}

std::optional<std::string> bracketedName(std::string_view text)
{
    text = trimmed(text);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    const size_t close = text.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return std::string(trimmed(text.substr(1, close - 1)));
}

// The section a header line opens; nothing for any other line, a "[" without its
// "]" included, which leaves the current section as it was. A stray byte costs a
// header line no more than any other line: a header with stray bytes before or in it
// still opens its section, so the section is read and a save finds it. A line that
// holds an entry ("=") is never taken for a damaged header, and any other text, a
// letter or a sign, keeps a line from being one: "x[PD_STORE]" and "[PD_STORE2]" open
// no section PD_STORE.
std::optional<std::string> headerName(std::string_view text)
{
    if (const std::optional<std::string> name = bracketedName(text))
        return std::string(trimmed(withoutStrayBytes(*name)));
    if (text.find('[') == std::string_view::npos || text.find('=') != std::string_view::npos)
        return std::nullopt;
    return bracketedName(withoutStrayBytes(text));
}

// Where the parts of an entry line lie in the file.
struct EntryLine {
    std::string_view key;
    size_t valueBegin = 0;  // after "=" and the blanks that follow it
    size_t valueEnd = 0;    // before the blanks that end the value
    size_t rawEnd = 0;      // the line's end, or an unquoted ";" that starts a comment
};

std::optional<EntryLine> entryOn(std::string_view file, const Line& line)
{
    const std::string_view text = file.substr(line.begin, line.end - line.begin);
    // As QSettings does: "=" and ";" count outside quotes; "\" hides the byte after it.
    bool inQuotes = false;
    size_t equals = std::string_view::npos;
    size_t end = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            ++i;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == '=' && !inQuotes && equals == std::string_view::npos) {
            equals = i;
        } else if (c == ';' && !inQuotes) {
            end = i;
            break;
        }
    }
    if (equals == std::string_view::npos || equals > end)
        return std::nullopt;
    EntryLine entry;
    entry.key = trimmed(text.substr(0, equals));
    if (entry.key.empty())
        return std::nullopt;
    size_t value = equals + 1;
    while (value < end && isBlank(text[value]))
        ++value;
    size_t valueEnd = end;
    while (valueEnd > value && isBlank(text[valueEnd - 1]))
        --valueEnd;
    entry.valueBegin = line.begin + value;
    entry.valueEnd = line.begin + valueEnd;
    entry.rawEnd = line.begin + end;
    return entry;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isOctal(char c) { return c >= '0' && c <= '7'; }

constexpr std::pair<char, char> kNamedEscapes[] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'},
                                                   {'r', '\r'}, {'t', '\t'}, {'v', '\v'},  {'"', '"'},
                                                   {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};

// Texts QSettings keeps for values that are not plain texts.
bool isTypedValue(const QString& text)
{
    static const char* const kTypes[] = {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("};
    if (text == u"@Invalid()")
        return true;
    return text.endsWith(u')')
           && std::any_of(std::begin(kTypes), std::end(kTypes),
                          [&text](const char* type) { return text.startsWith(QLatin1String(type)); });
}

// The text of a value from its first byte after the leading blanks to `raw`'s end.
std::optional<QString> decodeValue(std::string_view raw)
{
    QString text;
    bool quoted = false;
    bool inQuotes = false;
    qsizetype keepBlanksUpTo = 0;  // blanks made by escapes are text
    size_t i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= raw.size())
                break;
            const char e = raw[i++];
            const auto named = std::find_if(std::begin(kNamedEscapes), std::end(kNamedEscapes),
                                            [e](const auto& pair) { return pair.first == e; });
            if (named != std::end(kNamedEscapes)) {
                text += QLatin1Char(named->second);
            } else if (e == 'x' && i < raw.size() && hexValue(raw[i]) >= 0) {
                char16_t unit = 0;
                for (; i < raw.size() && hexValue(raw[i]) >= 0; ++i)
                    unit = static_cast<char16_t>(unit * 16 + hexValue(raw[i]));
                text += QChar(unit);
            } else if (isOctal(e)) {
                char16_t unit = static_cast<char16_t>(e - '0');
                for (; i < raw.size() && isOctal(raw[i]); ++i)
                    unit = static_cast<char16_t>(unit * 8 + (raw[i] - '0'));
                text += QChar(unit);
            }
            // Any other escaped byte is dropped, as QSettings drops it.
            keepBlanksUpTo = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                while (i < raw.size() && isBlank(raw[i]))
                    ++i;
            }
        } else {
            size_t j = i + 1;
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '"')
                ++j;
            const QByteArrayView run(raw.data() + i, static_cast<qsizetype>(j - i));
            if (!run.isValidUtf8())
                return std::nullopt;
            text += QString::fromUtf8(run);
            i = j;
        }
    }
    if (!quoted) {
        while (text.size() > keepBlanksUpTo && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
    }
    if (!text.isValidUtf16() || isTypedValue(text))
        return std::nullopt;
    if (text.startsWith(QLatin1String("@@")))
        text.remove(0, 1);
    return text;
}

// `text` as QSettings writes a text value: "\" escapes for control characters, quotes
// and backslashes; quotes around it when it holds ";", "," or "=" or has a blank at
// either end; a leading "@" doubled, as the mark of a typed value is a single one.
QByteArray encodeValue(QString text)
{
    if (text.startsWith(u'@'))
        text.prepend(u'@');
    QByteArray out;
    bool needsQuotes = false;
    // After a numeric escape a hex digit would read as part of it.
    bool escapeHexDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeHexDigit && c < 0x80 && hexValue(static_cast<char>(c)) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        const auto named = std::find_if(std::begin(kNamedEscapes), std::end(kNamedEscapes), [c](const auto& pair) {
            return pair.second == c && pair.first != '?' && pair.first != '\'';
        });
        if (c == 0) {
            out += "\\0";
            escapeHexDigit = true;
        } else if (named != std::end(kNamedEscapes)) {
            out += '\\';
            out += named->first;
        } else if (c < 0x20) {
            out += "\\x" + QByteArray::number(c, 16);
            escapeHexDigit = true;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += QStringView(text).mid(i, 2).toUtf8();
            ++i;
        } else {
            out += QStringView(text).mid(i, 1).toUtf8();
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

// What a section holds and where: the line of each key that counts, and where new
// keys go.
struct SectionMap {
    std::map<QByteArray, EntryLine> entries;
    bool found = false;
    size_t insertAt = 0;  // after the last line of the section's last block
    bool anchorTerminated = true;
    QByteArray newline = "\n";
};

SectionMap mapSection(std::string_view file, std::string_view section)
{
    SectionMap map;
    bool inSection = false;
    for (size_t at = 0; at < file.size();) {
        const Line line = lineAt(file, at);
        at = line.next;
        const std::string_view text = file.substr(line.begin, line.end - line.begin);
        if (const auto name = headerName(text)) {
            inSection = *name == section;
        } else if (!inSection || trimmed(text).empty()) {
            continue;
        } else if (const auto entry = entryOn(file, line)) {
            map.entries[QByteArray(entry->key.data(), static_cast<qsizetype>(entry->key.size()))] = *entry;
        }
        if (inSection) {
            map.found = true;
            map.insertAt = line.next;
            map.anchorTerminated = line.terminated;
            map.newline = line.end < line.next && file[line.end] == '\r' ? "\r\n" : "\n";
        }
    }
    return map;
}

std::string_view view(QByteArrayView bytes) { return {bytes.data(), static_cast<size_t>(bytes.size())}; }

}  // namespace

std::map<QByteArray, std::optional<QString>> readIniSection(QByteArrayView file, QByteArrayView section)
{
    const std::string_view bytes = view(file);
    std::map<QByteArray, std::optional<QString>> values;
    for (const auto& [key, entry] : mapSection(bytes, view(section)).entries)
        values[key] = decodeValue(bytes.substr(entry.valueBegin, entry.rawEnd - entry.valueBegin));
    return values;
}

QByteArray writeIniSection(QByteArrayView file, QByteArrayView section,
                           const std::vector<std::pair<QByteArray, QString>>& values)
{
    const std::string_view bytes = view(file);
    const SectionMap map = mapSection(bytes, view(section));

    struct Edit {
        size_t begin;
        size_t end;
        QByteArray text;
    };
    std::vector<Edit> edits;
    QByteArray added;
    for (const auto& [key, text] : values) {
        const auto found = map.entries.find(key);
        if (found != map.entries.end())
            edits.push_back({found->second.valueBegin, found->second.valueEnd, encodeValue(text)});
        else
            added += key + '=' + encodeValue(text) + map.newline;
    }
    if (!added.isEmpty()) {
        if (map.found) {
            edits.push_back({map.insertAt, map.insertAt, (map.anchorTerminated ? "" : map.newline) + added});
        } else {
            QByteArray block;
            if (!bytes.empty())
                block = bytes.back() == '\n' ? "\n" : "\n\n";
            block += '[' + section.toByteArray() + "]\n" + added;
            edits.push_back({bytes.size(), bytes.size(), block});
        }
    }
    // A new value and the lines added after it may meet at the end of the file: the
    // value comes first.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });

    QByteArray out;
    size_t copied = 0;
    for (const Edit& edit : edits) {
        out.append(bytes.data() + copied, static_cast<qsizetype>(edit.begin - copied));
        out += edit.text;
        copied = edit.end;
    }
    out.append(bytes.data() + copied, static_cast<qsizetype>(bytes.size() - copied));
    return out;
}

}  // namespace poteden
