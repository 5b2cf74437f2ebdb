// Picks an entry of the next popup menu by its text, as a user would, and closes
// the menu. An entry that is disabled is not chosen.
//
//   PopupChooser chooser(u"コピー"_s);     // armed until it goes out of scope
//   QCoreApplication::sendEvent(widget, &contextMenuEvent);
//   QVERIFY(chooser.chosen());
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

class PopupChooser {
public:
    explicit PopupChooser(const QString& entry) : entry_(entry)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            timer_.stop();
            for (QAction* action : menu->actions()) {
                if (action->text() == entry_ && action->isEnabled()) {
                    chosen_ = true;
                    action->trigger();
                }
            }
            menu->close();
        });
        timer_.start();
    }
    bool chosen() const { return chosen_; }

private:
    QString entry_;
    QTimer timer_;
    bool chosen_ = false;
};
