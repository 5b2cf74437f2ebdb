#include "widgets/menu_table.h"

#include "platform/utf8_text.h"
#include "widgets/translated.h"

#include <QMenu>
#include <QMenuBar>

namespace poteden {

QAction* addMenuEntry(QMenuBar* bar, QMenu*& menu, const char* name, const char* caption, MenuKind kind)
{
    const QString text = translated(textContext(bar), caption);
    switch (kind) {
    case MenuKind::Menu:
        menu = bar->addMenu(text);
        menu->setObjectName(qs(name));
        // A screen reader names the open menu as the bar does its entry.
        menu->setAccessibleName(menu->menuAction()->iconText());
        return menu->menuAction();
    case MenuKind::Item: {
        QAction* item = menu->addAction(text);
        item->setObjectName(qs(name));
        return item;
    }
    case MenuKind::Action:
        break;
    }
    QAction* action = bar->addAction(text);
    action->setObjectName(qs(name));
    return action;
}

}  // namespace poteden
