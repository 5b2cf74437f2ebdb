// A ring round a control while it has the focus, for controls that the style marks
// no focus on (scroll bars), so that a keyboard user sees where the keys go.
//
//   markFocus(HScrol);
//
// The ring is drawn over the control's own edge in the desktop's highlight colour,
// above its neighbours; it takes no mouse and no focus, and is hidden whenever the
// control has no focus.
#pragma once

class QWidget;

namespace poteden {

void markFocus(QWidget* control);

}  // namespace poteden
