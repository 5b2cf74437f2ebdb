// The area window's help: the installed help program (platform/app_folder.h says
// where it lives), started with the argument "[A]" and not waited for. It shows the
// window's operating guide, in the language of the interface: a language other than
// Japanese goes before the guide's argument ("--language=en").
//
// Only a regular file counts; a folder of that name is no help program.
#pragma once

#include "platform/desktop_ports.h"

#include <QString>

namespace poteden {

// Looks for the help program that belongs to the program in `programFolder` and
// starts it with `start`. Returns the text of the message box to show, or an empty
// text when the program was started. Without a starter nothing can be started.
QString startHelpProgram(const QString& programFolder, const ProgramStarter& start);

}  // namespace poteden
