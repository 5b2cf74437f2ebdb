/*
 * Keeps one hidden notification widget per window, made on first use. Each announcement hides it
 * and shows it again with the text as its accessible name.
 */
#include "widgets/announce.h"

#include "widgets/accessible_role.h"

#include <QWidget>

namespace poteden {

namespace {

QWidget* announcementOf(QWidget* window)
{
    const QString name = QStringLiteral("announcement");
    // The note is found by name among the window's direct children, so later calls reuse the one
    // made below.
    if (auto* note = window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
        return note;
    auto* note = new QWidget(window);
    note->setObjectName(name);
    setAccessibleRole(note, QAccessible::Notification);
    note->setFocusPolicy(Qt::NoFocus);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setGeometry(0, 0, 0, 0);
    note->hide();
    return note;
}

}  // namespace

void announce(QWidget* shownBy, const QString& text)
{
    if (text.isEmpty())
        return;
    QWidget* note = announcementOf(shownBy->window());
    // Appearing is what a screen reader speaks; the same text twice is said twice.
    note->hide();
    note->setAccessibleName(text);
    note->show();
}

}  // namespace poteden
