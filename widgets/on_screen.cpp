#include "widgets/on_screen.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace poteden {

namespace {

// A usual title bar and border, in device pixels, for a frame not known yet.
constexpr QMargins kUsualFrame{4, 32, 4, 4};
// How long after a showing the window manager may take to tell the frame.
constexpr int kFrameCheckMs = 50;
constexpr int kFrameChecks = 60;

QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

bool frameKnown(const QWidget* window) { return window->frameGeometry() != window->geometry(); }

// The margins a frame will have: those of a framed window of the program, else the usual ones.
QMargins expectedMargins(const QWidget* window)
{
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && frameKnown(other) &&
            !(other->windowFlags() & Qt::FramelessWindowHint))
            return frameMargins(other);
    }
    const double ratio = window->devicePixelRatioF();
    const auto logical = [ratio](int device) { return static_cast<int>(std::ceil(device / ratio)); };
    return {logical(kUsualFrame.left()), logical(kUsualFrame.top()), logical(kUsualFrame.right()),
            logical(kUsualFrame.bottom())};
}

// Positions a frame's top-left may differ from the one asked for: a border of half
// a logical pixel at 200 % rounds either way.
bool sameFramePlace(QPoint a, QPoint b) { return (a - b).manhattanLength() <= 2; }

class OnScreenKeeper : public QObject {
public:
    explicit OnScreenKeeper(QWidget* window) : QObject(window), window_(window)
    {
        checks_.setInterval(kFrameCheckMs);
        connect(&checks_, &QTimer::timeout, this, [this] {
            if (--checksLeft_ <= 0)
                checks_.stop();
            checkKnownFrame();
        });
        window->installEventFilter(this);
        // Before the window exists on the screen a move places its frame, so the
        // first place is taken now, from an estimate of the frame.
        intended_ = window->pos();
        if (window->isVisible() && frameKnown(window))
            placeAt(fittedFramePosition(window->frameGeometry(), available()));
        else
            placeAt(fittedFramePosition(QRect(intended_, window->size().grownBy(expectedMargins(window))), available()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (!frameKnown(window_)) {
                checksLeft_ = kFrameChecks;
                checks_.start();
            }
            break;
        case QEvent::Move:
            if (checks_.isActive())
                checkKnownFrame();
            break;
        case QEvent::Resize:
            if (checks_.isActive())
                checkKnownFrame();
            else if (window_->isVisible() && frameKnown(window_))
                placeAt(fittedFramePosition(window_->frameGeometry(), available()));
            break;
        default:
            break;
        }
        return false;
    }

private:
    QRect available() const { return window_->screen()->availableGeometry(); }

    void placeAt(QPoint frameTopLeft)
    {
        if (frameTopLeft != window_->frameGeometry().topLeft())
            window_->move(frameTopLeft);
        placed_ = frameTopLeft;
    }

    // Once the frame is known, the estimate gives way to the frame itself, unless
    // someone else has moved the window in the meantime.
    void checkKnownFrame()
    {
        if (!frameKnown(window_))
            return;
        checks_.stop();
        const QRect frame = window_->frameGeometry();
        if (!sameFramePlace(frame.topLeft(), placed_))
            return;
        const QPoint fitted = fittedFramePosition(QRect(intended_, frame.size()), available());
        if (!sameFramePlace(frame.topLeft(), fitted) || !available().contains(frame))
            placeAt(fitted);
    }

    QWidget* window_;
    QTimer checks_;
    int checksLeft_ = 0;
    QPoint intended_;
    QPoint placed_;
};

}  // namespace

void keepOnScreen(QWidget* window) { new OnScreenKeeper(window); }

QPoint fittedFramePosition(const QRect& frame, const QRect& area)
{
    QPoint at = frame.topLeft();
    if (frame.right() > area.right())
        at.rx() -= frame.right() - area.right();
    if (frame.bottom() > area.bottom())
        at.ry() -= frame.bottom() - area.bottom();
    at.setX(std::max(at.x(), area.left()));
    at.setY(std::max(at.y(), area.top()));
    return at;
}

}  // namespace poteden
