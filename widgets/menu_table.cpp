/*
 * Builds a window's menu bar one MenuEntry at a time, with a MenuCursor telling later Item and
 * SubItem entries which menu and submenu they go into. Entries must therefore come in order: a
 * Menu before its Items, a Submenu before its SubItems. Each caption is translated in the bar's
 * context unless it is Fixed. namedMenu gives a menu its object name and its accessible name.
 * makeCheckable groups a Choice item with the action placed just before it.
 */
#include "widgets/menu_table.h"

#include "platform/utf8_text.h"
#include "widgets/translated.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace poteden {

namespace {

QMenu* namedMenu(QMenu* menu, const char* name)
{
    menu->setObjectName(qs(name));
    // A screen reader names the open menu as its parent does the entry that opens it.
    menu->setAccessibleName(menu->menuAction()->iconText());
    return menu;
}

// A Choice item joins the choices standing just before it in its menu.
void makeCheckable(QAction* item, QMenu* menu, MenuCheck check)
{
    if (check == MenuCheck::None)
        return;
    item->setCheckable(true);
    if (check != MenuCheck::Choice)
        return;
    const QList<QAction*> items = menu->actions();
    // The new item is already last in the list, so the one before it sits at size - 2. If that one
    // is in a group, it is a Choice, and the new item joins it. Three Choice items in a row share
    // one group, while a plain or Check item between them starts a new one.
    QAction* before = items.size() >= 2 ? items[items.size() - 2] : nullptr;
    QActionGroup* group = before ? before->actionGroup() : nullptr;
    if (!group)
        group = new QActionGroup(menu);
    group->addAction(item);
}

}  // namespace

QAction* addMenuEntry(QMenuBar* bar, MenuCursor& at, const MenuEntry& entry)
{
    const QString text =
        entry.wording == MenuWording::Fixed ? qs(entry.caption) : translated(textContext(bar), entry.caption);
    QAction* action = nullptr;
    switch (entry.kind) {
    case MenuKind::Menu:
        at.menu = namedMenu(bar->addMenu(text), entry.name);
        // A new menu clears the submenu, so a submenu of an earlier menu never takes later
        // SubItems.
        at.submenu = nullptr;
        return at.menu->menuAction();
    case MenuKind::Submenu:
        at.submenu = namedMenu(at.menu->addMenu(text), entry.name);
        return at.submenu->menuAction();
    case MenuKind::Item:
    case MenuKind::SubItem: {
        QMenu* menu = entry.kind == MenuKind::Item ? at.menu : at.submenu;
        action = menu->addAction(text);
        makeCheckable(action, menu, entry.check);
        break;
    }
    case MenuKind::Action:
        action = bar->addAction(text);
        break;
    }
    // Menus were named in namedMenu and have already returned; only items and bar commands reach
    // this line.
    action->setObjectName(qs(entry.name));
    return action;
}

}  // namespace poteden
