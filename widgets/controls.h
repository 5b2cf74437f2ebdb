// Controls from table rows. Every window declares its controls as rows (name,
// caption, twips rectangle, tooltip) and builds them with these helpers, so a
// control's geometry, object name and texts are written in one place.
//
//   constexpr ControlSpec kClear{"cmdClear", "クリア(&C)", {120, 1680, 1515, 375}, "入力した値をクリアします"};
//   QPushButton* cmdClear = makeButton(this, kClear);
//   QLabel* lblKind = makeLabel(this, {"lblKind", "", {120, 3480, 1485, 255}}, Qt::AlignHCenter);
//
// Captions and names are UTF-8, turned into QString by `qs` (platform/utf8_text.h).
#pragma once

#include "platform/utf8_text.h"
#include "widgets/twips.h"

#include <QColor>
#include <QWidget>
#include <QString>
#include <string_view>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace poteden {

// One control of a window's table. `caption` and `tooltip` may be null: none.
struct ControlSpec {
    const char* name;
    const char* caption;
    Twips rect;
    const char* tooltip = nullptr;
};

// The object name of element `index` of a control array: "cmdCalc_3".
QString indexedName(std::string_view name, int index);

// Any control at its row's twips rectangle, with its name (element `index` of a
// control array when index >= 0) and tooltip; the caption is the caller's.
template <class Control>
Control* placeControl(Control* control, const ControlSpec& row, int index = -1)
{
    control->setObjectName(index < 0 ? qs(row.name) : indexedName(row.name, index));
    control->setGeometry(toPixels(row.rect));
    if (row.tooltip)
        control->setToolTip(qs(row.tooltip));
    return control;
}

// A push button at its twips rectangle. It is never a default button, so Enter
// in a dialog presses nothing by itself.
QPushButton* makeButton(QWidget* parent, const ControlSpec& row);

// A plain-text label (no rich text, no access keys) at its twips rectangle,
// vertically centred.
QLabel* makeLabel(QWidget* parent, const ControlSpec& row, Qt::Alignment alignment = Qt::AlignLeft);

// A one-line text box at its twips rectangle, holding `caption` as its text.
QLineEdit* makeTextBox(QWidget* parent, const ControlSpec& row, Qt::Alignment alignment = Qt::AlignLeft);

// The single border of a label or picture, as the designs draw it.
void setSingleBorder(QFrame* frame);

// Fixed text and background colours; the background is painted.
void setColors(QWidget* widget, const QColor& foreground, const QColor& background);

}  // namespace poteden
