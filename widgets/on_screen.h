// Keeps a window's whole outer frame on its screen. A window put at its design
// place (the calculator at 2685, 3075 twips) can reach past the edge of a small or
// highly scaled screen, where its border, its bottom row of keys or its title bar
// would be out of reach. (Qt keeps a dialog that it centres over its owner inside
// the screen by itself.)
//
//   move(designPlace);
//   keepOnScreen(this);   // once its size and place are set, before the first showing
//
// What it promises: from the first showing, and whenever its size changes while it
// is shown, a frame that reaches outside the available area of its screen (the
// screen under the frame's centre, less panels and docks) is moved just far enough
// to lie inside, and only along the axis it crossed. A frame larger than the area
// keeps its top-left corner, with the title bar, inside. Moves made by the user or
// by other parts of the program are left alone.
//
// Frames are those window_frames.h tells: until the window manager has drawn the
// frame, the window is placed with the frame it is expected to have; once the frame
// is known, the place is worked out again from the place the window was meant to
// have, so the frame ends exactly at the edge.
#pragma once

class QWidget;

namespace poteden {

void keepOnScreen(QWidget* window);

}  // namespace poteden
