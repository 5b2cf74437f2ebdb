#include "main_window/window_pair.h"

#include "main_window/form_main.h"
#include "widgets/window_frames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace poteden {

using placement::Box;
using placement::PairPlace;
using placement::Spot;

namespace {

// Frames Qt placed before they were mapped may stand a device pixel or two from
// the place asked for: Qt rounds a place to its logical pixels.
bool near(Spot a, Spot b) { return std::abs(a.x - b.x) <= 3 && std::abs(a.y - b.y) <= 3; }

}  // namespace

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
        else if (type == QEvent::Resize && area_->isVisible())
            afterSettling(area_, [this] { areaResized(); });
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
        const Box main = frames::frameOf(&main_);
        areaPlace_ = {main.right(), main.y};
        return frames::logicalPoint(areaPlace_);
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
    if (area->isMinimized() || !area->isVisible() || waitingForUser())
        return;
    moveTo(mainLeads());
}

void WindowPair::areaActivated()
{
    if (onX11_ && focusWatch_.takeRegainedAfterGrab(area_->winId()))
        return;
    ++pending_;
    pullWhenSettled(frames::frameOf(area_), 25);
}

// A window manager may still be moving the frame of a window it has just shown
// or brought back (an animation, a placement of its own) when Qt reports the
// activation; the main window follows once the frame stands still.
void WindowPair::pullWhenSettled(placement::Box seen, int triesLeft)
{
    QTimer::singleShot(40, this, [this, seen, triesLeft] {
        const Box now = area_ ? frames::frameOf(area_) : Box{};
        if (area_ && now != seen && triesLeft > 0) {
            pullWhenSettled(now, triesLeft - 1);
            return;
        }
        if (area_)
            areaWorkedIn();
        pending_ = std::max(0, pending_ - 1);
    });
}

void WindowPair::areaWorkedIn()
{
    if (!area_ || main_.isMinimized() || area_->isMinimized() || !main_.isVisible() || waitingForUser())
        return;
    const PairPlace place =
        placement::followArea(frames::frameOf(&main_), frames::frameOf(area_), frames::screenAreaOf(area_));
    if (place.together)
        moveTo(place);
}

// The area window against the main window's right edge, as the screen allows.
PairPlace WindowPair::mainLeads() const
{
    return placement::placePair(frames::frameOf(&main_), frames::frameOf(area_), frames::screenAreaOf(&main_),
                                frames::keptClear(&main_), frames::margins(&main_).top());
}

void WindowPair::moveTo(const PairPlace& place)
{
    frames::moveFrame(&main_, place.main);
    frames::moveFrame(area_, place.area);
    apart_.reset();
    if (!place.together)
        apart_ = place;
}

// Once the user has moved either window since the two were placed apart, the pair
// follows its rules again.
bool WindowPair::waitingForUser()
{
    if (!apart_)
        return false;
    if (near(frames::frameOf(&main_).topLeft(), apart_->main) && near(frames::frameOf(area_).topLeft(), apart_->area))
        return true;
    apart_.reset();
    return false;
}

// Taller with its diagram, the area window may reach past the screen's bottom.
void WindowPair::areaResized()
{
    if (!area_ || !area_->isVisible() || area_->isMinimized())
        return;
    const Box area = frames::frameOf(area_);
    const Box main = frames::frameOf(&main_);
    const bool together = near(area.topLeft(), Spot{main.right(), main.y});
    if (waitingForUser() || (together && !main_.isMinimized() && main_.isVisible())) {
        moveTo(mainLeads());
        return;
    }
    const Spot fitted = placement::fitInside(area, frames::screenAreaOf(area_));
    if (fitted != area.topLeft())
        frames::moveFrame(area_, fitted);
}

// The main window always accepts its closing, so its close event means it goes.
void WindowPair::mainClosing()
{
    if (!area_ || !area_->isVisible())
        QCoreApplication::exit(0);
}

void WindowPair::afterSettling(QWidget* window, std::function<void()> then)
{
    ++pending_;
    frames::whenSettled(window, [this, then = std::move(then)] {
        then();
        pending_ = std::max(0, pending_ - 1);
    });
}

void WindowPair::areaClosed()
{
    // What waited for its frame goes with it.
    pending_ = 0;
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
    if (!area->isVisible())
        placeForShowing(area);
    area->show();
    area->raise();
    area->activateWindow();
}

// Where it was placed at load, from where its activation pulls the main window,
// when both then stand on the calculator's screen; else beside the main window
// as the screen allows. Put in place before it is mapped, so it never shows
// anywhere else first.
void WindowPair::placeForShowing(frmArea* area)
{
    apart_.reset();
    const Box main = frames::frameOf(&main_);
    const Box placed = frames::frameOf(area).movedTo(areaPlace_);
    const Box screen = frames::screenAreaOf(&main_);
    if (!main_.isVisible() || (screen.contains(placed) &&
                               screen.contains(main.movedTo({placed.x - main.width, placed.y})))) {
        ++pending_;
        frames::placeForShowing(area, [this] { return areaPlace_; }, [this] {
            areaWorkedIn();
            pending_ = std::max(0, pending_ - 1);
        });
        return;
    }
    const PairPlace place = mainLeads();
    areaPlace_ = place.area;
    frames::moveFrame(&main_, place.main);
    if (!place.together)
        apart_ = place;
    ++pending_;
    frames::placeForShowing(area, [this] { return areaPlace_; }, [this] {
        // With the frame it really has, which Qt's logical sizes may miss by a pixel.
        if (area_ && apart_ && waitingForUser())
            moveTo(mainLeads());
        else
            areaWorkedIn();
        pending_ = std::max(0, pending_ - 1);
    });
}

}  // namespace poteden
