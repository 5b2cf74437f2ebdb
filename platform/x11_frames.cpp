/*
 * Asks the X server directly, over Qt's own xcb connection, for frame extents, client areas and
 * monitor work areas, and moves window frames by sending a window-manager request to the root
 * window. Each free function fetches the connection first and returns nothing, or does nothing,
 * when Qt is not on X11 or a request fails; every reply is freed through Reply. GrabFocusWatch and
 * ConfigureWatch install themselves as native event filters for as long as they live, and read raw
 * xcb events without consuming them. X11WindowSystem passes the free functions on to the placement
 * kit, turns QRect into placement::Box, and owns one GrabFocusWatch for its whole lifetime.
 */
#include "platform/x11_frames.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace poteden::x11 {

namespace {

// Null when there is no application or the platform is not X11, which is what turns every function
// below into a no-op off X11.
xcb_connection_t* connection()
{
    const auto* native = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return native ? native->connection() : nullptr;
}

// xcb returns each reply as a malloc'd block that the caller must free; holding it in Reply frees
// it on every return path, early returns included.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Passes 0 for only-if-exists, so the server creates the atom if needed; a failed request gives
// XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Takes the root of the first screen the server lists.
xcb_window_t rootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// The 32-bit values of a property, at most `count` of them.
std::vector<uint32_t> cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                uint32_t count)
{
    // The length argument counts 32-bit units, so `count` values arrive in a single reply; a
    // property of another type or of 8- or 16-bit format yields an empty vector.
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, count), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes here, hence the division: four cardinals are 16 bytes and give
    // four values.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

constexpr uint32_t kNorthWestGravity = 1;
}  // namespace

bool available() { return connection() != nullptr; }

std::optional<FrameExtents> frameExtents(WId window)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return std::nullopt;
    // The four values are copied in the property's own order; fewer than four means the window
    // manager has not set the property, or never sets it.
    const std::vector<uint32_t> values =
        cardinals(c, static_cast<xcb_window_t>(window), atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    if (values.size() < 4)
        return std::nullopt;
    return FrameExtents{int(values[0]), int(values[1]), int(values[2]), int(values[3])};
}

std::optional<QRect> clientRect(WId id)
{
    xcb_connection_t* c = connection();
    if (!c || !id)
        return std::nullopt;
    const auto window = static_cast<xcb_window_t>(id);
    // The geometry's x and y are relative to the parent, which for a reparented window is the
    // frame, so only its size is used and the position comes from translating (0,0) into root
    // coordinates.
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry)
        return std::nullopt;
    const Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, rootOf(c), 0, 0), nullptr));
    if (!at)
        return std::nullopt;
    return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
}

std::vector<QRect> monitorAreas()
{
    xcb_connection_t* c = connection();
    if (!c)
        return {};
    const xcb_window_t root = rootOf(c);
    // The 1 asks for active monitors only.
    const Reply<xcb_randr_get_monitors_reply_t> reply(
        xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, root, 1), nullptr));
    if (!reply)
        return {};
    // The work area of the current desktop, where the window manager tells one.
    std::optional<QRect> work;
    const std::vector<uint32_t> desktop = cardinals(c, root, atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL, 1);
    // Without a current-desktop property, desktop 0 is used.
    const uint32_t index = desktop.empty() ? 0 : desktop.front();
    // _NET_WORKAREA holds x, y, width and height for each desktop in turn, so reading 4*(index+1)
    // values reaches this desktop's four: desktop 2 reads 12 values and uses values 8 to 11.
    const std::vector<uint32_t> areas =
        cardinals(c, root, atom(c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL, 4 * (index + 1));
    // Too few values (no property, or fewer desktops listed) leaves `work` unset, and each monitor
    // is then returned whole.
    if (areas.size() >= 4 * (index + 1)) {
        const uint32_t* a = areas.data() + 4 * index;
        work = QRect(int(a[0]), int(a[1]), int(a[2]), int(a[3]));
    }
    std::vector<QRect> monitors;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
        const QRect monitor(it.data->x, it.data->y, it.data->width, it.data->height);
        const QRect area = work ? monitor.intersected(*work) : monitor;
        // A monitor that lies wholly outside the work area has an empty intersection and keeps its
        // full rectangle rather than vanishing.
        monitors.push_back(area.isEmpty() ? monitor : area);
    }
    return monitors;
}

