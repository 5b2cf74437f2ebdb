/*
 * Draws a ring in the highlight colour round a control while it has the focus. markFocus makes a
 * FocusRing beside the control, under the same parent, which then watches the control's events
 * through an event filter. Focus in copies the control's geometry, masks the ring to a border
 * kRingWidth pixels wide, raises it over its siblings and shows it; focus out or hiding hides it;
 * a move or resize makes it follow again. The ring is a child of the control's parent, so it is
 * deleted with that parent.
 */
#include "widgets/focus_mark.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace poteden {

namespace {

constexpr int kRingWidth = 2;

class FocusRing : public QWidget {
public:
    // The ring is a sibling of the control, so the control's geometry() is already in the ring's
    // own coordinates.
    explicit FocusRing(QWidget* control) : QWidget(control->parentWidget()), control_(control)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            follow();
            raise();
            show();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            follow();
            break;
        default:
            break;
        }
        // Returning false means the control still gets every event it watches.
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Highlight));
    }

private:
    void follow()
    {
        setGeometry(control_->geometry());
        const QRect whole = rect();
        // For a 100×20 control the mask is the whole 100×20 less the inner 96×16 at (2,2), so only
        // a band 2 pixels wide of the filled rectangle shows.
        setMask(QRegion(whole).subtracted(whole.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth)));
    }

    QWidget* control_;
};

}  // namespace

void markFocus(QWidget* control) { new FocusRing(control); }

}  // namespace poteden
