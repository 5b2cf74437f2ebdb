#include "viewer/text_encoding.h"

namespace poteden {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The range the second byte of a sequence may take after lead byte `lead`; the
// narrow ranges exclude overlong forms, surrogates and code points past U+10FFFF.
struct SecondByteRange {
    unsigned char low, high;
};

SecondByteRange secondByteRange(unsigned char lead)
{
    switch (lead) {
    case 0xE0: return {0xA0, 0xBF};
    case 0xED: return {0x80, 0x9F};
    case 0xF0: return {0x90, 0xBF};
    case 0xF4: return {0x80, 0x8F};
    default: return {0x80, 0xBF};
    }
}

int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;  // a continuation byte, C0, C1 or F5..FF: never a lead
}

bool isCodePage932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

Utf8Scan ScanUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    const std::size_t size = bytes.size();
    while (i < size) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = sequenceLength(lead);
        if (length == 0)
            return {i, false};
        if (length == 1) {
            ++i;
            continue;
        }
        const SecondByteRange second = secondByteRange(lead);
        std::size_t j = 1;
        for (; j < static_cast<std::size_t>(length) && i + j < size; ++j) {
            const auto c = static_cast<unsigned char>(bytes[i + j]);
            const bool ok = j == 1 ? (c >= second.low && c <= second.high) : isContinuation(c);
            if (!ok)
                return {i, false};
        }
        if (j < static_cast<std::size_t>(length))
            return {i, true};  // every byte present was right; the end came first
        i += static_cast<std::size_t>(length);
    }
    return {size, false};
}

bool EndsInCodePage932LeadByte(std::string_view bytes)
{
    // A trail byte can look like a lead byte, so the pairs are walked from the start.
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (isCodePage932Lead(static_cast<unsigned char>(bytes[i]))) {
            if (i + 1 == bytes.size())
                return true;
            i += 2;
        } else {
            ++i;
        }
    }
    return false;
}

TextReading ChooseTextEncoding(std::string_view bytes, bool cutByLimit)
{
    const Utf8Scan scan = ScanUtf8(bytes);
    if (scan.validLength == bytes.size())
        return {TextEncoding::Utf8, bytes.size()};
    if (cutByLimit && scan.restIsCutSequence)
        return {TextEncoding::Utf8, scan.validLength};
    if (cutByLimit && EndsInCodePage932LeadByte(bytes))
        return {TextEncoding::CodePage932, bytes.size() - 1};
    return {TextEncoding::CodePage932, bytes.size()};
}

}  // namespace poteden
