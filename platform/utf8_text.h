// The one conversion between the UTF-8 texts of the cores and tables and Qt's
// strings, used by every window and adapter.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace poteden {

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline QString qs(const char* text) { return text ? QString::fromUtf8(text) : QString(); }
inline std::string utf8(const QString& text) { return text.toStdString(); }

}  // namespace poteden
