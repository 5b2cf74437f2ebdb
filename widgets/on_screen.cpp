#include "widgets/on_screen.h"

#include "widgets/window_frames.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace poteden {

namespace {

using placement::Box;
using placement::Spot;

class OnScreenKeeper : public QObject {
public:
    explicit OnScreenKeeper(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        // Before the window is shown a move places its frame, so the first place is
        // taken now, with the frame it is expected to have.
        const Box frame = frames::frameOf(window);
        intended_ = frame.topLeft();
        placeAt(placement::fitInside(frame, frames::screenAreaOf(window)));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            // Moved elsewhere before its first showing: that place is the one meant.
            const Box frame = frames::frameOf(window_);
            if (!frames::nearPlace(frame.topLeft(), placed_)) {
                intended_ = frame.topLeft();
                placeAt(placement::fitInside(frame, frames::screenAreaOf(window_)));
            }
            frames::whenSettled(window_, [this] { placeAsMeant(); });
        } else if (event->type() == QEvent::Resize && window_->isVisible()) {
            frames::whenSettled(window_, [this] { keepInside(); });
        }
        return false;
    }

private:
    void placeAt(Spot frameTopLeft)
    {
        frames::moveFrame(window_, frameTopLeft);
        placed_ = frameTopLeft;
    }

    void keepInside()
    {
        if (!window_->isVisible() || window_->isMinimized())
            return;
        const Box frame = frames::frameOf(window_);
        const Spot fitted = placement::fitInside(frame, frames::screenAreaOf(window_));
        if (fitted != frame.topLeft())
            placeAt(fitted);
    }

    // Once the frame is known, the expected frame gives way to the real one, unless
    // someone else has moved the window in the meantime.
    void placeAsMeant()
    {
        const Box frame = frames::frameOf(window_);
        if (!frames::nearPlace(frame.topLeft(), placed_))
            return;
        const Spot fitted = placement::fitInside(frame.movedTo(intended_), frames::screenAreaOf(window_));
        if (fitted != frame.topLeft())
            placeAt(fitted);
    }

    QWidget* window_;
    bool shown_ = false;
    Spot intended_;
    Spot placed_;
};

}  // namespace

void keepOnScreen(QWidget* window) { new OnScreenKeeper(window); }

}  // namespace poteden
