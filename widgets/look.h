// The look every window shares: the Japanese UI font, colours written as &H00BBGGRR&,
// and the looks of table rows (a font, a frame, colours) that differ from a plain control.
//
//   constexpr Look kCounter{.points = 9, .bold = true, .frame = Frame::Single,
//                           .text = Ink::fixed(0x000000FF), .ground = Ink::fixed(0x00404040)};
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <cstdint>

class QFrame;
class QWidget;

namespace poteden {

// The family the designs name; app_setup maps it to an installed Japanese font.
inline constexpr char kUiFamily[] = "ＭＳ Ｐゴシック";

// The design's font in the family it stands for here.
QFont uiFont(double pointSize, bool bold = false, bool underline = false);

// The installed family uiFont() makes its fonts in from now on. A font asked for by a
// family that is not installed costs a search of every font for its stand-ins at the
// first text drawn in each script, a large part of a start.
void setUiFamily(const QString& family);

// A colour value in the blue-green-red byte order of the window designs (0x00BBGGRR).
constexpr QRgb bgr(std::uint32_t value)
{
    return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// A colour of a design: one of its own (0x00BBGGRR), or one of the desktop's, which
// follows the user's theme. An empty Ink leaves the control's own colour.
class Ink {
public:
    constexpr Ink() = default;
    static constexpr Ink fixed(std::uint32_t bgrValue) { return {Kind::Fixed, bgrValue}; }
    static constexpr Ink desktop(QPalette::ColorRole role) { return {Kind::Desktop, std::uint32_t(role)}; }

    constexpr explicit operator bool() const { return kind_ != Kind::None; }
    QColor colour() const;

private:
    enum class Kind : std::uint8_t { None, Fixed, Desktop };
    constexpr Ink(Kind kind, std::uint32_t value) : kind_(kind), value_(value) {}

    Kind kind_ = Kind::None;
    std::uint32_t value_ = 0;
};

enum class Frame { None, Single, Sunken };

// How a control looks where it differs from a plain one of its kind.
struct Look {
    double points = 0;  // the font's size in points; 0: the window's font
    bool bold = false;
    bool underline = false;
    Frame frame = Frame::None;  // a label's or picture's
    Ink text{};                 // the text's colour
    Ink ground{};               // painted behind; empty: what lies behind shows through
    int indent = -1;            // a label's text indent in pixels; -1: none of its own
    bool wrap = false;          // a label's text wraps at word boundaries
};

void applyLook(QWidget* control, const Look& look);

// The single border of a label or picture, as the designs draw it.
void setSingleBorder(QFrame* frame);

}  // namespace poteden
