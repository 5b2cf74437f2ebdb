// The calculator on a small screen at 200 %: at its design place the bottom of
// its frame would fall below the screen, so it opens moved up just far enough,
// and it stays inside when the key-table panel makes it taller. Runs on an X
// display with a window manager, where frames are real, at QT_SCALE_FACTOR=2.
#include "main_window/form_main.h"
#include "main_window/form_main_layout.h"
#include "widgets/app_setup.h"
#include "widgets/on_screen.h"
#include "widgets/twips.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace poteden;

namespace {

bool frameKnown(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

// Shows the window and waits until the window manager has told its frame.
bool showFramed(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitFor([&] { return frameKnown(window); }, 5000);
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class OnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setupApplication();
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    void justInsideTheArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("fitted");
        const QRect area(0, 20, 640, 492);  // a panel along the top
        QTest::newRow("inside stays") << QRect(100, 100, 200, 200) << QPoint(100, 100);
        QTest::newRow("below the bottom") << QRect(179, 205, 460, 330) << QPoint(179, 182);
        QTest::newRow("past the right edge") << QRect(500, 100, 200, 100) << QPoint(440, 100);
        QTest::newRow("above and left of the area") << QRect(-30, 0, 100, 100) << QPoint(0, 20);
        QTest::newRow("taller than the area keeps its title bar") << QRect(10, 100, 100, 600) << QPoint(10, 20);
    }
    void justInsideTheArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, fitted);
        QCOMPARE(fittedFramePosition(frame, QRect(0, 20, 640, 492)), fitted);
    }

    void calculatorOpensOnTheScreen()
    {
        FormMain form;
        QVERIFY(showFramed(form));
        const QRect area = form.screen()->availableGeometry();
        const QPoint design = twipsPoint(layout::kWindowLeft, layout::kWindowTop);
        QVERIFY2(!area.contains(QRect(design, form.frameGeometry().size())),
                 "the design place fits this screen: nothing to test");
        QTRY_VERIFY2_WITH_TIMEOUT(area.contains(form.frameGeometry()), qPrintable(describe(form.frameGeometry())), 5000);
        QTest::qWait(200);
        const QRect frame = form.frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(describe(frame)));
        // Just enough: the left edge where the design puts it, the bottom at the screen's
        // (within the rounding of a half-pixel border at 200 %).
        QVERIFY2(std::abs(frame.x() - design.x()) <= 1, qPrintable(describe(frame)));
        QVERIFY2(area.bottom() - frame.bottom() <= 1, qPrintable(describe(frame)));
    }

    void panelKeepsItOnTheScreen()
    {
        FormMain form;
        QVERIFY(showFramed(form));
        const QRect area = form.screen()->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(area.contains(form.frameGeometry()), 5000);
        const int heightBefore = form.frameGeometry().height();

        form.findChild<QPushButton*>(QStringLiteral("cmdViewHelp"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(form.frameGeometry().height() > heightBefore, 5000);
        QTRY_VERIFY2_WITH_TIMEOUT(area.contains(form.frameGeometry()), qPrintable(describe(form.frameGeometry())), 5000);
    }
};

QTEST_MAIN(OnScreenTest)
#include "on_screen_test.moc"
