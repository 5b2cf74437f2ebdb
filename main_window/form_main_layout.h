// The main window's controls and menu as tables of kit rows: names, captions, twips
// rectangles, tooltips, looks and what screen readers call them. FormMain builds
// every control from these; nothing here depends on a live window.
#pragma once

#include "engine/calc_engine.h"
#include "main_window/side_window.h"
#include "widgets/languages.h"
#include "widgets/controls.h"
#include "widgets/menu_table.h"

#include <array>
#include <variant>

namespace poteden::layout {

// The client area below the menu bar. With the key-table panel hidden it ends just
// below the last row of keys, with it shown just below the panel, leaving the same
// margin as the left edge.
inline constexpr int kClientWidth = 6765;
inline constexpr int kClientHeightKeys = 4275;
inline constexpr int kClientHeightPanel = 5655;
inline constexpr int kWindowLeft = 2685;
inline constexpr int kWindowTop = 3075;

// The key array "cmdCalc", one row for each key at the key's index. Captions come from
// the engine's key table; a key without an accessible name of its own is called by its
// tooltip, or else by its caption.
extern const std::array<ControlSpec, kKeyCount> kCalcKeys;

// The two display lines: the start of a long number or formula is what gives way, so
// the last key typed stays in sight.
inline constexpr Look kDisplayLook{.points = 11.25,
                                   .bold = true,
                                   .text = Ink::fixed(0x0000FF),
                                   .ground = Ink::desktop(QPalette::WindowText),
                                   .indent = 3};  // keeps the last digit clear of the edge
inline constexpr ControlSpec kFormulaLine{.name = "lblCalc2", .rect = {120, 420, 6555, 315},
                                          .alignment = Qt::AlignRight, .look = kDisplayLook,
                                          .accessibleName = QT_TRANSLATE_NOOP("poteden::FormMain", "計算式")};
inline constexpr ControlSpec kMainLine{.name = "lblCalc", .rect = {120, 780, 6555, 315},
                                       .alignment = Qt::AlignRight, .look = kDisplayLook,
                                       .accessibleName = QT_TRANSLATE_NOOP("poteden::FormMain", "答え")};

// A row of each memory: store key, letter, memory text and clear key. Each table holds
// one row for each memory, tagged with it, in memory order.
constexpr int tagOf(Memory slot) { return static_cast<int>(slot); }
extern const std::array<ControlSpec, 3> kMemoryStores;
extern const std::array<ControlSpec, 3> kMemoryLetters;
extern const std::array<ControlSpec, 3> kMemoryValues;
extern const std::array<ControlSpec, 3> kMemoryClears;

// optKakudo(0) degrees, optKakudo(1) radians.
extern const std::array<ControlSpec, 2> kAngleOptions;

inline constexpr ControlSpec kViewHelp{"cmdViewHelp", nullptr, {4560, 3900, 2115, 255}};

// The key-table panel: lblViewTitle(0) and (1), then the 22 lblComKey labels.
extern const std::array<ControlSpec, 2> kPanelTitles;
extern const std::array<ControlSpec, 22> kComKeys;

// What choosing a menu entry does: one of the window's own commands, opening a side
// window, or choosing the language of the interface.
enum class MenuCommand { Submenu, Exit, Help, LaptopKeys, OpenWhereClosed };
using MenuRole = std::variant<MenuCommand, SideWindow, InterfaceLanguage>;

// The menu bar: "終了(&X)", the menu "他画面へ(&N)" with the side windows' items, "ヘルプ(&H)",
// then the side windows' entries on the bar itself, each in the order of kSideWindows,
// and last the menu "設定(&S)" with its two switches and the languages' submenu, a
// choice for each row of kLanguages.
inline constexpr std::size_t kSettingsRowCount = 4 + kLanguages.size();
inline constexpr std::size_t kMenuRowCount = 3 + kSideWindowCount + kSettingsRowCount;
extern const std::array<MenuRow<MenuRole>, kMenuRowCount> kMenus;

}  // namespace poteden::layout
