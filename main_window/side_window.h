// The windows the main window's menu opens, one row each: the one place their
// names, menu entries and ways of opening are written. The menu bar, the roles of
// its entries and the count of side windows all come from these rows.
//
// A new side window is its name in SideWindow and its row at that name's index;
// then main() wires it (FormMain::wireModalWindow) or its owner does.
#pragma once

#include "engine/table_order.h"
#include "engine/text_marks.h"
#include "widgets/menu_table.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace poteden {

enum class SideWindow { Area, Utilities, Viewer, Game, History, Version };

enum class Opening {
    Modal,  // made afresh at every choice of its entry and shown modal over the main
            // window, so nothing it showed survives its closing
    Kept,   // made once and kept by its owner (the window pair, the history keeper),
            // shown modeless beside the main window
};

struct SideWindowRow {
    SideWindow id;
    const char* name;     // the object name of its menu entry
    const char* caption;  // its menu entry, with the access key
    MenuKind kind;        // Item: under "他画面へ(&N)"; Action: on the bar itself, after "ヘルプ(&H)"
    Opening opening;
};

inline constexpr std::array kSideWindows{
    SideWindowRow{SideWindow::Area, "mnuAreaForm", POTEDEN_TR_NOOP("poteden::FormMain", "面積・体積計算(&A)"), MenuKind::Item, Opening::Kept},
    SideWindowRow{SideWindow::Utilities, "mnuNextForm", POTEDEN_TR_NOOP("poteden::FormMain", "オマケ計算(&O)"), MenuKind::Item, Opening::Modal},
    SideWindowRow{SideWindow::Viewer, "mnuGoView", POTEDEN_TR_NOOP("poteden::FormMain", "簡易ビューワへ(&V)"), MenuKind::Item, Opening::Modal},
    SideWindowRow{SideWindow::Game, "mnuGoGame", POTEDEN_TR_NOOP("poteden::FormMain", "ゲーム画面へ(&G)"), MenuKind::Item, Opening::Modal},
    SideWindowRow{SideWindow::History, "mnuHistory", POTEDEN_TR_NOOP("poteden::FormMain", "計算履歴(&R)"), MenuKind::Item, Opening::Kept},
    SideWindowRow{SideWindow::Version, "mnuVersion", POTEDEN_TR_NOOP("poteden::FormMain", "バージョン(&V)"), MenuKind::Action, Opening::Modal},
};
static_assert(inNameOrder(kSideWindows, &SideWindowRow::id), "each row sits at its window's index");
static_assert(std::ranges::all_of(kSideWindows,
                                  [](const SideWindowRow& row) {
                                      return row.kind == MenuKind::Item || row.kind == MenuKind::Action;
                                  }),
              "a side window is opened by an entry of the bar or of its first menu");

inline constexpr std::size_t kSideWindowCount = kSideWindows.size();

// The row of `id`; a name without a row fails the build where it is known then, else
// throws std::out_of_range.
constexpr const SideWindowRow& sideWindowRow(SideWindow id) { return kSideWindows.at(static_cast<std::size_t>(id)); }

}  // namespace poteden
