// The two kinds of window poteden has, both with a fixed single border: their
// size belongs to the design, so none has a maximise button.
#pragma once

#include <Qt>

namespace poteden {

// A window of its own (the calculator, the area window): minimise and close.
inline constexpr Qt::WindowFlags kFixedWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                Qt::WindowCloseButtonHint;

// A modal side window: close only.
inline constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                                Qt::MSWindowsFixedSizeDialogHint;

}  // namespace poteden
