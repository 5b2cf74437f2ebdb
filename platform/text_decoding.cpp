#include "platform/text_decoding.h"
#include "platform/utf8_text.h"

#include <QStringDecoder>

namespace poteden {

QString decodeUtf8(std::string_view bytes)
{
    return qs(bytes);
}

namespace {

bool isLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool isTrail(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

}  // namespace

// Bytes 00-7F are the same characters in code page 932 as in ASCII, and are passed
// on here one by one: ICU, which Qt reaches code page 932 through, swaps some
// control codes (1C and 7F) and writes U+001A for what it cannot decode. Only runs
// of the other bytes, cut so that they hold whole pairs, go to the decoder; a
// U+001A out of it is then always its mark for a failure. A lead byte without its
// trail byte is a failure the decoder would keep back for input that never comes.
QString decodeCodePage932(std::string_view bytes)
{
    QStringDecoder decoder("CP932");
    if (!decoder.isValid())
        decoder = QStringDecoder("windows-31j");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));

    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    const auto byteAt = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (byteAt(i) < 0x80) {
            text += QChar(byteAt(i++));
            continue;
        }
        const std::size_t start = i;
        while (i < bytes.size() && byteAt(i) >= 0x80) {
            if (!isLead(byteAt(i))) {
                ++i;
            } else if (i + 1 < bytes.size() && isTrail(byteAt(i + 1))) {
                i += 2;
            } else {
                break;
            }
        }
        if (i > start) {
            QString part = decoder.decode(QByteArrayView(bytes.data() + start, static_cast<qsizetype>(i - start)));
            part.replace(QChar(0x1A), QChar(QChar::ReplacementCharacter));
            text += part;
        }
        if (i < bytes.size() && isLead(byteAt(i))) {
            text += QChar(QChar::ReplacementCharacter);  // its trail byte is missing
            ++i;
        }
    }
    return text;
}

}  // namespace poteden
