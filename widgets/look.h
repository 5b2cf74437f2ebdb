// The look every window shares: the Japanese UI font and colours written as &H00BBGGRR&.
#pragma once

#include <QColor>
#include <QFont>
#include <cstdint>

namespace poteden {

// The family the designs name; app_setup maps it to an installed Japanese font.
inline constexpr char kUiFamily[] = "ＭＳ Ｐゴシック";

QFont uiFont(double pointSize, bool bold = false, bool underline = false);

// A colour value in the blue-green-red byte order of the window designs (0x00BBGGRR).
constexpr QRgb bgr(std::uint32_t value)
{
    return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace poteden
