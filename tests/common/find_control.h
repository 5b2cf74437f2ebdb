// The control called `name` in `window`, of type T. A window test that cannot find a
// control it drives cannot go on, so the run ends there, naming the control.
//
//   auto* list = control<QListView>(form, "FileSelect");
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

template <class T = QWidget>
T* control(const QObject& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}
