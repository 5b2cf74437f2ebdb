#include "main_window/window_pair.h"

#include "main_window/form_main.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

namespace poteden {

WindowPair::WindowPair(FormMain& main, frmArea::Services areaServices)
    : main_(main), areaServices_(std::move(areaServices))
{
    // The pair alone decides when the program ends; the last shown window closing
    // would otherwise end it too, through quit(), which runs every close step.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    main_.installEventFilter(this);
    placeCheck_.setInterval(50);
    connect(&placeCheck_, &QTimer::timeout, this, &WindowPair::checkPlaces);
    // Tracking on the bare surface only: moves over a control go to the control,
    // which does not track, and are dropped there.
    main_.centralWidget()->setMouseTracking(true);
    main_.centralWidget()->installEventFilter(this);
    main_.wireSideWindow(SideWindow::Area, [this](QWidget*) { showArea(); });
}

WindowPair::~WindowPair() { delete area_.data(); }

bool WindowPair::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == &main_) {
        if (type == QEvent::WindowActivate)
            mainActivated();
        else if (type == QEvent::Close)
            mainClosing();
        else if (type == QEvent::Move)
            confirmPlace(&main_, mainPlacing_);
    } else if (watched == main_.centralWidget()) {
        if (type == QEvent::MouseMove)
            mainSurfaceMoved();
    } else if (area_ && watched == area_) {
        // On X11 a window activated as it is shown can report a passing position of
        // (0, 0) with its activation, and its real one just after; the pull waits
        // for what the window system has queued.
        if (type == QEvent::WindowActivate)
            QTimer::singleShot(0, this, [this] { areaWorkedIn(); });
        else if (type == QEvent::Move)
            confirmPlace(area_, areaPlacing_);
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
        // frmArea moves itself there while it loads.
        areaPlacing_ = {besideMain(), true};
        return areaPlacing_.frame;
    };
    area_ = new frmArea(std::move(services));
    area_->installEventFilter(this);
    area_->centralWidget()->setMouseTracking(true);
    area_->centralWidget()->installEventFilter(this);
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
    place(area, areaPlacing_, besideMain());
}

void WindowPair::areaWorkedIn()
{
    if (!area_)
        return;
    // Until its placing is confirmed the area window's frame may not stand where
    // it was put, and the main window must not follow it there.
    if (confirmPlace(area_, areaPlacing_))
        return;
    if (main_.isMinimized() || area_->isMinimized() || !main_.isVisible())
        return;
    const QRect area = area_->frameGeometry();
    place(&main_, mainPlacing_, {area.x() - main_.frameGeometry().width(), area.y()});
}

void WindowPair::place(QWidget* window, Placing& placing, QPoint frame)
{
    placing = {frame, true};
    window->move(frame);
    watchPlace(placing);
}

// Qt may hear of a window's frame without a move event to tell; for a second
// after a placing, its outcome is looked at again every 50 ms.
void WindowPair::watchPlace(Placing& placing)
{
    placing.checksLeft = 20;
    placeCheck_.start();
}

void WindowPair::checkPlaces()
{
    bool watching = false;
    for (auto [window, placing] : {std::pair<QWidget*, Placing*>{&main_, &mainPlacing_}, {area_, &areaPlacing_}}) {
        if (!window || !placing->active || placing->checksLeft <= 0)
            continue;
        --placing->checksLeft;
        confirmPlace(window, *placing);
        watching = true;
    }
    if (!watching)
        placeCheck_.stop();
}

// Qt learns a window's frame from the window manager only some time after the
// window is mapped. A move made while it still counted no frame puts the client
// area where the frame was meant to go, one title bar too high; once the frame is
// known, such a window is moved again.
bool WindowPair::confirmPlace(QWidget* window, Placing& placing)
{
    if (!placing.active || !window->isVisible())
        return false;
    const QRect frame = window->frameGeometry();
    if (frame == window->geometry())
        return false;  // no frame known yet
    if (frame.topLeft() == placing.frame) {
        placing.active = false;
        return false;
    }
    // A passing position while the window manager maps the window, or the user's.
    if (window->geometry().topLeft() != placing.frame)
        return false;
    window->move(placing.frame);
    return true;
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
    area->show();
    area->raise();
    area->activateWindow();
    watchPlace(areaPlacing_);
}

QPoint WindowPair::besideMain() const
{
    const QRect main = main_.frameGeometry();
    return {main.x() + main.width(), main.y()};
}

}  // namespace poteden
