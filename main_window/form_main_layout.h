// The main window's controls as tables: twips rectangles, captions and tooltips.
// FormMain builds every control from these; nothing here depends on a live window.
#pragma once

#include "engine/calc_engine.h"
#include "widgets/twips.h"
#include "main_window/side_window.h"

#include <array>
#include <optional>

namespace poteden::layout {

// The client area below the menu bar. With the key-table panel hidden it ends just
// below the last row of keys, with it shown just below the panel, leaving the same
// margin as the left edge.
inline constexpr int kClientWidth = 6765;
inline constexpr int kClientHeightKeys = 4275;
inline constexpr int kClientHeightPanel = 5655;
inline constexpr int kWindowLeft = 2685;
inline constexpr int kWindowTop = 3075;

struct CalcKeySpec {
    CalcKey key;
    Twips rect;
    const char* tooltip;         // nullptr: none
    const char* accessibleName;  // nullptr: the tooltip, or else the caption
};

// In key order; captions come from the engine's key table.
extern const std::array<CalcKeySpec, kKeyCount> kCalcKeys;
// The one key drawn in a smaller bold face.
inline constexpr CalcKey kPointKey = CalcKey::Point;

struct DisplaySpec {
    const char* name;
    Twips rect;
    const char* accessibleName;
};
inline constexpr DisplaySpec kFormulaLine{"lblCalc2", {120, 420, 6555, 315}, "計算式"};
inline constexpr DisplaySpec kMainLine{"lblCalc", {120, 780, 6555, 315}, "答え"};

// One row of a memory: store key, letter, memory text, clear key.
struct MemoryRowSpec {
    Memory slot;
    int top;
    const char* storeName;
    const char* storeCaption;
    const char* storeTooltip;
    const char* letterName;
    const char* letter;
    const char* memoryName;
    const char* memoryAccessibleName;
    const char* clearName;
    const char* clearCaption;
    const char* clearTooltip;
};
extern const std::array<MemoryRowSpec, 3> kMemoryRows;
inline constexpr int kStoreLeft = 120, kStoreWidth = 1275;
inline constexpr int kLetterLeft = 1500, kLetterWidth = 375;
inline constexpr int kMemoryLeft = 1980, kMemoryWidth = 3195;
inline constexpr int kClearLeft = 5280, kClearWidth = 1395;
inline constexpr int kMemoryRowHeight = 315;

struct OptionSpec {
    const char* caption;
    Twips rect;
    const char* tooltip;
};
// optKakudo(0) degrees, optKakudo(1) radians.
extern const std::array<OptionSpec, 2> kAngleOptions;

inline constexpr Twips kViewHelpRect{4560, 3900, 2115, 255};

struct PanelLabelSpec {
    const char* caption;
    Twips rect;
};
// lblViewTitle(0) and (1), then the 22 lblComKey labels.
extern const std::array<PanelLabelSpec, 2> kPanelTitles;
extern const std::array<PanelLabelSpec, 22> kComKeys;

enum class MenuKind { Action, Menu, Item };
// What choosing an entry does: the window's own handlers, or opening a side window.
enum class MenuRole { Submenu, Exit, Help, OpenArea, OpenUtilities, OpenViewer, OpenGame, OpenHistory, OpenVersion };
struct MenuSpec {
    const char* name;
    const char* caption;
    MenuKind kind;  // Action and Menu sit on the bar; Items belong to the Menu before them
    MenuRole role;
};

// The side window a menu role opens, if it opens one.
std::optional<SideWindow> sideWindowOf(MenuRole role);
extern const std::array<MenuSpec, 9> kMenus;

}  // namespace poteden::layout
