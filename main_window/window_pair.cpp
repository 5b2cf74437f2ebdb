#include "main_window/window_pair.h"

#include "main_window/form_main.h"
#include "widgets/window_frames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

// How long a move may take the window manager before the pair stops waiting for it.
constexpr int kMoveWaitMs = 2000;
// How often a window put back by Qt's rounding is moved back into place.
constexpr int kCorrections = 8;

}  // namespace

WindowPair::WindowPair(FormMain& main, frmArea::Services areaServices, placement::WindowSystem* windowSystem)
    : main_(main), areaServices_(std::move(areaServices)), windowSystem_(windowSystem)
{
    if (windowSystem_)
        configureWatch_ = windowSystem_->watchConfigures([this](placement::WindowId window) { configured(window); });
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
            afterSettling(area_, [this] {
                if (area_)
                    afterStill(area_, [this] { areaResized(); });
            });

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
        const Box main = frameOf(&main_);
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
    if (windowSystem_ && windowSystem_->takeRegainedAfterGrab(area_->winId()))
        return;
    afterStill(area_, [this] { areaWorkedIn(); });
}

// A window manager may still be moving the frame of a window it has just shown,
// brought back or resized (an animation, a placement of its own, Qt's rounded
// places) when Qt reports it; the pair acts once the frame stands still.
void WindowPair::afterStill(QWidget* window, std::function<void()> then)
{
    ++pending_;
    checkStill(window, frames::frameOf(window), 25, std::move(then));
}

void WindowPair::checkStill(QPointer<QWidget> window, Box seen, int triesLeft, std::function<void()> then)
{
    QTimer::singleShot(40, this, [this, window, seen, triesLeft, then = std::move(then)]() mutable {
        if (window) {
            const Box now = frames::frameOf(window);
            if (now != seen && triesLeft > 0) {
                checkStill(window, now, triesLeft - 1, std::move(then));
                return;
            }
            then();
        }
        pending_ = std::max(0, pending_ - 1);
    });
}

void WindowPair::areaWorkedIn()
{
    if (!area_ || main_.isMinimized() || area_->isMinimized() || !main_.isVisible() || waitingForUser())
        return;
    const PairPlace place =
        placement::followArea(frameOf(&main_), frameOf(area_), frames::screenAreaOf(area_));
    if (place.together)
        moveTo(place);
}

// The area window against the main window's right edge, as the screen allows.
PairPlace WindowPair::mainLeads()
{
    return placement::placePair(frameOf(&main_), frameOf(area_), frames::screenAreaOf(&main_),
                                frames::keptClear(&main_), frames::margins(&main_).top());
}

void WindowPair::moveTo(const PairPlace& place)
{
    moveFrame(&main_, place.main);
    moveFrame(area_, place.area);
    apart_.reset();
    if (!place.together)
        apart_ = place;
}

std::optional<WindowPair::Placed>& WindowPair::placed(const QWidget* window)
{
    return window == &main_ ? mainPlaced_ : areaPlaced_;
}

bool WindowPair::underway(const QWidget* window, const std::optional<Placed>& place)
{
    return place && !place->seen && !place->since.hasExpired(kMoveWaitMs) &&
           frames::frameOf(window).topLeft() != place->at;
}

// A move asked of the window system is taken as done: a frame read before the
// window manager has carried it out would lead the next decision astray.
Box WindowPair::frameOf(const QWidget* window)
{
    const Box frame = frames::frameOf(window);
    std::optional<Placed>& place = placed(window);
    if (!place || place->seen)
        return frame;
    if (underway(window, place))
        return frame.movedTo(place->at);
    place->seen = true;
    return frame;
}

// Asked again where the window stands elsewhere, even with the same move under way:
// Qt may have put it back by a pixel (it rounds the place at a resize).
void WindowPair::moveFrame(QWidget* window, Spot at)
{
    if (frames::frameOf(window).topLeft() == at)
        return;
    frames::moveFrame(window, at);
    Placed place{at, {}, false, 0};
    place.since.start();
    placed(window) = place;
}

