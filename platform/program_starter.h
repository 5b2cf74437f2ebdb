// Starts programs from an argument list, never through a shell, so a path with
// blanks or shell characters in it starts the right file with the right arguments.
#pragma once

#include "platform/desktop_ports.h"

namespace poteden {

// Starts through QProcess::startDetached and does not wait for the program.
ProgramStarter detachedStarter();

// Runs through a QProcess that the event loop watches, so nothing waits for the
// program: its exit status arrives later as a call of `ended`. The program's output
// goes where this process's goes, and it reads nothing. A program still running
// when the application quits is stopped then (a program it started itself, such as
// an editor, keeps running).
ProgramRunner watchedRunner();

}  // namespace poteden
