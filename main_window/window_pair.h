// The main window and the area window as one pair: the area window sits against
// the main window's right-hand edge, each pulls the other into place when the user
// works in it, and the two together decide when the program ends.
//
//   FormMain form;
//   WindowPair pair(form, areaServices, windowSystem);   // wires "面積・体積計算(&A)"
//   form.show();
//
// What it promises:
//   - Activating the main window (not minimised) loads the area window, hidden and
//     placed at the main window's right edge, when it is not loaded. It moves nothing.
//   - The mouse moving over the main window's bare surface (not over a control)
//     loads the area window if needed and moves a shown, non-minimised area window
//     to the main window's right edge. Activating the area window, or moving the
//     mouse over its bare surface, moves the main window to the area window's left
//     edge, unless either is minimised or the main window is not shown. Only a real
//     change of the active window is an activation: a drag of the area window by
//     its title bar, during which the window manager holds the focus, is none.
//   - The menu item shows the loaded area window where it was placed at load, so
//     its activation pulls the main window there. The window is put in place
//     before it is mapped, so it never shows anywhere else first.
//   - Where that would put either window past the edge of the screen the calculator
//     stands on (placement/window_placement.h): the two move together until both
//     fit, or, where they cannot stand side by side, the area window opens where
//     most of it shows without covering the calculator's display lines, and neither
//     pulls the other until the user moves one of them. No pull puts a frame past
//     the screen where the two fit side by side; a pull that cannot keep them side
//     by side on the screen moves nothing, or puts the area window apart as above.
//   - An area window that grows past the screen (its diagram shown) moves back
//     onto it, with the main window where the two stand together.
//   - A frame that Qt puts a pixel or two off the place the pair gave it (Qt keeps
//     places in its logical pixels and rounds them when it resizes a window at
//     150 % or 200 %) goes back to that place.
//   - Closing the main window ends the program unless the area window is shown;
//     closing the area window ends it unless the main window is shown. Ending runs
//     no window's close step (QCoreApplication::exit with 0), and nothing else ends
//     the program: the last window closing does not by itself.
//   - A closed area window is gone; the next activation of the main window loads a
//     fresh one.
// Positions are those of the outer frames (widgets/window_frames.h), so they only
// mean something where the window system lets a program place its windows (X11,
// not Wayland). With a window system that tells frames (X11) they are device
// pixels, so the frames touch exactly and stand level at any scale.
#pragma once

#include "area/frm_area.h"
#include "placement/window_placement.h"
#include "placement/window_system.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace poteden {

class FormMain;

class WindowPair : public QObject {
    Q_OBJECT

public:
    // `areaServices.placement` is the pair's own; whatever it holds is replaced.
    // `windowSystem`, where there is one, tells the pair of focus grabs and of frame
    // moves that Qt keeps to itself; it outlives the pair.
    WindowPair(FormMain& main, frmArea::Services areaServices, placement::WindowSystem* windowSystem = nullptr);
    ~WindowPair() override;

    // The loaded area window, or null when it is not loaded.
    frmArea* area() const { return area_; }

    // Whether a move waits for a frame to be told or to stand still, or for the
    // window manager to carry it out: the pair may still move a window of its own accord.
    bool isSettling() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmArea* load();
    void mainActivated();
    void mainSurfaceMoved();
    void areaActivated();
    void afterStill(QWidget* window, std::function<void()> then);
    void checkStill(QPointer<QWidget> window, placement::Box seen, int triesLeft, std::function<void()> then);
    void areaWorkedIn();
    void mainClosing();
    void areaClosed();
    void showArea();
    void placeForShowing(frmArea* area);
    void areaResized();
    void watchArea(bool on);
    void afterSettling(QWidget* window, std::function<void()> then);

    // Where the pair put a window last, and whether the window system has shown it there.
    struct Placed {
        placement::Spot at;
        QElapsedTimer since;
        bool seen = false;
        int corrections = 0;
    };
    std::optional<Placed>& placed(const QWidget* window);
    static bool underway(const QWidget* window, const std::optional<Placed>& place);
    placement::Box frameOf(const QWidget* window);
    void moveFrame(QWidget* window, placement::Spot at);
    void keepPlaced(QWidget* window);
    void rememberPlace();
    void configured(placement::WindowId window);

    placement::PairPlace mainLeads();
    void moveTo(const placement::PairPlace& place);
    bool waitingForUser();

    FormMain& main_;
    frmArea::Services areaServices_;
    QPointer<frmArea> area_;
    placement::Spot areaPlace_;  // where the area window's frame went at load
    // Placed apart for want of room: where the two stood, until the user moves one.
    std::optional<placement::PairPlace> apart_;
    placement::WindowSystem* windowSystem_;
    int pending_ = 0;
    std::optional<Placed> mainPlaced_;
    std::optional<Placed> areaPlaced_;
    std::unique_ptr<placement::Watch> configureWatch_;
};

}  // namespace poteden
