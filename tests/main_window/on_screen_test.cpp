// Every window on the screen it opens on, at the scales people use: the calculator,
// the area window beside it (with and without its diagram) and the history window,
// on each monitor of the display, with the window manager's real frames. The suite
// runs once a scale (QT_SCALE_FACTOR) on a display divided into monitors of the
// sizes people have side by side (run_under_x11.sh, X_MONITORS), so each row also
// checks that no window strays onto the neighbouring monitor. Frames and monitors
// are read from the X server, in device pixels.
#include "main_window/form_main.h"
#include "main_window/window_pair.h"
#include "widgets/app_setup.h"
#include "widgets/twips.h"
#include "main_window/form_main_layout.h"

#include "../common/x11_probe.h"
#include "../common/x11_window_system.h"
#include "../history/history_fakes.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using namespace poteden;

namespace {

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

qreal scale()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// Where Qt puts a window whose frame is to stand at `device` on `monitor`: each
// screen keeps its own corner in logical pixels and counts from there.
QPoint logicalOn(const QRect& monitor, QPoint device)
{
    return monitor.topLeft() + (QPointF(device - monitor.topLeft()) / scale()).toPoint();
}

// The strip of the frame that the title bar takes.
QRect titleBarOf(const QWidget* window)
{
    const QRect frame = x11probe::frame(window);
    return {frame.x(), frame.y(), frame.width(), x11probe::titleBar(window)};
}

// What the user reads and uses at the top of the calculator: its caption, its menu
// and its two display lines.
QRect keptClear(const FormMain& form)
{
    const QRect lines = x11probe::rectOf(form.findChild<QLabel*>(QStringLiteral("lblCalc2"))) |
                        x11probe::rectOf(form.findChild<QLabel*>(QStringLiteral("lblCalc")));
    const QRect frame = x11probe::frame(&form);
    return QRect(frame.topLeft(), QPoint(frame.right(), lines.bottom()));
}

bool fits(QSize size, const QRect& monitor)
{
    return size.width() <= monitor.width() && size.height() <= monitor.height();
}

// Whether a window of `size` has room on `monitor` without covering `clear`: above,
// below, left or right of it.
bool fitsBeside(QSize size, const QRect& monitor, const QRect& clear)
{
    return fits(size, monitor) &&
           (clear.top() - monitor.top() >= size.height() || monitor.bottom() - clear.bottom() >= size.height() ||
            clear.left() - monitor.left() >= size.width() || monitor.right() - clear.right() >= size.width());
}

// A shown window on `monitor`: its title bar wholly there, and the whole of it where
// the monitor has room; the other windows never over the top of the calculator down
// to its display lines.
QString misplaced(const QWidget* window, const QRect& monitor, const FormMain& form)
{
    const QRect frame = x11probe::frame(window);
    const QString name = QString::fromLatin1(window->metaObject()->className());
    if (!monitor.contains(titleBarOf(window)))
        return name + QStringLiteral(": title bar off the monitor at ") + describe(frame);
    const QRect clear = keptClear(form);
    if (!monitor.contains(frame) &&
        (window == &form ? fits(frame.size(), monitor) : fitsBeside(frame.size(), monitor, clear)))
        return name + QStringLiteral(": has room on the monitor but reaches past it at ") + describe(frame);
    if (window != &form && frame.intersects(clear))
        return name + QStringLiteral(" covers the caption, menu or display lines at ") + describe(frame);
    return {};
}

// The area window against the main window's right edge, where the two fit side by side.
QString pairMisplaced(const FormMain& form, const QWidget* area, const QRect& monitor)
{
    for (const QWidget* window : {static_cast<const QWidget*>(&form), area}) {
        const QString wrong = misplaced(window, monitor, form);
        if (!wrong.isEmpty())
            return wrong;
    }
    const QRect main = x11probe::frame(&form);
    const QRect beside = x11probe::frame(area);
    if (main.width() + beside.width() <= monitor.width() &&
        beside.topLeft() != QPoint(main.x() + main.width(), main.y()))
        return QStringLiteral("apart though they fit side by side: ") + describe(main) + QStringLiteral(" and ") +
               describe(beside);
    return {};
}

struct Calculator {
    // Opened at its design place, or with its frame at `place` on `monitor`.
    explicit Calculator(const QRect& monitor, std::optional<QPoint> place = std::nullopt)
    {
        if (place)
            form.move(logicalOn(monitor, *place));
        form.wireHistory(store);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(pair.area());
        QTRY_VERIFY2_WITH_TIMEOUT(misplaced(&form, monitor, form).isEmpty(),
                                  qPrintable(misplaced(&form, monitor, form)), 10000);
    }

    FakeHistoryStore store;
    FormMain form;
    WindowPair pair{form, frmArea::Services{}, frames::windowSystem()};
};

}  // namespace

class OnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setupApplication();
        QVERIFY(useX11WindowSystem());
        QCOMPARE(QGuiApplication::screens().size(), x11probe::monitors().size());
    }

    void calculatorOpensOnTheScreen();
    void panelKeepsItOnTheScreen();
    void sideWindowsOnTheCalculatorsMonitor_data();
    void sideWindowsOnTheCalculatorsMonitor();
};

