// Which encoding the bytes of a text file are read in, and how many of them.
//
// Files written on this system are mostly UTF-8; the files the viewer was made
// for are in code page 932 (Shift_JIS with its extras). Bytes that are strictly
// valid UTF-8 are read as UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF. Anything else is read as code page 932, where no byte sequence is a
// failure: what does not decode becomes a replacement character.
//
// When the head was cut by the read limit the last character may be cut in two:
// an unfinished UTF-8 sequence at the very end still counts as valid UTF-8, and
// either way the cut character is left out rather than shown as garbage. A file
// that really ends in half a character keeps it, so it shows as invalid.
#pragma once

#include <cstddef>
#include <string_view>

namespace poteden {

enum class TextEncoding { Utf8, CodePage932 };

struct TextReading {
    TextEncoding encoding;
    std::size_t length;  // the leading bytes to decode
};

TextReading ChooseTextEncoding(std::string_view bytes, bool cutByLimit);

// The length of the longest prefix of strictly valid UTF-8, and whether the rest is
// no more than the start of one valid sequence cut off by the end of the bytes.
struct Utf8Scan {
    std::size_t validLength;
    bool restIsCutSequence;
};
Utf8Scan ScanUtf8(std::string_view bytes);

// True when the last byte is the first half of a double-byte character of code page 932.
bool EndsInCodePage932LeadByte(std::string_view bytes);

}  // namespace poteden
