#include "platform/text_decoding.h"

#include <QStringDecoder>

namespace poteden {

QString decodeUtf8(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString decodeCodePage932(std::string_view bytes)
{
    // Qt reaches code page 932 through ICU, which names it "CP932" or "windows-31j".
    QStringDecoder decoder("CP932");
    if (!decoder.isValid())
        decoder = QStringDecoder("windows-31j");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace poteden
