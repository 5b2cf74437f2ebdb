// Text from the bytes of a file, in UTF-8 or in code page 932 (Shift_JIS with
// its extras such as ① and ～). Never fails: bytes that do not decode become
// U+FFFD replacement characters; control characters pass through unchanged.
#pragma once

#include <QString>
#include <string_view>

namespace poteden {

QString decodeUtf8(std::string_view bytes);
QString decodeCodePage932(std::string_view bytes);

}  // namespace poteden
