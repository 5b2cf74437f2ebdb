// What a window system tells of window frames beyond what Qt knows, handed to the
// window kit by main() (platform/x11_frames.h on X11). Qt keeps positions in logical
// pixels, rounded at scales above 100 %, and knows a window's frame only some time
// after mapping it; a window system that tells frames and places them to the device
// pixel lets the program's windows stand edge to edge exactly at any scale.
//
//   auto system = x11::X11WindowSystem::make();   // none where the program is not on X11
//   frames::useWindowSystem(system.get());        // widgets/window_frames.h
//   WindowPair pair(form, areaServices, system.get());
//
// Without one (Wayland, offscreen tests) every frame is Qt's own, in logical pixels.
// Places and sizes are in the device pixels of the whole desktop; a window is named
// by the window system's own id for it.
#pragma once

#include "placement/window_placement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace poteden::placement {

using WindowId = std::uintptr_t;

// The widths of the window manager's frame around a client window.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Watches something for as long as it lives.
class Watch {
public:
    virtual ~Watch() = default;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // The frame the window manager drew around `window`; none before it managed the
    // window, or where it draws no frame or does not tell.
    virtual std::optional<FrameExtents> frameExtents(WindowId window) const = 0;

    // The client area of a window as the window system has it, mapped or not.
    virtual std::optional<Box> clientArea(WindowId window) const = 0;

    // Each monitor's part of the desktop's work area (the screen less panels and
    // docks); none where the system does not tell.
    virtual std::vector<Box> monitorAreas() const = 0;

    // Moves the outer frame of a mapped window so its top-left corner is at `frame`.
    virtual void moveFrame(WindowId window, Spot frame) const = 0;

    // True, once, when `window` last got the focus back at the end of a grab that had
    // taken it from `window` (the window manager holds the focus while the user drags
    // a window by its title bar): it was the active window all along.
    virtual bool takeRegainedAfterGrab(WindowId window) = 0;

    // Calls `configured` each time a top-level window of the program gets a new place
    // or size, including moves Qt does not pass on (smaller than one of its logical
    // pixels), until the watch returned is gone.
    virtual std::unique_ptr<Watch> watchConfigures(std::function<void(WindowId)> configured) = 0;
};

}  // namespace poteden::placement
