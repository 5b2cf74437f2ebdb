// The main window and the area window as a pair, on a real X display with a window
// manager (run_under_x11.sh), where positions are the window system's own. Frames
// are read from the X server in device pixels, so the suite means the same run at
// 100 % and at 200 % (QT_SCALE_FACTOR=2); drags of title bars are real pointer
// drags (xdotool), which the window manager carries out.
#include "main_window/window_pair.h"

#include "main_window/form_main.h"
#include "platform/x11_frames.h"
#include "widgets/app_setup.h"

#include "../common/x11_probe.h"
#include "../common/x11_window_system.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <xcb/xcb.h>
#include <memory>

using namespace poteden;

namespace {

QRect deviceFrame(const QWidget* window) { return x11probe::frame(window); }

QPoint frameAt(const QWidget* window) { return deviceFrame(window).topLeft(); }

// Where a frame goes to stand against the right-hand edge of `window`'s frame.
QPoint rightEdgeOf(const QWidget* window)
{
    const QRect frame = deviceFrame(window);
    return {frame.x() + frame.width(), frame.y()};
}

// Less than a logical pixel apart, counted in device pixels.
bool withinOneLogicalPixel(QPoint a, QPoint b, const QWidget& window)
{
    const QPoint off = a - b;
    if (qAbs(off.x()) < window.devicePixelRatio() && qAbs(off.y()) < window.devicePixelRatio())
        return true;
    qWarning("%d,%d apart", off.x(), off.y());
    return false;
}

// Edge to edge, level at the top.
bool touching(const QWidget* left, const QWidget* right) { return rightEdgeOf(left) == frameAt(right); }

using x11probe::bareSpot;

// Moves the real pointer there and waits until the widget has been told.
void movePointer(QWidget* widget, QPoint pos) { QVERIFY(x11probe::movePointer(widget, pos)); }

// Drags `window` by its title bar with the real pointer, by `by` device pixels,
// and waits until the window manager has let it go.
void dragTitleBar(const QWidget* window, QPoint by)
{
    const QRect frame = deviceFrame(window);
    const QPoint grip(frame.center().x(), frame.y() + 8);
    QStringList steps{"mousemove", QString::number(grip.x()), QString::number(grip.y()), "mousedown", "1"};
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = grip + by * step / 4;
        steps << "sleep" << "0.05" << "mousemove" << QString::number(at.x()) << QString::number(at.y());
    }
    steps << "sleep" << "0.05" << "mouseup" << "1";
    // The program's events go on while the pointer moves, as they do for a user.
    QProcess xdotool;
    xdotool.start("xdotool", steps);
    QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, 10000);
    QCOMPARE(xdotool.exitCode(), 0);
    QTRY_COMPARE(frameAt(window), frame.topLeft() + by);
}

// The outer frame of a window at the moment the X server maps it.
class MapWatch : public QAbstractNativeEventFilter {
public:
    explicit MapWatch(const QWidget* window) : window_(window) { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~MapWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
            reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == window_->winId() && mapped.isNull())
            mapped = deviceFrame(window_);
        return false;
    }

    QRect mapped;

private:
    const QWidget* window_;
};

// Runs the program's event loop until the program is ended or `waitMs` pass; gives
// the exit code, or -1 when nothing ended it. It is the application's own loop, as
// ending the program leaves every other loop at once from then on.
int exitCodeWithin(int waitMs, const std::function<void()>& action)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(waitMs);
    QTimer::singleShot(0, &guard, action);
    return QCoreApplication::exec();
}

struct Pair {
    Pair() : pair(form, frmArea::Services{}, frames::windowSystem())
    {
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(pair.area());
        // Framed by the window manager and placed: from here on only the test moves it.
        QTRY_VERIFY(poteden::x11::frameExtents(form.winId()).has_value());
        settle();
    }

    void showArea()
    {
        form.findChild<QAction*>(QStringLiteral("mnuAreaForm"))->trigger();
        QVERIFY(QTest::qWaitForWindowActive(pair.area()));
        // Its activation pulls the main window there.
        QTRY_VERIFY(touching(&form, pair.area()) && !pair.isSettling());
    }

    // Returns once everything the pair set going has reached the window manager and
    // been done there, so that a window the pair was to leave alone is seen where
    // it stands for good.
    void settle()
    {
        x11probe::takeProgramEvents();
        QTRY_VERIFY(!pair.isSettling());
        QVERIFY(x11probe::syncWithWindowManager());
    }

    // Moves the main window without activating anything, and waits for the move.
    void moveMainBy(QPoint by)
    {
        const QPoint before = frameAt(&form);
        form.move(form.frameGeometry().topLeft() + by);
        QTRY_VERIFY(frameAt(&form) != before);
    }

