#include "main_window/window_pair.h"

#include "main_window/form_main.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

namespace poteden {

WindowPair::WindowPair(FormMain& main, frmArea::Services areaServices)
    : main_(main), areaServices_(std::move(areaServices)), onX11_(x11::available())
{
    // The pair alone decides when the program ends; the last shown window closing
    // would otherwise end it too, through quit(), which runs every close step.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    main_.installEventFilter(this);
    // Tracking on the bare surface only: moves over a control go to the control,
    // which does not track, and are dropped there.
    main_.centralWidget()->setMouseTracking(true);
    main_.centralWidget()->installEventFilter(this);
    main_.wireSideWindow(SideWindow::Area, [this](QWidget*) { showArea(); });
}

// Deleting a window sends events (its children going) while it is no longer what
// the pair takes it for; none of them may reach the pair.
WindowPair::~WindowPair()
{
    main_.removeEventFilter(this);
    main_.centralWidget()->removeEventFilter(this);
    if (area_) {
        watchArea(false);
        disconnect(area_, nullptr, this, nullptr);
        delete area_.data();
    }
}

void WindowPair::watchArea(bool on)
{
    for (QObject* watched : {static_cast<QObject*>(area_.data()), static_cast<QObject*>(area_->centralWidget())}) {
        if (on)
            watched->installEventFilter(this);
        else
            watched->removeEventFilter(this);
    }
}

bool WindowPair::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == &main_) {
        if (type == QEvent::WindowActivate)
            mainActivated();
        else if (type == QEvent::Close)
            mainClosing();
    } else if (watched == main_.centralWidget()) {
        if (type == QEvent::MouseMove)
            mainSurfaceMoved();
    } else if (area_ && watched == area_) {
        if (type == QEvent::WindowActivate)
            areaActivated();
    } else if (area_ && watched == area_->centralWidget()) {
        if (type == QEvent::MouseMove)
            areaWorkedIn();
    }
    return QObject::eventFilter(watched, event);
}

frmArea* WindowPair::load()
{
    if (area_)
        return area_;
    frmArea::Services services = areaServices_;
    services.placement = [this] {
        // frmArea moves itself there while it loads; on X11 showArea puts it there
        // to the device pixel before mapping it.
        areaPlace_ = besideMain();
        if (!onX11_)
            return areaPlace_;
        const qreal ratio = main_.devicePixelRatioF();
        return QPoint(qRound(areaPlace_.x() / ratio), qRound(areaPlace_.y() / ratio));
    };
    area_ = new frmArea(std::move(services));
    area_->centralWidget()->setMouseTracking(true);
    watchArea(true);
    connect(area_, &frmArea::closed, this, &WindowPair::areaClosed);
    return area_;
}

void WindowPair::mainActivated()
{
    if (main_.isMinimized())
        return;
    // The first activation can come before the main window's own first showing has
    // reached the window system; loading waits until that has gone out.
    QTimer::singleShot(0, this, [this] {
        if (!main_.isMinimized())
            load();
    });
}

void WindowPair::mainSurfaceMoved()
{
    if (main_.isMinimized())
        return;
    frmArea* area = load();
    if (area->isMinimized() || !area->isVisible())
        return;
    moveFrame(area, besideMain());
}

void WindowPair::areaActivated()
{
    if (onX11_ && focusWatch_.takeRegainedAfterGrab(area_->winId()))
        return;
    pullWhenSettled(frameOf(area_), 25);
}

// A window manager may still be moving the frame of a window it has just shown
// or brought back (an animation, a placement of its own) when Qt reports the
// activation; the main window follows once the frame stands still.
void WindowPair::pullWhenSettled(QRect seen, int triesLeft)
{
    QTimer::singleShot(40, this, [this, seen, triesLeft] {
        if (!area_)
            return;
        const QRect now = frameOf(area_);
        if (now == seen || triesLeft <= 0)
            areaWorkedIn();
        else
            pullWhenSettled(now, triesLeft - 1);
    });
}

void WindowPair::areaWorkedIn()
{
    if (!area_ || main_.isMinimized() || area_->isMinimized() || !main_.isVisible())
        return;
    const QRect area = frameOf(area_);
    moveFrame(&main_, {area.x() - frameOf(&main_).width(), area.y()});
}

QRect WindowPair::frameOf(QWidget* window) const
{
    if (onX11_ && window->testAttribute(Qt::WA_WState_Created)) {
        if (const std::optional<QRect> frame = x11::frameRect(window->winId()))
            return *frame;
    }
    return window->frameGeometry();
}

void WindowPair::moveFrame(QWidget* window, QPoint frame)
{
    if (frameOf(window).topLeft() == frame)
        return;
    if (onX11_ && window->isVisible())
        x11::moveFrame(window->winId(), frame);
    else
        window->move(frame);
}

QPoint WindowPair::besideMain() const
{
    const QRect main = frameOf(&main_);
    return {main.x() + main.width(), main.y()};
}

// The main window always accepts its closing, so its close event means it goes.
void WindowPair::mainClosing()
{
    if (!area_ || !area_->isVisible())
        QCoreApplication::exit(0);
}

void WindowPair::areaClosed()
{
    // Loaded afresh at the next activation of the main window.
    watchArea(false);
    area_->deleteLater();
    area_ = nullptr;
    if (!main_.isVisible())
        QCoreApplication::exit(0);
}

void WindowPair::showArea()
{
    frmArea* area = load();
    // A minimised window comes back; any other keeps its state.
    if (area->isMinimized())
        area->setWindowState(area->windowState() & ~Qt::WindowMinimized);
    if (onX11_ && !area->isVisible()) {
        // Put in place before it is mapped, by its client area: Qt learns the
        // frame's width only once the window manager has drawn it, but the frame
        // will be as wide as the main window's. At 200 % Qt can only put a window
        // where a logical pixel starts, which may be one device pixel short of the
        // place; the main window's pull on activation makes up for it.
        const x11::FrameExtents extents = x11::frameExtents(main_.winId()).value_or(x11::FrameExtents{});
        const qreal ratio = main_.devicePixelRatioF();
        const QPoint client = areaPlace_ + QPoint(extents.left, extents.top);
        area->setGeometry(QRect(QPoint(qRound(client.x() / ratio), qRound(client.y() / ratio)), area->size()));
    }
    area->show();
    area->raise();
    area->activateWindow();
}

}  // namespace poteden
