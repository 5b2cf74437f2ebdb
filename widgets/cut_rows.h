// The rows of a list that shows numbers and formulas, cut as a result label cuts
// them (fitted_text.h): a row too long for the list loses its middle behind "…",
// keeping its sign, its start and its end ("-1234567…7890×2= -2.46913578024691E+19"
// never reads as another number). A row's tooltip, the whole text, shows in lines
// that fit the screen (tool_tip_lines.h); a row cut without a tooltip of its own
// shows its whole text there.
//
//   cutRowsInMiddle(lstHistory);
#pragma once

class QAbstractItemView;

namespace poteden {

void cutRowsInMiddle(QAbstractItemView* view);

}  // namespace poteden
