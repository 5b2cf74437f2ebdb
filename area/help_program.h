// The area window's help: the program "Help.exe" in the application folder,
// started with the single argument "[A]" and not waited for.
//
// The program is started from an argument list, never through a shell, so a
// folder path with blanks or shell characters in it starts the right file. Only a
// regular file counts; a folder called "Help.exe" is no help program.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace poteden {

// Starts `program` with `arguments` without waiting for it; false when it could
// not be started. Windows take one so that tests can watch what would be started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

// Starts through QProcess::startDetached.
ProgramStarter detachedStarter();

// Looks for "Help.exe" in `programFolder` (as the read-me is looked for) and
// starts it. Returns the text of the message box to show, or an empty text when
// the program was started.
QString startHelpProgram(const QString& programFolder, const ProgramStarter& start);

}  // namespace poteden
