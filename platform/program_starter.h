// Starts programs from an argument list, never through a shell, so a path with
// blanks or shell characters in it starts the right file with the right arguments.
#pragma once

#include "platform/desktop_ports.h"

namespace poteden {

// Starts through QProcess::startDetached and does not wait for the program.
ProgramStarter detachedStarter();

}  // namespace poteden
