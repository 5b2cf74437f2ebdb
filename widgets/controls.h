// Controls from table rows. Every window declares its controls as rows of one type,
// ControlSpec, and builds them with these helpers, so everything about a control
// (its name, text, place, tooltip, array index, alignment, look, and what a screen
// reader calls it and takes it for) is written once, in its row.
//
//   constexpr ControlSpec kClear{"cmdClear", "クリア(&C)", {120, 1680, 1515, 375}, "入力した値をクリアします"};
//   QPushButton* cmdClear = makeButton(this, kClear);
//   constexpr ControlSpec kKind{.name = "lblKind", .rect = {120, 3480, 1485, 255},
//                               .alignment = Qt::AlignHCenter, .look = {.points = 9.75, .bold = true}};
//   QLabel* lblKind = makeLabel(this, kKind);
//
// Captions, tooltips and names are UTF-8, marked for translation in the context of the
// window that builds the row (QT_TRANSLATE_NOOP("poteden::frmArea", ...)), and shown
// translated (widgets/translated.h).
#pragma once

#include "platform/utf8_text.h"
#include "widgets/accessible_role.h"
#include "widgets/fitted_text.h"
#include "widgets/look.h"
#include "widgets/translated.h"
#include "widgets/twips.h"

#include <QString>
#include <QWidget>
#include <string_view>

class QAbstractScrollArea;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace poteden {

// One control of a window's table. Rows are written {name, caption, rect, tooltip},
// or with designated members when they need more.
struct ControlSpec {
    const char* name = nullptr;     // of an element of a control array, the array's name
    const char* caption = nullptr;  // none: no text, or one the window sets at run time
    Twips rect{};
    const char* tooltip = nullptr;  // none: no tooltip
    int index = -1;                 // the element of a control array ("cmdCalc_3"); -1: none
    // A label's or text box's text: left unless the row says otherwise, and vertically
    // centred unless it names a vertical alignment of its own.
    Qt::Alignment alignment = Qt::AlignLeft;
    Look look{};
    const char* accessibleName = nullptr;  // what a screen reader calls it; none: Qt's own
    CutSide cut = CutSide::Middle;          // where a result label's too long text gives way
    // What the control stands for in the window's own terms (which memory, which
    // measure), as that enum's value; -1: nothing.
    int tag = -1;
    // What a screen reader takes it for where Qt's guess from its class is wrong (a
    // picture drawn by a plain widget); none: Qt's own.
    QAccessible::Role role = QAccessible::NoRole;
    // Where its texts are translated when they are not the window's own (a caption a
    // core knows, set on a copy of the row); none: the window's context.
    const char* context = nullptr;
};

// The context the texts of `row` are translated in, on a control of `parent`'s window.
inline const char* textContext(const ControlSpec& row, const QWidget* parent)
{
    return row.context ? row.context : textContext(parent);
}

// The object name of element `index` of a control array: "cmdCalc_3".
QString indexedName(std::string_view name, int index);

// Gives `control` the name a screen reader says for it. A combo box, whose name Qt
// makes its current text, is named by a label of its own that is never shown.
void nameForScreenReaders(QWidget* control, const QString& name);

// What a screen reader calls a scroll bar, by its direction; the kit's own texts are
// translated in the context "Kit".
inline constexpr char kVerticalScrollBarName[] = QT_TRANSLATE_NOOP("Kit", "縦スクロール");
inline constexpr char kHorizontalScrollBarName[] = QT_TRANSLATE_NOOP("Kit", "横スクロール");

// Names the two scroll bars of a scrolling control (a text box) by their direction.
void nameScrollBars(QAbstractScrollArea* area);

// Any control at its row's twips rectangle, with its row's name, tooltip, accessible
// name and role, and look; its text and alignment are for the maker of its kind.
template <class Control>
Control* placeControl(Control* control, const ControlSpec& row)
{
    if (row.role != QAccessible::NoRole)
        setAccessibleRole(control, row.role);
    control->setObjectName(row.index < 0 ? qs(row.name) : indexedName(row.name, row.index));
    control->setGeometry(toPixels(row.rect));
    const char* context = textContext(row, control);
    if (row.tooltip)
        control->setToolTip(translated(context, row.tooltip));
    if (row.accessibleName)
        nameForScreenReaders(control, translated(context, row.accessibleName));
    applyLook(control, row.look);
    return control;
}

// The row's alignment with the vertical centre added unless it names a vertical one.
Qt::Alignment textAlignment(const ControlSpec& row);

// A push button. It is never a default button, so Enter in a dialog presses nothing
// by itself.
QPushButton* makeButton(QWidget* parent, const ControlSpec& row);

// A plain-text label (no rich text, no access keys).
QLabel* makeLabel(QWidget* parent, const ControlSpec& row);

// A one-line text box holding the row's caption as its text.
QLineEdit* makeTextBox(QWidget* parent, const ControlSpec& row);

// An option button; the options of one parent are one group.
QRadioButton* makeOption(QWidget* parent, const ControlSpec& row);

}  // namespace poteden
