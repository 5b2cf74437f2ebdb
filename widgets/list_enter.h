// Enter on a list that opens or picks its rows does what a double click on the chosen
// row does. Return and the keypad's Enter act alike, and the key goes no further: not
// to the window's default button, not to whatever else watches the list's keys.
#pragma once

#include <functional>

class QListWidget;
class QListWidgetItem;

namespace poteden {

// From now on Enter on `list` calls `act` with its current row, null when it has none.
void actOnEnter(QListWidget* list, std::function<void(QListWidgetItem* current)> act);

}  // namespace poteden
