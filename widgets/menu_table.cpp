#include "widgets/menu_table.h"

#include "platform/utf8_text.h"

#include <QMenu>
#include <QMenuBar>

namespace poteden {

QAction* addMenuEntry(QMenuBar* bar, QMenu*& menu, const char* name, const char* caption, MenuKind kind)
{
    switch (kind) {
    case MenuKind::Menu:
        menu = bar->addMenu(qs(caption));
        menu->setObjectName(qs(name));
        // A screen reader names the open menu as the bar does its entry.
        menu->setAccessibleName(menu->menuAction()->iconText());
        return menu->menuAction();
    case MenuKind::Item: {
        QAction* item = menu->addAction(qs(caption));
        item->setObjectName(qs(name));
        return item;
    }
    case MenuKind::Action:
        break;
    }
    QAction* action = bar->addAction(qs(caption));
    action->setObjectName(qs(name));
    return action;
}

}  // namespace poteden