// The area window where it was shown, as if the pair had moved it there.
void WindowPair::rememberPlace()
{
    if (!area_)
        return;
    Placed place{frames::frameOf(area_).topLeft(), {}, true, 0};
    place.since.start();
    areaPlaced_ = place;
}

// Once the event that told it has been handled: Qt learns the new place there too.
void WindowPair::configured(placement::WindowId window)
{
    if (window == main_.internalWinId())
        QTimer::singleShot(0, this, [this] { keepPlaced(&main_); });
    else if (area_ && window == area_->internalWinId())
        QTimer::singleShot(0, this, [this] {
            if (area_)
                keepPlaced(area_);
        });
}

// Qt keeps a window's place in logical pixels, rounded, and puts it back there at a
// resize: at a scale above 100 % the frame then stands a pixel off the place the pair
// gave it. A move that small is no one's intent, and the frame goes back.
void WindowPair::keepPlaced(QWidget* window)
{
    std::optional<Placed>& place = placed(window);
    if (!place || !window->isVisible() || window->isMinimized())
        return;
    const Spot now = frames::frameOf(window).topLeft();
    if (now == place->at) {
        place->seen = true;
        return;
    }
    // Put off the place after it was there; a move still under way lands by itself.
    // A window manager that will not have it there is not asked again and again.
    if (place->seen && std::abs(now.x - place->at.x) <= 2 && std::abs(now.y - place->at.y) <= 2 &&
        place->corrections++ < kCorrections) {
        frames::moveFrame(window, place->at);
        place->seen = false;
        place->since.start();
    }
}

bool WindowPair::isSettling() const
{
    return pending_ > 0 || underway(&main_, mainPlaced_) || (area_ && underway(area_, areaPlaced_));
}

// Once the user has moved either window since the two were placed apart, the pair
// follows its rules again.
bool WindowPair::waitingForUser()
{
    if (!apart_)
        return false;
    if (frames::nearPlace(frameOf(&main_).topLeft(), apart_->main) &&
        frames::nearPlace(frameOf(area_).topLeft(), apart_->area))
        return true;
    apart_.reset();
    return false;
}

// Taller with its diagram, the area window may reach past the screen's bottom.
void WindowPair::areaResized()
{
    if (!area_ || !area_->isVisible() || area_->isMinimized())
        return;
    const Box area = frameOf(area_);
    const Box main = frameOf(&main_);
    const Spot beside{main.right(), main.y};
    const bool together = frames::nearPlace(area.topLeft(), beside) || (areaPlaced_ && areaPlaced_->at == beside);
    if (waitingForUser() || (together && !main_.isMinimized() && main_.isVisible())) {
        moveTo(mainLeads());
        return;
    }
    const Spot fitted = placement::fitInside(area, frames::screenAreaOf(area_));
    if (fitted != area.topLeft())
        moveFrame(area_, fitted);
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
    areaPlaced_.reset();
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
    const Box main = frameOf(&main_);
    const Box placed = frameOf(area).movedTo(areaPlace_);
    const Box screen = frames::screenAreaOf(&main_);
    if (!main_.isVisible() || (screen.contains(placed) &&
                               screen.contains(main.movedTo({placed.x - main.width, placed.y})))) {
        ++pending_;
        frames::placeForShowing(area, [this] { return areaPlace_; }, [this] {
            rememberPlace();
            areaWorkedIn();
            pending_ = std::max(0, pending_ - 1);
        });
        return;
    }
    const PairPlace place = mainLeads();
    areaPlace_ = place.area;
    moveFrame(&main_, place.main);
    if (!place.together)
        apart_ = place;
    ++pending_;
    frames::placeForShowing(area, [this] { return areaPlace_; }, [this] {
        rememberPlace();
        // With the frame it really has, which Qt's logical sizes may miss by a pixel.
        if (area_ && apart_ && waitingForUser())
            moveTo(mainLeads());
        else
            areaWorkedIn();
        pending_ = std::max(0, pending_ - 1);
    });
}

}  // namespace poteden
