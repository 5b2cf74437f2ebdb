// The picture area's scroll-bar rule, in twips, with the window at its client size
// 6285 × 6270 (a window system that reports no frame) unless a row says otherwise.
#include "viewer/picture_scroll.h"

#include <QTest>

using namespace poteden;

namespace {

constexpr int kWindowWidth = 6285;
constexpr int kWindowHeight = 6270;

// "shown max/small/large" of one bar, as the rows write it.
QString bar(const ScrollBar& b)
{
    return QStringLiteral("%1 %2/%3/%4").arg(b.visible ? "shown" : "hidden").arg(b.max).arg(b.smallChange).arg(b.largeChange);
}

}  // namespace

class PictureScrollTest : public QObject {
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("hScrol");
        QTest::addColumn<QString>("vScrol");

        QTest::newRow("6000 x 3000: both hidden, VScrol Max negative") << 6000 << 3000 << "hidden 120/8/31" << "hidden -480/31/121";
        QTest::newRow("9000 x 6000: both shown") << 9000 << 6000 << "shown 3120/196/781" << "shown 2520/158/631";
        QTest::newRow("as wide as the window: equal is not less") << kWindowWidth << 3000 << "shown 405/26/102" << "hidden -480/31/121";
        QTest::newRow("as high as the window less the frame's top")
            << 6000 << kWindowHeight - kFrameTop << "hidden 120/8/31" << "shown 330/21/83";
        QTest::newRow("wider than the viewport, narrower than the window: no bar")
            << 6150 << 3600 << "hidden 270/17/68" << "hidden 120/8/31";
        QTest::newRow("the start size") << kPictureBoxStartWidth << kPictureBoxStartHeight << "hidden 15/1/4" << "hidden 15/1/4";
        QTest::newRow("a photograph past 16 bits") << 4000 * 15 << 3000 * 15 << "shown 54120/3383/13531" << "shown 41520/2596/10381";
        QTest::newRow("no picture at all") << 0 << 0 << "hidden -5880/368/1471" << "hidden -3480/218/871";
    }

    void rule()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, hScrol);
        QFETCH(QString, vScrol);
        PictureScroll scroll;
        scroll.applyRule(width, height, kWindowWidth, kWindowHeight);
        QCOMPARE(bar(scroll.hScrol()), hScrol);
        QCOMPARE(bar(scroll.vScrol()), vScrol);
        QCOMPARE(scroll.hScrol().min, 0);
        QCOMPARE(scroll.vScrol().min, 0);
    }

    // At Max the picture's far edge meets the bar.
    void maxBringsTheEdgeToTheBar()
    {
        PictureScroll scroll;
        scroll.resize(9000, 6000, kWindowWidth, kWindowHeight);
        scroll.hScrolChange(3120);
        scroll.vScrolChange(2520);
        QCOMPARE(scroll.left(), -3120);
        QCOMPARE(scroll.left() + scroll.width(), kViewportWidth);
        QCOMPARE(scroll.top() + scroll.height(), kViewportHeight);
        scroll.hScrolChange(5000);
        QCOMPARE(scroll.left(), -3120);
    }

    // Scrolled left by 1000, a picture 7000 wide gives a = 6000, below the window's
    // width: the bar hides and the picture stays shifted.
    void shiftedPictureKeepsItsPlace()
    {
        PictureScroll scroll;
        scroll.resize(9000, 6000, kWindowWidth, kWindowHeight);
        scroll.hScrolChange(1000);
        QVERIFY(scroll.resize(7000, 6000, kWindowWidth, kWindowHeight));
        QVERIFY(!scroll.hScrol().visible);
        QCOMPARE(scroll.hScrol().max, 1120);
        QCOMPARE(scroll.left(), -1000);
    }

    // A negative Max makes a reversed range from Max up to 0: the value 0 lies in it,
    // so the picture stays where it was. A value beyond the new range is pulled to its end.
    void newRangeAndValue()
    {
        PictureScroll scroll;
        scroll.resize(6000, 3000, kWindowWidth, kWindowHeight);
        QVERIFY(scroll.vScrol().reversed());
        QCOMPARE(scroll.vScrol().lowest(), -480);
        QCOMPARE(scroll.vScrol().highest(), 0);
        QCOMPARE(scroll.top(), 0);

        scroll.resize(9000, 6000, kWindowWidth, kWindowHeight);
        scroll.hScrolChange(3000);
        scroll.resize(6000, 6000, kWindowWidth, kWindowHeight);
        QCOMPARE(scroll.hScrol().value, 120);
        QCOMPARE(scroll.left(), -120);
    }

    // Only a change of size runs the rule: bars, ranges and place stay otherwise.
    void sameSizeRunsNoRule()
    {
        PictureScroll scroll;
        scroll.resize(9000, 6000, kWindowWidth, kWindowHeight);
        scroll.hScrolChange(500);
        scroll.showBars();
        QVERIFY(!scroll.resize(9000, 6000, 20000, 20000));
        QVERIFY(scroll.hScrol().visible);
        QCOMPARE(scroll.hScrol().max, 3120);
        QCOMPARE(scroll.left(), -500);
    }

    // Showing the picture area shows both bars whatever the picture's size.
    void showingTheAreaShowsBothBars()
    {
        PictureScroll scroll;
        scroll.resize(1500, 1500, kWindowWidth, kWindowHeight);
        QVERIFY(!scroll.hScrol().visible && !scroll.vScrol().visible);
        scroll.showBars();
        QVERIFY(scroll.hScrol().visible && scroll.vScrol().visible);
        QCOMPARE(scroll.hScrol().max, 1500 - kViewportWidth);
    }
};

QTEST_GUILESS_MAIN(PictureScrollTest)
#include "picture_scroll_test.moc"
