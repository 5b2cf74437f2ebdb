// What a core hands back for the window to show: message boxes in order, and a beep.
// Cores never open a dialog themselves.
#pragma once

#include <string>

namespace poteden {

// One modal message box with an OK button. An empty title means the application title.
struct Notice {
    std::string text;
    std::string title;

    bool operator==(const Notice&) const = default;
};

}  // namespace poteden
