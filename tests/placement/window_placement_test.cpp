// Where the windows go on the screens people have, worked out without a display:
// frames in device pixels as the window manager draws them (its title bar and
// borders do not grow with the program's scale).
#include "placement/window_placement.h"

#include <QRect>
#include <QTest>
#include <tuple>

using namespace poteden::placement;

namespace {

constexpr int kTitleBar = 20;

QRect q(const Box& b) { return {b.x, b.y, b.width, b.height}; }
Box box(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QPoint q(const Spot& s) { return {s.x, s.y}; }

// The windows at a scale: the calculator at its design place, its top down to its display lines,
// the area window with and without its diagram, the history window.
struct Scaled {
    double f;
    int px(double design) const { return int(design * f + 0.5); }
    QRect main() const { return {px(179), px(205), px(451) + 2, px(310) + kTitleBar + 1}; }
    // From the title bar down to the display lines: caption, menu and lines.
    QRect lines(const QRect& main) const { return {main.x(), main.y(), main.width(), kTitleBar + px(94)}; }
    QSize area(bool diagram) const { return {px(319) + 2, px(diagram ? 400 : 267) + kTitleBar + 1}; }
    QSize history() const { return {px(360) + 2, px(260) + kTitleBar + 1}; }
};

enum class Pairing { Designed, Shifted, Apart };

// How good a place is, smaller being better, measured as placeApart promises:
// the calculator's top and the other windows' title bars kept clear, then how much
// shows, how much of the calculator and of the other windows it covers, how far
// from the preferred place.
using Score = std::tuple<bool, long long, long long, long long, long long>;
Score scoreOf(const ApartRequest& r, Spot at)
{
    const Box frame{at.x, at.y, r.width, r.height};
    long long others = 0;
    bool coversTitleBar = false;
    for (const Box& o : r.others) {
        others += frame.overlap(o);
        coversTitleBar |= frame.overlap({o.x, o.y, o.width, r.titleBar}) > 0;
    }
    return {frame.overlap(r.keepClear) > 0 || coversTitleBar, -frame.overlap(r.screen), frame.overlap(r.calculator),
            others, std::abs(at.x - r.preferred.x) + std::abs(at.y - r.preferred.y)};
}

// The best score of every place with the title bar on the screen, tried one by one.
Score bestByTryingAll(const ApartRequest& r)
{
    Score best = scoreOf(r, {r.screen.x, r.screen.y});
    for (int y = r.screen.y; y <= r.screen.bottom() - r.titleBar; ++y) {
        for (int x = r.screen.x; x <= r.screen.right() - r.width; ++x)
            best = std::min(best, scoreOf(r, {x, y}));
    }
    return best;
}

}  // namespace

Q_DECLARE_METATYPE(Pairing)

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void fitInside_data();
    void fitInside();
    void reopenedWhereItStood_data();
    void reopenedWhereItStood();
    void pairOnEveryScreen_data();
    void pairOnEveryScreen();
    void areaFollowedByMain_data();
    void areaFollowedByMain();
    void historyBesideTheCalculator_data();
    void historyBesideTheCalculator();
    void tallerThanTheScreenOpensAtItsTop_data();
    void tallerThanTheScreenOpensAtItsTop();
};

void WindowPlacementTest::fitInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("fitted");
    QTest::newRow("inside stays") << QRect(100, 100, 200, 200) << QPoint(100, 100);
    QTest::newRow("below the bottom") << QRect(179, 205, 460, 330) << QPoint(179, 182);
    QTest::newRow("past the right edge") << QRect(500, 100, 200, 100) << QPoint(440, 100);
    QTest::newRow("above and left of the area") << QRect(-30, 0, 100, 100) << QPoint(0, 20);
    QTest::newRow("taller than the area keeps its title bar") << QRect(10, 100, 100, 600) << QPoint(10, 20);
}

void WindowPlacementTest::fitInside()
{
    QFETCH(QRect, frame);
    QFETCH(QPoint, fitted);
    QCOMPARE(q(poteden::placement::fitInside(box(frame), {0, 20, 640, 492})), fitted);  // a panel along the top
}

// A place kept from the last session, on a 640x512 screen with a panel along the top.
void WindowPlacementTest::reopenedWhereItStood_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("wholly on the screen") << QRect(100, 100, 453, 331) << true;
    QTest::newRow("half past the right edge: fitted in after") << QRect(400, 100, 453, 331) << true;
    QTest::newRow("bottom past the screen") << QRect(100, 400, 453, 331) << true;
    QTest::newRow("on a monitor unplugged since") << QRect(1920, 100, 453, 331) << false;
    QTest::newRow("left of the screen") << QRect(-400, 100, 453, 331) << false;
    QTest::newRow("title bar under the panel") << QRect(100, 0, 453, 331) << false;
    QTest::newRow("title bar below the screen") << QRect(100, 505, 453, 331) << false;
}

