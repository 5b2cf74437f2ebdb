// The outer frames of the program's windows, told the same way to every part that
// places a window (keepOnScreen, the window pair, the history window), in one unit:
// the device pixels of the window system handed over by main() where there is one
// (placement/window_system.h), else Qt's logical pixels. Device pixels let frames
// touch exactly and stand level at any scale.
//
//   const placement::Box frame = frames::frameOf(window);
//   const placement::Box screen = frames::screenAreaOf(window);
//   frames::moveFrame(window, placement::fitInside(frame, screen));
//
// What it promises:
//   - frameOf is where the window manager drew the frame once it has told it
//     (frameKnown); before that, the window's place with the frame it will have:
//     that of another framed window of the program, else a usual title bar.
//   - A frame is moved to the device pixel once it is known; before the window is
//     mapped, as near as Qt's logical positions allow.
//   - The screen of a window is the one under its frame's centre, so a window on the
//     second of two monitors is placed on that monitor; its area leaves out panels.
//   - keptClear is the part of a window that others must not cover: its frame
//     from the title bar down to the lowest of its marked controls (the
//     calculator's caption, menu and display lines), as the window stands now.
#pragma once

#include "placement/window_placement.h"
#include "placement/window_system.h"

#include <QMargins>
#include <QPoint>
#include <functional>
#include <vector>

class QWidget;

namespace poteden::frames {

// The window system every frame is told by from now on; none: Qt's own frames.
// main() hands it over once, before any window is made, and keeps it until the last
// window is gone.
void useWindowSystem(placement::WindowSystem* system);

// The window system handed over, or none.
placement::WindowSystem* windowSystem();

placement::Box frameOf(const QWidget* window);
bool frameKnown(const QWidget* window);

// The frame's widths around the client area: known, or expected.
QMargins margins(const QWidget* window);

void moveFrame(QWidget* window, placement::Spot topLeft);

// Puts a window that is about to be shown where `place` says: now, with the frame
// it is expected to have, as near as Qt's logical positions allow; and once it is
// shown and its frame known, where `place` says for the real frame, to the device
// pixel, unless it has been moved elsewhere by then. Then calls `then`.
void placeForShowing(QWidget* window, std::function<placement::Spot()> place, std::function<void()> then = {});

// Calls `then` once the window system has the window's frame and the size Qt gave
// it last (at once where it has), or after two seconds at the latest. Nothing is
// called once the window is gone.
void whenSettled(QWidget* window, std::function<void()> then);

// Whether a frame stands where it was put: a place asked for before the frame was
// known ends within a device pixel or two of it, as Qt rounds a place to its
// logical pixels.
bool nearPlace(placement::Spot a, placement::Spot b);

// Where Qt puts a window whose frame is to stand at `point`, before it is shown.
QPoint logicalPoint(placement::Spot point);

// The available area of the screen under `point`, or of the nearest screen.
placement::Box availableAreaAt(placement::Spot point);
placement::Box screenAreaOf(const QWidget* window);

// Marks a control as part of what other windows must leave uncovered.
void markKeptClear(QWidget* control);
// The top of `window` down to its lowest shown marked control, as one box; empty
// when it has none.
placement::Box keptClear(const QWidget* window);

// The frames of the program's other shown windows, the menus and tooltips left out.
std::vector<placement::Box> otherWindows(const QWidget* window, const QWidget* besides = nullptr);

}  // namespace poteden::frames
