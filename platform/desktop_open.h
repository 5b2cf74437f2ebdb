// Hands files and addresses to the desktop's handler for them (no shell is involved).
#pragma once

#include "platform/desktop_ports.h"

namespace poteden {

// Opens through QDesktopServices; returns false when the desktop could not.
Opener desktopOpener();

}  // namespace poteden
