#include "platform/text_decoding.h"
#include "platform/utf8_text.h"

#include <QStringDecoder>

namespace poteden {

QString decodeUtf8(std::string_view bytes)
{
    return qs(bytes);
}

// ICU, which Qt reaches code page 932 through, writes U+001A for bytes it cannot
// decode: the same character a real 1A byte gives. So the real ones are passed on
// here, and every U+001A the decoder writes becomes the replacement character. A
// line end after each run makes the decoder give out a lead byte left alone at the
// end instead of keeping it for input that never comes.
QString decodeCodePage932(std::string_view bytes)
{
    QStringDecoder decoder("CP932");
    if (!decoder.isValid())
        decoder = QStringDecoder("windows-31j");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));

    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t start = 0;
    for (;;) {
        const std::size_t mark = bytes.find('\x1A', start);
        std::string run(bytes.substr(start, mark == std::string_view::npos ? std::string_view::npos : mark - start));
        run += '\n';
        QString part = decoder.decode(QByteArrayView(run.data(), static_cast<qsizetype>(run.size())));
        part.chop(1);
        part.replace(QChar(0x1A), QChar(QChar::ReplacementCharacter));
        text += part;
        if (mark == std::string_view::npos)
            return text;
        text += QChar(0x1A);
        start = mark + 1;
    }
}

}  // namespace poteden
