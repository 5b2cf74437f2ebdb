// Every text of a window a user sees or hears: its title, and of the window and each
// control in it the tooltip, accessible name and description, a button's or a
// label's text, and the texts of the menu entries it holds.
//
//   const QStringList texts = seenTexts(window);
#pragma once

#include "widgets/languages.h"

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

// `text` without the names the languages' menu gives in every language of the
// interface (its own caption and each language's entry): as menu texts ("日本語(&J)"),
// as the accessible names made of them ("日本語(J)") and bare ("日本語"), as the
// read-me names them.
inline QString withoutLanguageNames(QString text)
{
    QStringList names{QString::fromUtf8(poteden::kLanguageMenuCaption)};
    for (const poteden::LanguageRow& row : poteden::kLanguages)
        names << QString::fromUtf8(row.menuCaption);
    for (const QString& name : names) {
        const QString bare = name.left(name.lastIndexOf(u'('));
        for (const QString& form : {name, QString(name).remove(u'&'), bare})
            text.remove(form);
    }
    return text;
}
