// The settings the user chooses in the calculator's "設定(&S)" menu, and how they are
// kept: section "OPTIONS" of the user's settings file, through the settings port
// (platform/settings_section.h), so a test hands a section of its own.
//
//   SettingsFile section(kOptionsSection);
//   const OptionsRead read = readUserOptions(section);   // once, at start
//   setupApplication(read.options.language);
//
// Every setting is off, or Japanese, until the user chooses otherwise, so the
// calculator starts as designed. What promises reading gives:
//   - A section that cannot be read, a value that cannot be read and a value of the
//     wrong kind each give that setting's default; `problem` then says so in one
//     line, for standard error, never a box at start.
//   - The place is there only when both of its numbers are.
#pragma once

#include "placement/window_placement.h"
#include "platform/settings_section.h"
#include "widgets/languages.h"

#include <optional>

namespace poteden {

inline constexpr char kOptionsSection[] = "OPTIONS";

// The keys of the section, each with its default.
inline const Setting<bool> kLaptopKeys{"LaptopKeys", false};
inline const Setting<bool> kOpenWhereClosed{"OpenWhereClosed", false};
inline const Setting<int> kLeft{"Left", 0};
inline const Setting<int> kTop{"Top", 0};
inline const Setting<QString> kLanguage{"Language", QStringLiteral("ja")};

struct UserOptions {
    bool laptopKeys = false;       // the laptop keyboard map (main_window/keyboard_map.h)
    bool openWhereClosed = false;  // open where the calculator stood when it last ended
    // Where its outer frame stood then, in the pixels window frames are told in.
    std::optional<placement::Spot> place;
    InterfaceLanguage language = InterfaceLanguage::Japanese;
};

struct OptionsRead {
    UserOptions options;
    QString problem;  // empty when everything read as stored
};

OptionsRead readUserOptions(SettingsSection& section);

// How a language is kept: "ja", "en".
QString languageKey(InterfaceLanguage language);

}  // namespace poteden
