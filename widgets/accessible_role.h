// What a screen reader takes a control for, where Qt's guess from the control's class
// is wrong: a picture drawn by a plain widget is a picture, a label that opens an
// address is a link, a top-level plain widget is a window.
//
//   setAccessibleRole(picture, QAccessible::Graphic);   // before anything asks about it
//
// The control keeps its own accessible name and description; Qt's interface is kept
// for every control that is given no role, so their text and value stay Qt's.
#pragma once

#include <QAccessible>

class QWidget;

namespace poteden {

// Gives `control` the role `role`, from where the control is made on.
void setAccessibleRole(QWidget* control, QAccessible::Role role);

}  // namespace poteden
