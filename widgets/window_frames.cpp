#include "widgets/window_frames.h"


#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <limits>

namespace poteden::frames {

namespace {

using placement::Box;
using placement::Spot;

constexpr char kKeptClear[] = "poteden_keptClear";
// A usual title bar and border, in device pixels, for a frame not known yet.
constexpr QMargins kUsualFrame{4, 32, 4, 4};

using placement::FrameExtents;
using placement::WindowSystem;

WindowSystem* handedSystem = nullptr;

bool deviceUnits() { return handedSystem != nullptr; }

Box box(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Each screen keeps its own top-left corner in Qt's logical pixels and counts from
// there at its own scale.
QPointF scaledFrom(QPointF point, QPoint origin, qreal ratio) { return origin + (point - QPointF(origin)) * ratio; }

Box deviceBox(const QRect& logical, const QScreen* screen)
{
    const QPoint origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    const QPointF topLeft = scaledFrom(logical.topLeft(), origin, ratio);
    return {qRound(topLeft.x()), qRound(topLeft.y()), qRound(logical.width() * ratio),
            qRound(logical.height() * ratio)};
}

const QScreen* screenOf(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

void useWindowSystem(WindowSystem* system) { handedSystem = system; }

WindowSystem* windowSystem() { return handedSystem; }

// The screen whose device pixels hold `point`, and the logical point there.
QPoint logicalPoint(Spot point)
{
    if (!deviceUnits())
        return {point.x, point.y};
    for (const QScreen* screen : QGuiApplication::screens()) {
        const Box device = deviceBox(screen->geometry(), screen);
        if (point.x >= device.x && point.x < device.right() && point.y >= device.y && point.y < device.bottom()) {
            const QPointF logical =
                scaledFrom(QPointF(point.x, point.y), screen->geometry().topLeft(), 1 / screen->devicePixelRatio());
            return logical.toPoint();
        }
    }
    const qreal ratio = qApp->devicePixelRatio();
    return QPoint(qRound(point.x / ratio), qRound(point.y / ratio));
}

namespace {

bool created(const QWidget* window) { return window->testAttribute(Qt::WA_WState_Created); }

std::optional<FrameExtents> ownExtents(const QWidget* window)
{
    if (!deviceUnits() || !created(window))
        return std::nullopt;
    return handedSystem->frameExtents(window->winId());
}

bool framedWindow(const QWidget* window)
{
    return window->isWindow() && window->isVisible() && !(window->windowFlags() & Qt::FramelessWindowHint) &&
           window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip;
}

// Before the window manager has told the frame, Qt's place of a window is that of
// its frame's top-left corner.
Box placeByQt(const QWidget* window, const QMargins& m)
{
    const Box client = deviceBox(QRect(window->pos(), window->size()), screenOf(window));
    return {client.x, client.y, client.width + m.left() + m.right(), client.height + m.top() + m.bottom()};
}

// The client area as the window system has it, once the window manager has framed it.
std::optional<Box> managedClient(const QWidget* window)
{
    if (!deviceUnits() || !created(window) || !window->isVisible() || !ownExtents(window))
        return std::nullopt;
    return handedSystem->clientArea(window->winId());
}

}  // namespace

bool frameKnown(const QWidget* window)
{
    if (!deviceUnits())
        return true;
    return window->isVisible() && ownExtents(window).has_value();
}

QMargins margins(const QWidget* window)
{
    if (!deviceUnits()) {
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    }
    if (const std::optional<FrameExtents> e = ownExtents(window))
        return {e->left, e->top, e->right, e->bottom};
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && framedWindow(other)) {
            if (const std::optional<FrameExtents> e = ownExtents(other))
                return {e->left, e->top, e->right, e->bottom};
        }
    }
    return kUsualFrame;
}

Box frameOf(const QWidget* window)
{
    if (!deviceUnits())
        return box(window->frameGeometry());
    const QMargins m = margins(window);
    if (const std::optional<Box> client = managedClient(window))
        return {client->x - m.left(), client->y - m.top(), client->width + m.left() + m.right(),
                client->height + m.top() + m.bottom()};
    return placeByQt(window, m);
}

void moveFrame(QWidget* window, Spot topLeft)
{
    if (frameOf(window).topLeft() == topLeft)
        return;
    if (deviceUnits() && frameKnown(window))
        handedSystem->moveFrame(window->winId(), topLeft);
    else
        window->move(logicalPoint(topLeft));
}

Box availableAreaAt(Spot point)
{
    std::vector<Box> areas;
    // The X server's own monitors: Qt's logical screens rounded back to device
    // pixels can be a pixel off at 150 %.
    if (deviceUnits()) {
        areas = handedSystem->monitorAreas();
    }
    if (areas.empty()) {
        for (const QScreen* screen : QGuiApplication::screens())
            areas.push_back(deviceUnits() ? deviceBox(screen->availableGeometry(), screen)
                                          : box(screen->availableGeometry()));
    }
    Box nearest;
    long long nearestDistance = std::numeric_limits<long long>::max();
    for (const Box& area : areas) {
        const long long dx = point.x < area.x ? area.x - point.x : std::max(0, point.x - (area.right() - 1));
        const long long dy = point.y < area.y ? area.y - point.y : std::max(0, point.y - (area.bottom() - 1));
        if (dx * dx + dy * dy < nearestDistance) {
            nearest = area;
            nearestDistance = dx * dx + dy * dy;
        }
    }
    return nearest;
}

Box screenAreaOf(const QWidget* window)
{
    const Box frame = frameOf(window);
    return availableAreaAt({frame.x + frame.width / 2, frame.y + frame.height / 2});
}

namespace {

constexpr int kSettleCheckMs = 20;
constexpr int kSettleChecks = 100;

bool settled(const QWidget* window)
{
    if (!frameKnown(window))
        return false;
    if (!deviceUnits())
        return true;
    const std::optional<Box> client = handedSystem->clientArea(window->winId());
    const qreal ratio = window->devicePixelRatioF();
    return client && std::abs(client->width - window->width() * ratio) <= 1 &&
           std::abs(client->height - window->height() * ratio) <= 1;
}

// Calls `then` once `done` holds, or when the checks run out.
void checkUntil(QWidget* window, std::function<bool()> done, std::function<void()> then, int checksLeft)
{
    if (done() || checksLeft <= 0) {
        then();
        return;
    }
    QTimer::singleShot(kSettleCheckMs, window,
                       [window, done = std::move(done), then = std::move(then), checksLeft]() mutable {
                           checkUntil(window, std::move(done), std::move(then), checksLeft - 1);
                       });
}

}  // namespace

void whenSettled(QWidget* window, std::function<void()> then)
{
    checkUntil(window, [window] { return settled(window); }, std::move(then), kSettleChecks);
}

bool nearPlace(Spot a, Spot b) { return std::abs(a.x - b.x) <= 3 && std::abs(a.y - b.y) <= 3; }

namespace {

class ShowingPlacer : public QObject {
public:
    ShowingPlacer(QWidget* window, std::function<Spot()> place, std::function<void()> then)
        : QObject(window), window_(window), place_(std::move(place)), then_(std::move(then))
    {
        placed_ = place_();
        moveFrame(window, placed_);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        window_->removeEventFilter(this);
        whenSettled(window_, [this] {
            // Moved to the device pixel, and on once the window manager has done it.
            const Spot place = nearPlace(frameOf(window_).topLeft(), placed_) ? place_() : frameOf(window_).topLeft();
            moveFrame(window_, place);
            checkUntil(window_, [this, place] { return frameOf(window_).topLeft() == place; },
                       [this] {
                           if (then_)
                               then_();
                           deleteLater();
                       },
                       kSettleChecks);
        });
        return false;
    }

private:
    QWidget* window_;
    std::function<Spot()> place_;
    std::function<void()> then_;
    Spot placed_;
};

}  // namespace

void placeForShowing(QWidget* window, std::function<Spot()> place, std::function<void()> then)
{
    if (window->isVisible()) {
        moveFrame(window, place());
        if (then)
            then();
        return;
    }
    new ShowingPlacer(window, std::move(place), std::move(then));
}

void markKeptClear(QWidget* control) { control->setProperty(kKeptClear, true); }

Box keptClear(const QWidget* window)
{
    QRect local;
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (child->property(kKeptClear).toBool() && child->isVisibleTo(window))
            local |= QRect(child->mapTo(window, QPoint(0, 0)), child->size());
    }
    if (local.isEmpty())
        return {};
    const Box frame = frameOf(window);
    Box marked;
    if (!deviceUnits()) {
        marked = box(local.translated(window->geometry().topLeft()));
    } else {
        const QMargins m = margins(window);
        const qreal ratio = window->devicePixelRatioF();
        marked = {frame.x + m.left() + qRound(local.x() * ratio), frame.y + m.top() + qRound(local.y() * ratio),
                  qRound(local.width() * ratio), qRound(local.height() * ratio)};
    }
    // With the title bar and all between: the caption and the menu are read and used too.
    const int left = std::min(frame.x, marked.x);
    const int right = std::max(frame.right(), marked.right());
    return {left, frame.y, right - left, marked.bottom() - frame.y};
}

std::vector<Box> otherWindows(const QWidget* window, const QWidget* besides)
{
    std::vector<Box> frames;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other != besides && framedWindow(other) && !other->isMinimized())
            frames.push_back(frameOf(other));
    }
    return frames;
}

}  // namespace poteden::frames
