// The main window and the area window as a pair, on a real X display with a window
// manager (run_under_x11.sh), where positions are the window system's own.
#include "main_window/window_pair.h"

#include "main_window/form_main.h"
#include "widgets/app_setup.h"

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace poteden;

namespace {

QPoint frameAt(const QWidget* window) { return window->frameGeometry().topLeft(); }

QPoint rightEdgeOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return {frame.x() + frame.width(), frame.y()};
}

// A point of the client surface with no control within a few pixels.
QPoint bareSpot(QWidget* client)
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

// Moves the real pointer over `widget` to `pos`, in two steps so that it moves
// even when it was there already.
void movePointer(QWidget* widget, QPoint pos)
{
    QCursor::setPos(widget->mapToGlobal(pos + QPoint(1, 1)));
    QTest::qWait(30);
    QCursor::setPos(widget->mapToGlobal(pos));
    QTest::qWait(30);
}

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
    Pair() : pair(form, frmArea::Services{})
    {
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(pair.area());
    }

    void showArea()
    {
        form.findChild<QAction*>(QStringLiteral("mnuAreaForm"))->trigger();
        QVERIFY(QTest::qWaitForWindowActive(pair.area()));
        // Its activation pulls the main window once the window system has placed it.
        QTRY_COMPARE(rightEdgeOf(&form), frameAt(pair.area()));
        QTest::qWait(100);
    }

    // Moves the main window as a drag of its title bar would, and waits for the move.
    void dragMainTo(QPoint to)
    {
        form.move(to);
        QTRY_COMPARE(frameAt(&form), to);
    }

    FormMain form;
    WindowPair pair;
};

}  // namespace

class WindowPairTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void startLoadsAreaHiddenAtRightEdge();
    void menuShowsAreaWhereItStands();
    void activationMovesNothing();
    void mouseOverBareSurfacePullsArea();
    void mouseOverKeyPullsNothing();
    void areaPullsMain();
    void minimisedWindowsTakeNoPart();
    void closingMainWithAreaHiddenEnds();
    void closingMainWithAreaShownLeavesArea();
    void closingAreaLoadsFreshNextTime();
    void areaHasNoParent();
};

void WindowPairTest::startLoadsAreaHiddenAtRightEdge()
{
    Pair p;
    QVERIFY(!p.pair.area()->isVisible());
    QCOMPARE(p.pair.area()->pos(), rightEdgeOf(&p.form));
}

void WindowPairTest::menuShowsAreaWhereItStands()
{
    Pair p;
    const QPoint mainBefore = frameAt(&p.form);
    const QPoint placed = rightEdgeOf(&p.form);
    p.showArea();
    // The area window's frame goes where it was placed at load, so the main window
    // has no reason to move.
    QTRY_COMPARE(frameAt(p.pair.area()), placed);
    QCOMPARE(frameAt(&p.form), mainBefore);
    // Edge to edge, level at the top.
    QCOMPARE(p.pair.area()->frameGeometry().left(), p.form.frameGeometry().right() + 1);
    QCOMPARE(p.pair.area()->frameGeometry().top(), p.form.frameGeometry().top());
}

void WindowPairTest::activationMovesNothing()
{
    Pair p;
    p.showArea();
    const QPoint areaAt = frameAt(p.pair.area());
    p.dragMainTo(frameAt(&p.form) + QPoint(-60, 90));
    const QPoint mainAt = frameAt(&p.form);

    p.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    QTest::qWait(200);
    QCOMPARE(frameAt(p.pair.area()), areaAt);
    QCOMPARE(frameAt(&p.form), mainAt);
}

void WindowPairTest::mouseOverBareSurfacePullsArea()
{
    Pair p;
    p.showArea();
    p.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    p.dragMainTo(frameAt(&p.form) + QPoint(-60, 90));

    QWidget* client = p.form.centralWidget();
    const QPoint spot = bareSpot(client);
    QVERIFY(spot.x() >= 0);
    movePointer(client, spot);
    QTRY_COMPARE(frameAt(p.pair.area()), rightEdgeOf(&p.form));
}

void WindowPairTest::mouseOverKeyPullsNothing()
{
    Pair p;
    p.showArea();
    p.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    const QPoint areaAt = frameAt(p.pair.area());
    p.dragMainTo(frameAt(&p.form) + QPoint(-60, 90));

    auto* key = p.form.findChild<QPushButton*>(QStringLiteral("cmdCalc_0"));
    QVERIFY(key);
    movePointer(key, key->rect().center());
    QTest::qWait(200);
    QCOMPARE(frameAt(p.pair.area()), areaAt);
}

void WindowPairTest::areaPullsMain()
{
    Pair p;
    p.showArea();
    p.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    p.dragMainTo(frameAt(&p.form) + QPoint(-60, 90));

    // Activation of the area window pulls the main window to its left edge.
    p.pair.area()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.pair.area()));
    QTRY_COMPARE(rightEdgeOf(&p.form), frameAt(p.pair.area()));

    // So does the mouse over its bare surface.
    p.dragMainTo(frameAt(&p.form) + QPoint(-40, 60));
    QWidget* client = p.pair.area()->centralWidget();
    movePointer(client, bareSpot(client));
    QTRY_COMPARE(rightEdgeOf(&p.form), frameAt(p.pair.area()));
}

void WindowPairTest::minimisedWindowsTakeNoPart()
{
    Pair p;
    p.showArea();
    frmArea* area = p.pair.area();

    // A minimised area window stays where it is when the mouse crosses the main window.
    area->showMinimized();
    QTRY_VERIFY(area->isMinimized());
    p.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    const QPoint areaAt = area->pos();
    p.dragMainTo(frameAt(&p.form) + QPoint(-60, 90));
    movePointer(p.form.centralWidget(), bareSpot(p.form.centralWidget()));
    QTest::qWait(200);
    QCOMPARE(area->pos(), areaAt);

    // A minimised main window is not pulled by the area window.
    area->showNormal();
    QVERIFY(QTest::qWaitForWindowActive(area));
    QTRY_COMPARE(rightEdgeOf(&p.form), frameAt(area));
    p.form.showMinimized();
    QTRY_VERIFY(p.form.isMinimized());
    const QPoint mainAt = p.form.pos();
    const QPoint movedTo = frameAt(area) + QPoint(50, 50);
    area->move(movedTo);
    QTRY_COMPARE(frameAt(area), movedTo);
    movePointer(area->centralWidget(), bareSpot(area->centralWidget()));
    area->activateWindow();
    QTest::qWait(200);
    QCOMPARE(p.form.pos(), mainAt);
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

QTEST_MAIN(WindowPairTest)
#include "window_pair_test.moc"