void WindowPlacementTest::reopenedWhereItStood()
{
    QFETCH(QRect, frame);
    QFETCH(bool, reachable);
    QCOMPARE(reachableAt(box(frame), kTitleBar, {0, 20, 640, 492}), reachable);
}

// The calculator opens at its design place moved onto the screen; then the area
// window opens, with or without its diagram.
void WindowPlacementTest::pairOnEveryScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("diagram");
    QTest::addColumn<Pairing>("pairing");
    const struct {
        const char* name;
        QSize screen;
        double scale;
        Pairing plain;
        Pairing withDiagram;
    } screens[] = {
        {"1280x720 at 100 %", {1280, 720}, 1, Pairing::Designed, Pairing::Designed},
        {"1366x768 at 100 %", {1366, 768}, 1, Pairing::Designed, Pairing::Designed},
        {"1920x1080 at 100 %", {1920, 1080}, 1, Pairing::Designed, Pairing::Designed},
        {"1920x1080 at 150 %", {1920, 1080}, 1.5, Pairing::Designed, Pairing::Designed},
        {"2560x1440 at 200 %", {2560, 1440}, 2, Pairing::Designed, Pairing::Designed},
        {"1920x1080 at 200 %", {1920, 1080}, 2, Pairing::Designed, Pairing::Shifted},
        {"1280x1024 at 200 %", {1280, 1024}, 2, Pairing::Apart, Pairing::Apart},
        {"1366x768 at 150 %", {1366, 768}, 1.5, Pairing::Shifted, Pairing::Shifted},
    };
    for (const auto& s : screens) {
        QTest::addRow("%s", s.name) << s.screen << s.scale << false << s.plain;
        QTest::addRow("%s, diagram shown", s.name) << s.screen << s.scale << true << s.withDiagram;
    }
}

void WindowPlacementTest::pairOnEveryScreen()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(bool, diagram);
    QFETCH(Pairing, pairing);
    const Scaled at{scale};
    const Box s{0, 0, screen.width(), screen.height()};
    Box main = box(at.main());
    main = main.movedTo(poteden::placement::fitInside(main, s));
    const QSize size = at.area(diagram);
    const Box lines = box(at.lines(q(main)));

    const PairPlace place = placePair(main, {0, 0, size.width(), size.height()}, s, lines, kTitleBar);
    const Box mainAfter = main.movedTo(place.main);
    const Box area{place.area.x, place.area.y, size.width(), size.height()};
    QVERIFY(titleBarInside(mainAfter, kTitleBar, s));
    QVERIFY(titleBarInside(area, kTitleBar, s));
    switch (pairing) {
    case Pairing::Designed:
        QVERIFY(place.together);
        QCOMPARE(place.main, main.topLeft());
        break;
    case Pairing::Shifted:
        QVERIFY(place.together);
        QVERIFY(place.main != main.topLeft());
        break;
    case Pairing::Apart: {
        QVERIFY(!place.together);
        // The main window rises, if at all, and stays on the screen.
        QCOMPARE(place.main.x, main.x);
        QVERIFY(place.main.y <= main.y);
        QVERIFY(s.contains(mainAfter));
        const Box linesAfter = lines.movedTo({lines.x, lines.y - (main.y - place.main.y)});
        QCOMPARE(area.overlap(linesAfter), 0);
        const ApartRequest request{.screen = s, .width = area.width, .height = area.height, .titleBar = kTitleBar,
                                   .keepClear = linesAfter, .calculator = mainAfter,
                                   .preferred = {mainAfter.right(), mainAfter.y}};
        QVERIFY(scoreOf(request, place.area) == bestByTryingAll(request));
        // Whole where the screen has room for it below the lines.
        if (size.height() <= s.bottom() - (lines.bottom() - main.y + s.y))
            QVERIFY(s.contains(area));
        break;
    }
    }
    if (place.together) {
        QVERIFY(s.contains(mainAfter));
        QVERIFY(s.contains(area));
        QCOMPARE(place.area, (Spot{mainAfter.right(), mainAfter.y}));
    }
}

// The main window goes to the area window's left edge; both move where that would
// leave the screen, and nothing moves where the two cannot stand side by side.
void WindowPlacementTest::areaFollowedByMain_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("mainAfter");
    QTest::addColumn<QPoint>("areaAfter");
    QTest::newRow("room on the left") << QRect(0, 0, 453, 331) << QRect(700, 100, 321, 288) << QSize(1280, 720)
                                      << QPoint(247, 100) << QPoint(700, 100);
    QTest::newRow("area near the left edge: both move right")
        << QRect(600, 0, 453, 331) << QRect(100, 100, 321, 288) << QSize(1280, 720) << QPoint(0, 100)
        << QPoint(453, 100);
    QTest::newRow("area low on the screen: both move up")
        << QRect(0, 0, 453, 331) << QRect(700, 600, 321, 288) << QSize(1280, 720) << QPoint(247, 389)
        << QPoint(700, 389);
    QTest::newRow("area a pixel past the right edge: both move left")
        << QRect(0, 0, 453, 331) << QRect(960, 100, 321, 288) << QSize(1280, 720) << QPoint(506, 100)
        << QPoint(959, 100);
    QTest::newRow("no room side by side: nothing moves")
        << QRect(358, 362, 906, 662) << QRect(100, 300, 642, 574) << QSize(1280, 1024) << QPoint(358, 362)
        << QPoint(100, 300);
}

