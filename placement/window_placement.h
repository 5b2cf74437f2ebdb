// Where a window goes on a screen that may be smaller than the design: outer
// frames in, a place out. The numbers are in whatever pixels the caller counts
// (the window system's device pixels where it tells frames), the same for all.
//
//   const PairPlace pair = placePair(mainFrame, areaSize, screen, displayLines, titleBar);
//
// What it promises, for a window that fits its screen (`screen` is the available
// area of the screen the window opens on):
//   - fitInside moves a frame just far enough to lie inside the area, along the axis
//     it crossed; a frame larger than the area keeps its top-left corner, and so its
//     title bar, inside.
//   - placePair keeps the designed pair (the area window at the main window's right
//     edge, tops level) where it fits; where it would reach past the screen and the
//     two fit side by side, both move by the same amount until they do; where they
//     cannot, the area window goes by placeApart, the main window rising (and only
//     rising) where that lets more of the area window show below its display lines.
//   - followArea puts the main window against the area window's left edge the same
//     way, moving both where either would reach past the screen; where the two
//     cannot stand side by side nothing moves.
//   - placeApart puts a window with its title bar wholly on the screen, and among
//     those places one that covers nothing of `keepClear` nor the title bars of
//     `others` where any does, then the
//     one that shows most of the window, covers least of `calculator`, least of
//     `others`, and lies nearest `preferred`, in that order.
//   - reachableAt tells whether a window may open again where its frame stood
//     before: the middle of its title bar, where a user takes hold of it, lies on
//     the area; fitInside then brings the rest of the frame in.
//   - placeNear puts a window below, above, left or right of the calculator, the
//     first of those that lies wholly on the screen and over none of `others`, else
//     by placeApart.
// Why the search in placeApart finds the best place: every measure it compares is,
// along each axis, linear between the edges of the screen, the calculator, the
// other windows and the area kept clear (each edge taken once for the window's left
// or top and once for its right or bottom), so a best place lies where those edges
// meet, and those crossings are all it tries.
#pragma once

#include <vector>

namespace poteden::placement {

struct Spot {
    int x = 0;
    int y = 0;
    friend bool operator==(const Spot&, const Spot&) = default;
};

// A rectangle; right() and bottom() are the first column and row past it.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Spot topLeft() const { return {x, y}; }
    Box movedTo(Spot at) const { return {at.x, at.y, width, height}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(const Box& other) const;
    // The area the two have in common, in square pixels.
    long long overlap(const Box& other) const;
    friend bool operator==(const Box&, const Box&) = default;
};

// The strip of the frame's top `titleBar` rows lies wholly inside `area`.
bool titleBarInside(const Box& frame, int titleBar, const Box& area);

Spot fitInside(const Box& frame, const Box& area);

// The middle of the frame's top `titleBar` rows.
Spot titleBarMiddle(const Box& frame, int titleBar);

bool reachableAt(const Box& frame, int titleBar, const Box& area);

struct PairPlace {
    Spot main;
    Spot area;
    bool together = true;  // the area window stands against the main window's right edge
    friend bool operator==(const PairPlace&, const PairPlace&) = default;
};

PairPlace placePair(const Box& main, const Box& area, const Box& screen, const Box& keepClear, int titleBar);

PairPlace followArea(const Box& main, const Box& area, const Box& screen);

struct ApartRequest {
    Box screen;
    int width = 0;
    int height = 0;
    int titleBar = 0;
    Box keepClear;   // never covered where the screen leaves any other place
    Box calculator;  // covered as little as the screen allows
    Spot preferred;  // where the window would go by design
    std::vector<Box> others = {};  // the program's other windows, covered as little as that leaves
};

Spot placeApart(const ApartRequest& request);

Spot placeNear(const ApartRequest& request);

}  // namespace poteden::placement
