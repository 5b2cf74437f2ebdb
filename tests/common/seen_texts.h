// Every text of a window a user sees or hears: its title, and of the window and each
// control in it the tooltip, accessible name and description, a button's or a
// label's text, and the texts of the menu entries it holds.
//
//   const QStringList texts = seenTexts(window);
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QStringList>
#include <QWidget>

inline QStringList seenTexts(const QWidget& window)
{
    QStringList seen{window.windowTitle()};
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* w : widgets) {
        seen << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            seen << button->text();
        if (const auto* label = qobject_cast<const QLabel*>(w))
            seen << label->text();
        for (const QAction* action : w->actions())
            seen << action->text() << action->toolTip();
    }
    return seen;
}