// At its design place moved just far enough to lie on the first monitor.
void OnScreenTest::calculatorOpensOnTheScreen()
{
    const QRect monitor = x11probe::monitors().first();
    Calculator c(monitor);
    const QPoint design = (QPointF(twipsPoint(layout::kWindowLeft, layout::kWindowTop)) * scale()).toPoint();
    const auto offFitted = [&] {
        const QRect frame = x11probe::frame(&c.form);
        const QPoint fitted(std::min(design.x(), monitor.right() + 1 - frame.width()),
                            std::min(design.y(), monitor.bottom() + 1 - frame.height()));
        return (frame.topLeft() - fitted).manhattanLength();
    };
    // Within the rounding of a logical pixel at 150 %.
    QTRY_VERIFY2_WITH_TIMEOUT(offFitted() <= 2, qPrintable(describe(x11probe::frame(&c.form))), 10000);
}

void OnScreenTest::panelKeepsItOnTheScreen()
{
    const QRect monitor = x11probe::monitors().first();
    Calculator c(monitor);
    const int heightBefore = x11probe::frame(&c.form).height();
    c.form.findChild<QPushButton*>(QStringLiteral("cmdViewHelp"))->click();
    QTRY_VERIFY(x11probe::frame(&c.form).height() > heightBefore);
    QTRY_VERIFY2_WITH_TIMEOUT(misplaced(&c.form, monitor, c.form).isEmpty(),
                              qPrintable(misplaced(&c.form, monitor, c.form)), 10000);
}

// On each monitor, the calculator where a new user has it (its design place there)
// and against the monitor's right edge, where the area window has no room beside it.
void OnScreenTest::sideWindowsOnTheCalculatorsMonitor_data()
{
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<bool>("atRightEdge");
    for (const QRect& monitor : x11probe::monitors()) {
        const QByteArray name =
            QStringLiteral("%1x%2 at %3 %").arg(monitor.width()).arg(monitor.height()).arg(scale() * 100).toUtf8();
        QTest::addRow("%s, design place", name.constData()) << monitor << false;
        QTest::addRow("%s, right edge", name.constData()) << monitor << true;
    }
}

void OnScreenTest::sideWindowsOnTheCalculatorsMonitor()
{
    QFETCH(QRect, monitor);
    QFETCH(bool, atRightEdge);
    const QPoint design = (QPointF(twipsPoint(layout::kWindowLeft, layout::kWindowTop)) * scale()).toPoint();
    // The frame is a little wider than the client area: a few pixels spare.
    const int width = qRound(twipsSize(layout::kClientWidth, 0).width() * scale()) + 8;
    std::optional<QPoint> place;
    if (atRightEdge)
        place = QPoint(monitor.right() + 1 - width, monitor.y() + design.y());
    else if (monitor.topLeft() != QPoint(0, 0))
        place = monitor.topLeft() + design;
    Calculator c(monitor, place);

    c.form.findChild<QAction*>(QStringLiteral("mnuAreaForm"))->trigger();
    frmArea* area = c.pair.area();
    QVERIFY(QTest::qWaitForWindowActive(area));
    QTRY_VERIFY2_WITH_TIMEOUT(!c.pair.isSettling() && pairMisplaced(c.form, area, monitor).isEmpty(),
                              qPrintable(pairMisplaced(c.form, area, monitor)), 10000);

    // The mouse over the calculator's bare surface pulls the area window to it, where
    // the screen has room for that (window_pair_test moves the real pointer).
    QWidget* surface = c.form.centralWidget();
    const QPoint spot = x11probe::bareSpot(surface);
    QMouseEvent move(QEvent::MouseMove, spot, surface->mapToGlobal(spot), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &move);
    QTRY_VERIFY2_WITH_TIMEOUT(!c.pair.isSettling() && pairMisplaced(c.form, area, monitor).isEmpty(),
                              qPrintable(pairMisplaced(c.form, area, monitor)), 10000);

    // The diagram makes the area window taller.
    const int heightBefore = x11probe::frame(area).height();
    area->findChild<QAction*>(QStringLiteral("mnuSubView"))->trigger();
    QTRY_VERIFY(x11probe::frame(area).height() > heightBefore);
    QTRY_VERIFY2_WITH_TIMEOUT(!c.pair.isSettling() && pairMisplaced(c.form, area, monitor).isEmpty(),
                              qPrintable(pairMisplaced(c.form, area, monitor)), 10000);

    c.form.findChild<QAction*>(QStringLiteral("mnuHistory"))->trigger();
    QWidget* history = nullptr;
    QTRY_VERIFY((history = QApplication::activeWindow()) && history != &c.form && history != area);
    QVERIFY(QTest::qWaitForWindowExposed(history));
    QTRY_VERIFY2_WITH_TIMEOUT(misplaced(history, monitor, c.form).isEmpty(),
                              qPrintable(misplaced(history, monitor, c.form)), 10000);
    // Beside the calculator where a side has room for it.
    const QRect main = x11probe::frame(&c.form);
    const QRect frame = x11probe::frame(history);
    const QRect sides[] = {
        {main.x(), main.bottom() + 1, frame.width(), frame.height()},
        {main.x(), main.y() - frame.height(), frame.width(), frame.height()},
        {main.x() - frame.width(), main.y(), frame.width(), frame.height()},
        {main.right() + 1, main.y(), frame.width(), frame.height()},
    };
    if (std::any_of(std::begin(sides), std::end(sides),
                    [&monitor](const QRect& side) { return monitor.contains(side); }))
        QVERIFY2(!frame.intersects(main), qPrintable(describe(frame)));
}

QTEST_MAIN(OnScreenTest)
#include "on_screen_test.moc"
