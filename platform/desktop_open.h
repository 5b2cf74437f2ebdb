// Hands files and addresses to the desktop's handler for them (no shell is involved).
#pragma once

#include "platform/desktop_ports.h"

namespace poteden {

// Opens through QDesktopServices; returns false when the desktop could not.
Opener desktopOpener();

// Opens a local file with xdg-open, run by `run`. QDesktopServices cannot serve
// here: it reports success as soon as xdg-open has started, while xdg-open's exit
// status tells whether any handler took the file (3 when none is registered).
// xdg-open missing counts as not opened.
FileOpener desktopFileOpener(ProgramRunner run);

}  // namespace poteden
