// The client area of a window with a menu bar: the widget under the bar that holds
// the window's controls, named "client", at a size in twips that the window keeps,
// with its bar above. Windows without a bar are their own client area and take
// their size with setFixedSize(twipsSize(...)).
//
//   client_ = makeClientArea(this, kClientWidth, kClientHeightKeys);   // a QMainWindow
//   setClientSize(client_, kClientWidth, kClientHeightPanel);          // the panel shown
#pragma once

class QDialog;
class QMainWindow;
class QMenuBar;
class QWidget;

namespace poteden {

// The central widget of `window`.
QWidget* makeClientArea(QMainWindow* window, int width, int height);

// The widget under `menuBar` in `window`, which has no layout of its own yet.
QWidget* makeClientArea(QDialog* window, QMenuBar* menuBar, int width, int height);

// Gives the client area a new size in twips; its window takes its new size at once.
void setClientSize(QWidget* client, int width, int height);

}  // namespace poteden
