#include "widgets/focus_mark.h"

#include <QEvent>
#include <QFocusFrame>
#include <QWidget>

namespace poteden {

namespace {

class FocusMark : public QObject {
public:
    explicit FocusMark(QWidget* control) : QObject(control), control_(control), ring_(new QFocusFrame(control))
    {
        ring_->setObjectName(control->objectName() + QStringLiteral("_focus"));
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            ring_->setWidget(control_);
        else if (event->type() == QEvent::FocusOut)
            ring_->setWidget(nullptr);
        return false;
    }

private:
    QWidget* control_;
    QFocusFrame* ring_;
};

}  // namespace

void markFocus(QWidget* control) { new FocusMark(control); }

}  // namespace poteden
