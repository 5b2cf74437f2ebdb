// The area window's help: the program "Help.exe" in the application folder,
// started with the single argument "[A]" and not waited for.
//
// Only a regular file counts; a folder called "Help.exe" is no help program.
#pragma once

#include "platform/desktop_ports.h"

#include <QString>

namespace poteden {

// Looks for "Help.exe" in `programFolder` (as the read-me is looked for) and starts
// it with `start`. Returns the text of the message box to show, or an empty text
// when the program was started. Without a starter nothing can be started.
QString startHelpProgram(const QString& programFolder, const ProgramStarter& start);

}  // namespace poteden