    FormMain form;
    WindowPair pair;
};

}  // namespace

class WindowPairTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setupApplication();
        QVERIFY(useX11WindowSystem());
    }
    void startLoadsAreaHidden();
    void menuShowsAreaWhereItStands();
    void menuAfterMainWasDraggedPullsMain();
    void activationMovesNothing();
    void mouseOverBareSurfacePullsArea();
    void mouseOverKeyPullsNothing();
    void areaPullsMain();
    void titleBarDragIsNoActivation();
    void minimisedWindowsTakeNoPart();
    void closingMainWithAreaHiddenEnds();
    void closingMainWithAreaShownLeavesArea();
    void closingAreaLoadsFreshNextTime();
    void areaHasNoParent();
    void pairGoesWithItsWindows();
};

void WindowPairTest::startLoadsAreaHidden()
{
    Pair p;
    QVERIFY(!p.pair.area()->isVisible());
}

// The area window's frame goes where it was placed at load, at the main window's
// right edge, before it is mapped: it is never seen anywhere else. Qt puts a
// window where a logical pixel starts, which at 200 % can be one device pixel
// short; the main window's pull on activation makes up for it.
void WindowPairTest::menuShowsAreaWhereItStands()
{
    Pair p;
    const QPoint mainBefore = frameAt(&p.form);
    const QPoint placed = rightEdgeOf(&p.form);
    MapWatch watch(p.pair.area());
    p.showArea();
    QVERIFY(withinOneLogicalPixel(watch.mapped.topLeft(), placed, p.form));
    QCOMPARE(frameAt(p.pair.area()), watch.mapped.topLeft());
    QVERIFY(withinOneLogicalPixel(frameAt(&p.form), mainBefore, p.form));
    QVERIFY(touching(&p.form, p.pair.area()));
}

// The main window dragged away after the area window was loaded: the area window
// shows where it was placed, and its activation pulls the main window to it.
void WindowPairTest::menuAfterMainWasDraggedPullsMain()
{
    Pair p;
    const QPoint placed = rightEdgeOf(&p.form);
    dragTitleBar(&p.form, {-151, 243});
    MapWatch watch(p.pair.area());
    p.showArea();
    QVERIFY(withinOneLogicalPixel(watch.mapped.topLeft(), placed, p.form));
    QCOMPARE(frameAt(p.pair.area()), watch.mapped.topLeft());
    QVERIFY(touching(&p.form, p.pair.area()));
}

void WindowPairTest::activationMovesNothing()
{
    Pair p;
    p.showArea();
    const QPoint areaAt = frameAt(p.pair.area());
    p.moveMainBy({-60, 90});
    const QPoint mainAt = frameAt(&p.form);

    p.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    p.settle();
    QCOMPARE(frameAt(p.pair.area()), areaAt);
    QCOMPARE(frameAt(&p.form), mainAt);
}

void WindowPairTest::mouseOverBareSurfacePullsArea()
{
    Pair p;
    p.showArea();
    p.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    dragTitleBar(&p.form, {-61, 93});

    QWidget* client = p.form.centralWidget();
    const QPoint spot = bareSpot(client);
    QVERIFY(spot.x() >= 0);
    movePointer(client, spot);
    QTRY_VERIFY(touching(&p.form, p.pair.area()));
}

void WindowPairTest::mouseOverKeyPullsNothing()
{
    Pair p;
    p.showArea();
    p.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    const QPoint areaAt = frameAt(p.pair.area());
    p.moveMainBy({-60, 90});

    auto* key = p.form.findChild<QPushButton*>(QStringLiteral("cmdCalc_0"));
    QVERIFY(key);
    movePointer(key, key->rect().center());
    p.settle();
    QCOMPARE(frameAt(p.pair.area()), areaAt);
}

void WindowPairTest::areaPullsMain()
{
    Pair p;
    p.showArea();
    p.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    p.moveMainBy({-60, 90});

    // Activation of the area window pulls the main window to its left edge.
    p.pair.area()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.pair.area()));
    QTRY_VERIFY(touching(&p.form, p.pair.area()));

    // So does the mouse over its bare surface, wherever the user dragged it.
    dragTitleBar(p.pair.area(), {37, 23});
    QWidget* client = p.pair.area()->centralWidget();
    movePointer(client, bareSpot(client));
    QTRY_VERIFY(touching(&p.form, p.pair.area()));
}

