/*
 * Makes the program's fonts in one family, turns an Ink into a colour, and applies a Look to a
 * control. The family is a function-local static that starts as kUiFamily, so a setUiFamily made
 * before any font is built changes every uiFont after it. applyLook changes only what the Look
 * sets: a size above zero, a frame on a QFrame, text and ground colours, and a label's indent and
 * wrapping.
 */
#include "widgets/look.h"

#include "platform/utf8_text.h"

#include <QApplication>
#include <QLabel>

namespace poteden {

namespace {

QString& uiFamily()
{
    static QString family = qs(kUiFamily);
    return family;
}

}  // namespace

void setUiFamily(const QString& family) { uiFamily() = family; }

QFont uiFont(double pointSize, bool bold, bool underline)
{
    QFont font(uiFamily());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QColor Ink::colour() const
{
    // A desktop Ink keeps a palette role and reads it from the application's palette at each call,
    // so it follows the theme. A fixed Ink goes through bgr: 0x000000FF gives red 255, green 0,
    // blue 0.
    if (kind_ == Kind::Desktop)
        return QApplication::palette().color(static_cast<QPalette::ColorRole>(value_));
    return QColor(bgr(value_));
}

void setSingleBorder(QFrame* frame) { frame->setFrameStyle(QFrame::Box | QFrame::Plain); }

void applyLook(QWidget* control, const Look& look)
{
    // A size of 0 keeps the font the control takes from its window.
    if (look.points > 0)
        control->setFont(uiFont(look.points, look.bold, look.underline));
    if (auto* frame = qobject_cast<QFrame*>(control)) {
        if (look.frame == Frame::Single)
            setSingleBorder(frame);
        else if (look.frame == Frame::Sunken)
            frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    if (look.text || look.ground) {
        QPalette palette = control->palette();
        if (look.text) {
            // WindowText colours labels and frames, Text colours editable and list controls, so
            // both are set.
            palette.setColor(QPalette::WindowText, look.text.colour());
            palette.setColor(QPalette::Text, look.text.colour());
        }
        if (look.ground) {
            palette.setColor(QPalette::Window, look.ground.colour());
            palette.setColor(QPalette::Base, look.ground.colour());
            // Without automatic filling the Window colour would not be painted behind the control.
            control->setAutoFillBackground(true);
        }
        control->setPalette(palette);
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // An indent of -1 leaves the label's own indent rule in force.
        if (look.indent >= 0)
            label->setIndent(look.indent);
        if (look.wrap)
            label->setWordWrap(true);
    }
}

}  // namespace poteden
