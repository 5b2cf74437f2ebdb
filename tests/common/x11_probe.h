// What the X server and the window manager say about the program's windows and
// screens, in device pixels, for the tests that run on a display of their own with
// a window manager (run_under_x11.sh). Told independently of the program's own
// frame code, so the tests check it against the window system itself.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QList>
#include <QMouseEvent>
#include <QRect>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace x11probe {

inline Display* display()
{
    static Display* d = XOpenDisplay(nullptr);
    if (!d)
        qFatal("no X display");
    return d;
}

// The window manager's frame window around a top-level window: the child of the
// root that holds the client.
inline Window frameWindow(const QWidget* window)
{
    Window w = static_cast<Window>(window->winId());
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display(), w, &root, &parent, &children, &count))
            return w;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return w;
        w = parent;
    }
}

// The outer frame of a top-level window.
inline QRect frame(const QWidget* window)
{
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display(), frameWindow(window), &a))
        return {};
    return {a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
}

// The client area of a top-level window.
inline QRect client(const QWidget* window)
{
    const Window w = static_cast<Window>(window->winId());
    XWindowAttributes a{};
    Window child = 0;
    int x = 0, y = 0;
    if (!XGetWindowAttributes(display(), w, &a) ||
        !XTranslateCoordinates(display(), w, DefaultRootWindow(display()), 0, 0, &x, &y, &child))
        return {};
    return {x, y, a.width, a.height};
}

// A control of a shown window, from where the X server has the window's client area.
inline QRect rectOf(const QWidget* control)
{
    const QWidget* window = control->window();
    const QRect c = client(window);
    const qreal ratio = window->devicePixelRatioF();
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    return {c.x() + qRound(at.x() * ratio), c.y() + qRound(at.y() * ratio), qRound(control->width() * ratio),
            qRound(control->height() * ratio)};
}

// The rows the window manager's title bar takes: the frame above the client area.
inline int titleBar(const QWidget* window) { return client(window).y() - frame(window).y(); }

// The monitors the display was started with (X_MONITORS, "WxH+X+Y" each), else
// its one screen.
inline QList<QRect> monitors()
{
    QList<QRect> list;
    static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)$"));
    for (const QString& item : QString::fromLocal8Bit(qgetenv("X_MONITORS")).split(u' ', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = form.match(item);
        if (m.hasMatch())
            list << QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    }
    if (list.isEmpty())
        list << QRect(0, 0, DisplayWidth(display(), DefaultScreen(display())),
                      DisplayHeight(display(), DefaultScreen(display())));
    return list;
}

// Whether the window manager has iconified the window and is done with it: its
// WM_STATE says so and its frame is gone from the screen. (The frame flies towards
// its icon first, which moves it while WM_STATE already says iconic.)
inline bool iconic(const QWidget* window)
{
    const Atom wmState = XInternAtom(display(), "WM_STATE", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool result = false;
    if (XGetWindowProperty(display(), static_cast<Window>(window->winId()), wmState, 0, 2, False, wmState, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 32 && count >= 1)
        result = reinterpret_cast<long*>(data)[0] == IconicState;
    if (data)
        XFree(data);
    XWindowAttributes a{};
    return result && XGetWindowAttributes(display(), frameWindow(window), &a) && a.map_state == IsUnmapped;
}

// A point of the client surface with no control within a few pixels.
inline QPoint bareSpot(QWidget* client)
{
    auto bare = [client](int x, int y) {
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                if (!client->rect().contains(x + dx, y + dy) || client->childAt(x + dx, y + dy))
                    return false;
            }
        }
        return true;
    };
    for (int y = 4; y < client->height() - 4; ++y) {
        for (int x = 4; x < client->width() - 4; ++x) {
            if (bare(x, y))
                return {x, y};
        }
    }
    return {-1, -1};
}

// A point of the display that none of the program's shown windows covers.
inline QPoint awayFromWindows()
{
    for (const QRect& monitor : monitors()) {
        for (const QPoint& corner :
             {monitor.topLeft(), monitor.topRight(), monitor.bottomLeft(), monitor.bottomRight()}) {
            const QList<QWidget*> windows = QApplication::topLevelWidgets();
            if (std::none_of(windows.begin(), windows.end(),
                             [&corner](const QWidget* w) { return w->isVisible() && frame(w).contains(corner); }))
                return corner;
        }
    }
    return {0, 0};
}

// Moves the real pointer over `widget` to `pos`, coming from outside the program's
// windows so that it enters the window afresh, and waits until the widget has been
// told (a mouse move on a tracking surface, a hover move on a key).
inline bool movePointer(QWidget* widget, QPoint pos)
{
    struct Arrival : QObject {
        QPoint at;
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // At a scale above 100 % the event's place is rounded to a logical pixel.
            if (event->type() == QEvent::MouseMove)
                seen |= (static_cast<QMouseEvent*>(event)->position().toPoint() - at).manhattanLength() <= 1;
            else if (event->type() == QEvent::HoverMove)
                seen |= (static_cast<QHoverEvent*>(event)->position().toPoint() - at).manhattanLength() <= 1;
            return false;
        }
    } arrival;
    arrival.at = pos;
    // Warped in device pixels: Qt's logical places of several screens overlap.
    const QRect surface = rectOf(widget);
    const qreal ratio = widget->window()->devicePixelRatioF();
    const QPoint target = surface.topLeft() + (QPointF(pos) * ratio).toPoint();
    const auto warp = [](QPoint to) {
        XWarpPointer(display(), None, DefaultRootWindow(display()), 0, 0, 0, 0, to.x(), to.y());
        XSync(display(), False);
    };
    warp(awayFromWindows());
    if (!QTest::qWaitFor([widget] { return !widget->window()->underMouse(); }, 5000))
        return false;
    widget->installEventFilter(&arrival);
    warp(target);
    const bool arrived = QTest::qWaitFor([&] { return arrival.seen; }, 5000);
    widget->removeEventFilter(&arrival);
    return arrived;
}

// Returns once the window manager has handled every request the program sent it
// before: the window manager answers a request for frame extents in its turn.
inline bool syncWithWindowManager()
{
    Display* d = display();
    const Window root = DefaultRootWindow(d);
    const Window probe = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(d, False);
    const bool answered = QTest::qWaitFor(
        [&] {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            const bool set = XGetWindowProperty(d, probe, extents, 0, 4, False, AnyPropertyType, &type, &format, &count,
                                                &after, &data) == Success &&
                             count == 4;
            if (data)
                XFree(data);
            return set;
        },
        5000);
    XDestroyWindow(d, probe);
    XSync(d, False);
    return answered;
}

// Handles every event the X server had sent the program by now.
inline void takeProgramEvents()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QCoreApplication::processEvents();
}

}  // namespace x11probe
