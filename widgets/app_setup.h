// One call after QApplication is made and before any window: names the
// application, maps the design font to an installed Japanese font, loads Qt's
// own Japanese texts for standard buttons and sets the program's icon.
// Tests call it too, so widgets under test look as they do for users.
#pragma once

#include <QIcon>
#include <QString>

namespace poteden {

void setupApplication();

// The title of message boxes that name none.
QString applicationTitle();

// The program's icon; also the window icon of every window.
QIcon appIcon();

}  // namespace poteden
