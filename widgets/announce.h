// What changes in a window without the user moving to it (a new answer, the game's
// next number, a picture that finished loading) is said by the screen reader while
// the focus stays where it is.
//
//   lblAnswer->showText(answer);
//   announce(lblAnswer, qs("円の面積 ") + answer);
//
// Screen readers speak changes of the control that has the focus and notifications
// that appear; a label that changes elsewhere in the window is left unsaid. So each
// window has one notification, "announcement", hidden until the first announcement:
// every announcement shows it anew with the text as its name, which a screen reader
// speaks at once, and leaves it showing that text for a later look. It takes no
// room, no focus and no mouse. A hidden window says nothing.
#pragma once

#include <QString>

class QWidget;

namespace poteden {

// Says `text` for the window of `shownBy`, the control that shows what changed.
// An empty text says nothing.
void announce(QWidget* shownBy, const QString& text);

}  // namespace poteden
