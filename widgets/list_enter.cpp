#include "widgets/list_enter.h"

#include <QKeyEvent>
#include <QListWidget>

namespace poteden {

namespace {

class EnterFilter : public QObject {
public:
    EnterFilter(QListWidget* list, std::function<void(QListWidgetItem*)> act)
        : QObject(list), list_(list), act_(std::move(act))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        act_(list_->currentItem());
        return true;
    }

private:
    QListWidget* list_;
    std::function<void(QListWidgetItem*)> act_;
};

}  // namespace

// Installed last, the filter sees the key before any filter the window put on the list.
void actOnEnter(QListWidget* list, std::function<void(QListWidgetItem* current)> act)
{
    list->installEventFilter(new EnterFilter(list, std::move(act)));
}

}  // namespace poteden
