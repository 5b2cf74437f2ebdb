// A window's menu bar from a table: one row for each command, menu and item, in the
// order the bar shows them, each carrying what choosing it does in the window's own
// terms. The window connects the entries by that role in one place.
//
//   enum class AreaMenu { Close, Shapes, ShowShapes, HideShapes, Help, HelpItem };
//   constexpr MenuRow<AreaMenu> kMenus[] = {
//       {"mnuClose", "やめる(&X)", MenuKind::Action, AreaMenu::Close},
//       {"mnuSub", "図形表示(&S)", MenuKind::Menu, AreaMenu::Shapes},
//       {"mnuSubView", "ひょうじ", MenuKind::Item, AreaMenu::ShowShapes},
//       ...
//   };
//   buildMenuBar(menuBar(), kMenus, [this](AreaMenu role, QAction* action) { ... });
#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace poteden {

// Action: a command on the bar itself; Menu: a menu on the bar; Item: an item of the
// menu put on the bar before it.
enum class MenuKind { Action, Menu, Item };

template <class Role>
struct MenuRow {
    const char* name;  // the object name of the action, or of the menu
    const char* caption;  // marked for translation in the context of the bar's window
    MenuKind kind;
    Role role;
};

// Adds one entry after those already on `bar`; `menu` is the menu last put on the bar,
// which a Menu entry replaces. Returns the entry's action; a Menu's is the menu's own,
// whose menu<QMenu*>() is the menu.
QAction* addMenuEntry(QMenuBar* bar, QMenu*& menu, const char* name, const char* caption, MenuKind kind);

// Adds every row in order and hands each row's role and action to `wire`.
template <class Rows, class Wire>
void buildMenuBar(QMenuBar* bar, const Rows& rows, Wire wire)
{
    QMenu* menu = nullptr;
    for (const auto& row : rows)
        wire(row.role, addMenuEntry(bar, menu, row.name, row.caption, row.kind));
}

}  // namespace poteden
