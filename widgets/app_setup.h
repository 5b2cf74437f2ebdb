// One call after QApplication is made and before any window: names the
// application, maps the design font to an installed Japanese font, loads the
// interface's texts (ours and Qt's own, for standard buttons) in the language chosen
// and sets the program's icon. The language's locale becomes the default one, so
// whatever picks a file or a number form by language asks QLocale().
// Tests call it too, so widgets under test look as they do for users.
#pragma once

#include "widgets/languages.h"

#include <QIcon>
#include <QLocale>
#include <QString>

namespace poteden {

void setupApplication(InterfaceLanguage language = InterfaceLanguage::Japanese);

// The title of message boxes that name none.
QString applicationTitle();

// The program's icon; also the window icon of every window.
QIcon appIcon();

}  // namespace poteden
