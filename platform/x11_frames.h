// Window frames on X11, in the device pixels of the root window, for the windows
// that must stand edge to edge exactly at any scale. Qt keeps positions in logical
// pixels, rounded at scales above 100 %, and knows a window's frame only some time
// after mapping it; the X server and the window manager know both exactly.
//
// Every function answers "nothing" (or does nothing) when the program does not run
// on X11; the caller then places windows through Qt. X11WindowSystem hands them to
// the window kit as its window system (placement/window_system.h).
#pragma once

#include "placement/window_system.h"

#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <QRect>
#include <QWindow>
#include <functional>
#include <optional>
#include <vector>

namespace poteden::x11 {

using placement::FrameExtents;

bool available();

// The frame the window manager drew around `window` (_NET_FRAME_EXTENTS); none
// before it managed the window, or where it draws no frame or does not tell.
std::optional<FrameExtents> frameExtents(WId window);

// The client area of a window as the X server has it, mapped or not.
std::optional<QRect> clientRect(WId window);

// The monitors of the display as the X server has them (RandR), and each one's part
// of the desktop's work area (the screen less panels and docks): none where the
// server does not tell.
std::vector<QRect> monitorAreas();

// Moves the outer frame of a mapped window so its top-left corner is at `frame`.
void moveFrame(WId window, QPoint frame);

// Watches the focus of the program's windows. A window manager takes the focus
// away with a grab for as long as the user drags a window by its title bar, and
// gives it back when the grab ends; Qt reports that as a fresh activation. This
// tells those apart from a real change of the active window.
class GrabFocusWatch : public QAbstractNativeEventFilter {
public:
    GrabFocusWatch();
    ~GrabFocusWatch() override;
    GrabFocusWatch(const GrabFocusWatch&) = delete;
    GrabFocusWatch& operator=(const GrabFocusWatch&) = delete;

    // True, once, when `window` last got the focus back at the end of a grab that
    // had taken it from `window`: it was the active window all along.
    bool takeRegainedAfterGrab(WId window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    WId lostToGrab_ = 0;
    WId regained_ = 0;
};

// Tells each time the X server reports a new place or size of a top-level window
// of the program (ConfigureNotify), including the moves Qt does not pass on: those
// smaller than one of its logical pixels.
class ConfigureWatch : public QAbstractNativeEventFilter, public placement::Watch {
public:
    explicit ConfigureWatch(std::function<void(WId)> configured);
    ~ConfigureWatch() override;
    ConfigureWatch(const ConfigureWatch&) = delete;
    ConfigureWatch& operator=(const ConfigureWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void(WId)> configured_;
};

// The X server and its window manager as the kit's window system.
class X11WindowSystem : public placement::WindowSystem {
public:
    // None where the program does not run on X11.
    static std::unique_ptr<X11WindowSystem> make();

    std::optional<FrameExtents> frameExtents(placement::WindowId window) const override;
    std::optional<placement::Box> clientArea(placement::WindowId window) const override;
    std::vector<placement::Box> monitorAreas() const override;
    void moveFrame(placement::WindowId window, placement::Spot frame) const override;
    bool takeRegainedAfterGrab(placement::WindowId window) override;
    std::unique_ptr<placement::Watch> watchConfigures(std::function<void(placement::WindowId)> configured) override;

private:
    X11WindowSystem() = default;

    GrabFocusWatch focusWatch_;
};

}  // namespace poteden::x11
