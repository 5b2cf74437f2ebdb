// The options poteden answers before it makes any window, so that they work in a
// terminal without a display: --help and --version print to standard output and
// end the program with status 0; an option that neither poteden nor Qt knows, or
// an argument (poteden opens no files), ends it with one line on standard error
// and status 2. Qt's own options (-platform, -style, -display, ...) are left in
// place for QApplication to take.
#pragma once

#include <optional>

namespace poteden {

// The status to end the program with, or nothing when the calculator should start.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace poteden