// A drag of the active area window by its title bar: the window manager holds the
// focus while it lasts, which is no change of the active window, and the pointer
// never crosses the area window's surface. The main window stays.
void WindowPairTest::titleBarDragIsNoActivation()
{
    Pair p;
    p.showArea();
    p.moveMainBy({-60, 90});
    const QPoint mainAt = frameAt(&p.form);
    QVERIFY(QApplication::activeWindow() == p.pair.area());
    dragTitleBar(p.pair.area(), {41, -27});
    // The window manager gives the focus back once the drag is over.
    QTRY_VERIFY(QApplication::activeWindow() == p.pair.area());
    p.settle();
    QCOMPARE(frameAt(&p.form), mainAt);
    QVERIFY(QApplication::activeWindow() == p.pair.area());
}

void WindowPairTest::minimisedWindowsTakeNoPart()
{
    Pair p;
    p.showArea();
    frmArea* area = p.pair.area();

    // A minimised area window stays where it is when the mouse crosses the main window.
    area->showMinimized();
    QTRY_VERIFY(x11probe::iconic(area));
    p.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    p.settle();
    const QPoint areaAt = frameAt(area);
    p.moveMainBy({-60, 90});
    movePointer(p.form.centralWidget(), bareSpot(p.form.centralWidget()));
    p.settle();
    QCOMPARE(frameAt(area), areaAt);

    // A minimised main window is not pulled by the area window.
    area->showNormal();
    QVERIFY(QTest::qWaitForWindowActive(area));
    QTRY_VERIFY(touching(&p.form, area) && !p.pair.isSettling());
    p.form.showMinimized();
    QTRY_VERIFY(x11probe::iconic(&p.form));
    p.settle();
    // Where the window system has it: Qt learns a minimised window's place late.
    const QPoint mainAt = frameAt(&p.form);
    const QPoint areaBefore = frameAt(area);
    area->move(area->frameGeometry().topLeft() + QPoint(50, 50));
    QTRY_VERIFY(frameAt(area) != areaBefore);
    movePointer(area->centralWidget(), bareSpot(area->centralWidget()));
    area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(area));
    p.settle();
    QCOMPARE(frameAt(&p.form), mainAt);
}

void WindowPairTest::closingMainWithAreaHiddenEnds()
{
    Pair p;
    QSignalSpy areaClosed(p.pair.area(), &frmArea::closed);
    QCOMPARE(exitCodeWithin(3000, [&p] { p.form.close(); }), 0);
    // Ended at once: the hidden area window was not closed, it went with the program.
    QCOMPARE(areaClosed.count(), 0);
}

void WindowPairTest::closingMainWithAreaShownLeavesArea()
{
    Pair p;
    p.showArea();
    QCOMPARE(exitCodeWithin(500, [&p] { p.form.close(); }), -1);
    QVERIFY(!p.form.isVisible());
    QVERIFY(p.pair.area()->isVisible());

    // The area window is the last one: closing it ends the program.
    QCOMPARE(exitCodeWithin(3000, [&p] { p.pair.area()->close(); }), 0);
}

void WindowPairTest::closingAreaLoadsFreshNextTime()
{
    Pair p;
    p.showArea();
    p.pair.area()->findChild<QLineEdit*>(QStringLiteral("txtInput_0"))->setText(QStringLiteral("12"));
    QPointer<frmArea> first = p.pair.area();
    QCOMPARE(exitCodeWithin(500, [&p] { p.pair.area()->close(); }), -1);
    QVERIFY(p.form.isVisible());
    QTRY_VERIFY(first.isNull());

    p.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    QTRY_VERIFY(p.pair.area());
    QVERIFY(!p.pair.area()->isVisible());
    QCOMPARE(p.pair.area()->findChild<QLineEdit*>(QStringLiteral("txtInput_0"))->text(), QString());

    // With the area window gone the main window is the last: closing it ends the program.
    p.showArea();
    QCOMPARE(exitCodeWithin(500, [&p] { p.pair.area()->close(); }), -1);
    QCOMPARE(exitCodeWithin(3000, [&p] { p.form.close(); }), 0);
}

void WindowPairTest::areaHasNoParent()
{
    Pair p;
    QVERIFY(!p.pair.area()->parent());
    QVERIFY(p.pair.area()->isWindow());
}

// The pair deleted with the area window shown takes the area window with it; the
// events of its going reach no one who took it for a whole window. A build with
// the undefined-behaviour sanitizer catches a pair that still listens.
void WindowPairTest::pairGoesWithItsWindows()
{
    FormMain form;
    auto pair = std::make_unique<WindowPair>(form, frmArea::Services{}, frames::windowSystem());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_VERIFY(pair->area());
    form.findChild<QAction*>(QStringLiteral("mnuAreaForm"))->trigger();
    QPointer<frmArea> area = pair->area();
    QVERIFY(QTest::qWaitForWindowExposed(area));
    pair.reset();
    QVERIFY(area.isNull());
    // Whatever the window system still says of the window reaches no one.
    x11probe::takeProgramEvents();
}

QTEST_MAIN(WindowPairTest)
#include "window_pair_test.moc"