// Asked of the window manager with the gravity stated, so the position is that of
// the frame whatever gravity Qt gave the window. The request names a pager as its
// source: window managers follow those without second thoughts.
void moveFrame(WId window, QPoint frame)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    // Bits 8 and 9 of the request's flags say x and y are given; width and height are left as they
    // are.
    constexpr uint32_t kXAndY = (1u << 8) | (1u << 9);
    constexpr uint32_t kFromPager = 2u << 12;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window);
    event.type = atom(c, "_NET_MOVERESIZE_WINDOW");
    // The low byte carries the gravity and the bits above it carry the flags, so OR-ing combines
    // them into one word.
    event.data.data32[0] = kNorthWestGravity | kXAndY | kFromPager;
    event.data.data32[1] = static_cast<uint32_t>(frame.x());
    event.data.data32[2] = static_cast<uint32_t>(frame.y());
    // A client message to the root with these two masks reaches the window manager, which selects
    // substructure redirect on the root.
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // Flushed so the request leaves xcb's output buffer at once.
    xcb_flush(c);
}

// The filter works only while an application instance exists; without one no event is seen, and
// takeRegainedAfterGrab keeps answering false.
GrabFocusWatch::GrabFocusWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

GrabFocusWatch::~GrabFocusWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool GrabFocusWatch::takeRegainedAfterGrab(WId window)
{
    // A zero window never matches; clearing regained_ makes a second call for the same regain
    // answer false.
    if (!window || regained_ != window)
        return false;
    regained_ = 0;
    return true;
}

bool GrabFocusWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events that another client sent; masking it lets those count like server
    // events.
    const uint8_t type = event->response_type & 0x7F;
    if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT)
        return false;
    const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
    // Focus that only follows the pointer tells nothing of the active window.
    if (focus->detail == XCB_NOTIFY_DETAIL_POINTER)
        return false;
    // Every focus-out cancels a pending regain. A grab-mode focus-out remembers its window, and a
    // later ordinary focus-out of that same window shows that the focus went elsewhere.
    if (type == XCB_FOCUS_OUT) {
        regained_ = 0;
        if (focus->mode == XCB_NOTIFY_MODE_GRAB)
            lostToGrab_ = focus->event;
        else if (focus->event == lostToGrab_)
            lostToGrab_ = 0;  // given to another window while the grab lasted
        return false;
    }
    // A focus-in counts when its window is the one the grab took, or the one already recorded as
    // regained, as with a repeated focus-in.
    const bool regained = focus->event == lostToGrab_ || focus->event == regained_;
    // Only an ungrab-mode focus-in records the regain; any other focus-in clears both fields.
    // Trace: FocusOut(grab, W) then FocusIn(ungrab, W) sets regained_ to W, and
    // takeRegainedAfterGrab(W) is then true once.
    regained_ = (focus->mode == XCB_NOTIFY_MODE_UNGRAB && regained) ? focus->event : 0;
    lostToGrab_ = 0;
    // Never consumes the event, so Qt still handles the focus change itself.
    return false;
}

ConfigureWatch::ConfigureWatch(std::function<void(WId)> configured) : configured_(std::move(configured))
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

ConfigureWatch::~ConfigureWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ConfigureWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Reports the window of every ConfigureNotify that reaches the connection, without consuming
    // it.
    if ((event->response_type & 0x7F) == XCB_CONFIGURE_NOTIFY)
        configured_(reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window);
    return false;
}

std::unique_ptr<X11WindowSystem> X11WindowSystem::make()
{
    // Checked first so that a window system is made only when Qt has an X11 connection; the
    // constructor is private, so make_unique cannot reach it.
    if (!available())
        return nullptr;
    return std::unique_ptr<X11WindowSystem>(new X11WindowSystem);
}

namespace {

placement::Box box(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

std::optional<FrameExtents> X11WindowSystem::frameExtents(placement::WindowId window) const
{
    return x11::frameExtents(window);
}

std::optional<placement::Box> X11WindowSystem::clientArea(placement::WindowId window) const
{
    const std::optional<QRect> client = x11::clientRect(window);
    // Conversion to placement::Box keeps x, y, width and height unchanged.
    return client ? std::optional(box(*client)) : std::nullopt;
}

std::vector<placement::Box> X11WindowSystem::monitorAreas() const
{
    std::vector<placement::Box> areas;
    for (const QRect& monitor : x11::monitorAreas())
        areas.push_back(box(monitor));
    return areas;
}

void X11WindowSystem::moveFrame(placement::WindowId window, placement::Spot frame) const
{
    x11::moveFrame(window, {frame.x, frame.y});
}

bool X11WindowSystem::takeRegainedAfterGrab(placement::WindowId window)
{
    return focusWatch_.takeRegainedAfterGrab(window);
}

// The caller owns the returned watch, which keeps filtering events until it is destroyed.
std::unique_ptr<placement::Watch> X11WindowSystem::watchConfigures(std::function<void(placement::WindowId)> configured)
{
    return std::make_unique<ConfigureWatch>(std::move(configured));
}

}  // namespace poteden::x11