void WindowPlacementTest::areaFollowedByMain()
{
    QFETCH(QRect, main);
    QFETCH(QRect, area);
    QFETCH(QSize, screen);
    QFETCH(QPoint, mainAfter);
    QFETCH(QPoint, areaAfter);
    const PairPlace place = followArea(box(main), box(area), {0, 0, screen.width(), screen.height()});
    QCOMPARE(q(place.main), mainAfter);
    QCOMPARE(q(place.area), areaAfter);
}

void WindowPlacementTest::historyBesideTheCalculator_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("calculator");
    QTest::addColumn<QRect>("other");  // the area window, where it stands
    QTest::addColumn<QString>("side");
    const QRect none;
    QTest::newRow("below on a large screen") << QSize(1920, 1080) << 1.0 << QPoint(179, 205) << none << "below";
    QTest::newRow("above when the bottom is near") << QSize(1366, 768) << 1.0 << QPoint(179, 430) << none << "above";
    QTest::newRow("left when neither fits") << QSize(1366, 600) << 1.0 << QPoint(600, 150) << none << "left";
    QTest::newRow("right when only the right has room")
        << QSize(1366, 600) << 1.0 << QPoint(100, 150) << none << "right";
    QTest::newRow("not over the area window")
        << QSize(1366, 768) << 1.0 << QPoint(179, 100) << QRect(179, 432, 323, 421) << "above or aside";
    QTest::newRow("1920x1080 at 150 %: the only side with room is the area window's")
        << QSize(1920, 1080) << 1.5 << QPoint(269, 308) << QRect(949, 308, 481, 631) << "least covered";
    QTest::newRow("1920x1080 at 200 %: no side has room") << QSize(1920, 1080) << 2.0 << QPoint(358, 410) << none
                                                          << "least covered";
    QTest::newRow("1280x1024 at 200 %: no side has room") << QSize(1280, 1024) << 2.0 << QPoint(358, 362) << none
                                                          << "least covered";
}

void WindowPlacementTest::historyBesideTheCalculator()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(QPoint, calculator);
    QFETCH(QRect, other);
    QFETCH(QString, side);
    const Scaled at{scale};
    const Box s{0, 0, screen.width(), screen.height()};
    const Box main = box(at.main()).movedTo({calculator.x(), calculator.y()});
    const Box lines = box(at.lines(q(main)));
    const QSize size = at.history();
    std::vector<Box> others;
    if (!other.isNull())
        others.push_back(box(other));
    const ApartRequest request{.screen = s, .width = size.width(), .height = size.height(), .titleBar = kTitleBar,
                               .keepClear = lines, .calculator = main, .preferred = {main.x, main.bottom()},
                               .others = others};
    const Spot spot = placeNear(request);
    const Box history{spot.x, spot.y, size.width(), size.height()};
    QVERIFY(titleBarInside(history, kTitleBar, s));
    QCOMPARE(history.overlap(lines), 0);
    if (side == "below")
        QCOMPARE(spot, (Spot{main.x, main.bottom()}));
    else if (side == "above")
        QCOMPARE(spot, (Spot{main.x, main.y - history.height}));
    else if (side == "left")
        QCOMPARE(spot, (Spot{main.x - history.width, main.y}));
    else if (side == "right")
        QCOMPARE(spot, (Spot{main.right(), main.y}));
    if (side == "above or aside") {
        QCOMPARE(history.overlap(main), 0);
        QCOMPARE(history.overlap(others.front()), 0);
    }
    // Nothing beside it has room: the lines clear, then as much of it shown and as
    // little of the calculator covered as any place allows.
    if (side == "least covered")
        QVERIFY(scoreOf(request, spot) == bestByTryingAll(request));
}

// Screens at 200 % with a panel of 380 pixels along the bottom.
void WindowPlacementTest::tallerThanTheScreenOpensAtItsTop_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<bool>("besideFits");
    QTest::newRow("the pair, side by side") << 1920 << true;
    QTest::newRow("alone, no room beside") << 1280 << false;
}

void WindowPlacementTest::tallerThanTheScreenOpensAtItsTop()
{
    QFETCH(int, screenWidth);
    QFETCH(bool, besideFits);
    const Box screen{0, 0, screenWidth, 700};
    const Box main{358, 10, 906, 662};
    const Box area{0, 0, 642, 841};
    const PairPlace place = placePair(main, area, screen, {}, kTitleBar);
    QCOMPARE(place.together, besideFits);
    QCOMPARE(place.area.y, screen.y);
    if (besideFits)
        QCOMPARE(place.main.y, screen.y);
    QVERIFY(titleBarInside(area.movedTo(place.area), kTitleBar, screen));
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
