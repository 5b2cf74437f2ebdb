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
//
// Every menu, a submenu included, is named for screen readers as the entry that
// opens it; an item is named by its caption.
#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace poteden {

// Action: a command on the bar itself; Menu: a menu on the bar; Item: an item of the
// menu put on the bar before it; Submenu: a menu inside that menu; SubItem: an item
// of the submenu put before it.
enum class MenuKind { Action, Menu, Item, Submenu, SubItem };

// None: a plain command; Check: an item that is on or off by itself; Choice: one of
// the Choice items that stand together in one menu, of which one is on.
enum class MenuCheck { None, Check, Choice };

// Translated: the caption is marked for translation in the context of the bar's
// window; Fixed: it reads the same in every language of the interface (the name of
// a language, written in that language).
enum class MenuWording { Translated, Fixed };

template <class Role>
struct MenuRow {
    const char* name;  // the object name of the action, or of the menu
    const char* caption;
    MenuKind kind;
    Role role;
    MenuCheck check = MenuCheck::None;
    MenuWording wording = MenuWording::Translated;
};

// Where the next entry goes: the menu last put on the bar, and the submenu last put in it.
struct MenuCursor {
    QMenu* menu = nullptr;
    QMenu* submenu = nullptr;
};

struct MenuEntry {
    const char* name;
    const char* caption;
    MenuKind kind;
    MenuCheck check = MenuCheck::None;
    MenuWording wording = MenuWording::Translated;
};

// Adds one entry after those already on `bar` and moves `at` on. Returns the entry's
// action; a menu's is the menu's own, whose menu<QMenu*>() is the menu.
QAction* addMenuEntry(QMenuBar* bar, MenuCursor& at, const MenuEntry& entry);

// Adds every row in order and hands each row's role and action to `wire`.
template <class Rows, class Wire>
void buildMenuBar(QMenuBar* bar, const Rows& rows, Wire wire)
{
    MenuCursor at;
    for (const auto& row : rows)
        wire(row.role, addMenuEntry(bar, at, {row.name, row.caption, row.kind, row.check, row.wording}));
}

}  // namespace poteden
