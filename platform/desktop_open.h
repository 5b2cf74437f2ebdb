// Hands files and addresses to the desktop's handler for them (no shell is involved).
// Windows take an Opener so that tests can watch what would be opened.
#pragma once

#include <QUrl>
#include <functional>

namespace poteden {

using Opener = std::function<bool(const QUrl&)>;

// Opens through QDesktopServices; returns false when the desktop could not.
Opener desktopOpener();

}  // namespace poteden
