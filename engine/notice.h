// What a core hands back for the window to show: message boxes in order, and a beep.
// Cores never open a dialog themselves.
#pragma once

#include <string>

namespace poteden {

// One modal message box with an OK button. An empty title means the application title.
// Its texts are marked for translation in `context` (engine/text_marks.h), where the
// kit looks them up when it shows the box; none: they are shown as they are.
struct Notice {
    std::string text;
    std::string title;
    const char* context = nullptr;

    // The same box: it says the same, wherever its texts are looked up.
    bool operator==(const Notice& other) const { return text == other.text && title == other.title; }
};

}  // namespace poteden
