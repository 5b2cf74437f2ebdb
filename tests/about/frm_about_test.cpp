/*
 * Drives the about dialog through QTest: its texts, size and fonts, the painted background
 * gradient and separator, its place over a parent, every way of closing it while exec() runs it
 * modally, and its two link labels, which open through an injected Opener. Each test builds its
 * own frmAbout. noOpener gives one that accepts every URL without opening anything, and the link
 * tests pass a recording opener instead. The pixel checks compare against gradientAt, the colour
 * each row is expected to show.
 */
#include "about/frm_about.h"
#include "app_info.h"
#include "widgets/app_setup.h"
#include "tests/common/find_control.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

using poteden::frmAbout;

namespace {

// Blue rises by one every two rows: row 0 gives (0,0,100), row 182 gives (0,0,191) and row 239
// gives (0,0,219).
QRgb gradientAt(int row) { return qRgb(0, 0, 100 + row / 2); }

poteden::Opener noOpener()
{
    // Reports success, so the dialog behaves as if the desktop had opened the link.
    return [](const QUrl&) { return true; };
}

}  // namespace

class FrmAboutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { poteden::setupApplication(); }
    void showsItsTexts();
    void gradientAndSeparator();
    void labelsLetTheGradientThrough();
    void centredOverParent();
    void closes_data();
    void closes();
    void linkClickLeavesWindowOpen_data();
    void linkClickLeavesWindowOpen();
    void doubleClickOpensOnce();
};

void FrmAboutTest::showsItsTexts()
{
    frmAbout w(noOpener());
    w.show();
    // Waits for activation, not just exposure, because the focus check below needs an active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&w));

    QCOMPARE(w.windowTitle(), QString::fromUtf8("ぽてこ電卓２のバージョン情報"));
    QCOMPARE(w.size(), QSize(330, 240));
    QCOMPARE(control<QLabel>(w, "lblTitle")->text(), QString::fromUtf8("ぽてこ電卓 ２"));
    QCOMPARE(control<QLabel>(w, "lbl00")->text(), QString::fromUtf8("作者：ぽてこ"));
    const QString version = control<QLabel>(w, "lblVersion")->text();
    // The line must begin with the build's version constant and a space, then match the whole-line
    // pattern: a four-digit year with two-digit month and day in the Japanese date form.
    QVERIFY2(version.startsWith(QStringLiteral("Ver ") + QLatin1String(poteden::kVersion) + u' '), qPrintable(version));
    QVERIFY2(QRegularExpression(QString::fromUtf8("^Ver \\S+ \\(\\d{4}年\\d{2}月\\d{2}日\\)$")).match(version).hasMatch(),
             qPrintable(version));
    QVERIFY(control<QLabel>(w, "lblMail")->text().endsWith(QStringLiteral("@example.com")));
    QVERIFY(control<QLabel>(w, "lblURL")->text().startsWith(QStringLiteral("https://www.example.com/")));
    QVERIFY(!control<QLabel>(w, "picIcon")->pixmap().isNull());
    QCOMPARE(QApplication::focusWidget(), control(w, "cmdOK"));

    // Every text fits its label whole, in a font that has the Japanese glyphs.
    for (const char* name : {"lblTitle", "lblVersion", "lbl00", "lblMail", "lblURL"}) {
        auto* label = control<QLabel>(w, name);
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.inFontUcs4(0x96FB), name);
        // Measured in the label's own font; a text wider than the label would be clipped.
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), name);
    }
}

// Both edge columns are clear of controls, so they show the background as painted.
void FrmAboutTest::gradientAndSeparator()
{
    frmAbout w(noOpener());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // Grabbing twice repaints twice: the second must equal the first.
    for (int pass = 0; pass < 2; ++pass) {
        const QImage shot = w.grab().toImage();
        // The grab must have the dialog's fixed size of 330 by 240.
        QCOMPARE(shot.size(), QSize(330, 240));
        for (int row = 0; row < shot.height(); ++row) {
            for (int x : {0, shot.width() - 1}) {
                // Compared exactly, so antialiasing, dithering or a control reaching the edge
                // column fails, naming the pass, row, column and colour.
                if (shot.pixel(x, row) != gradientAt(row))
                    QFAIL(qPrintable(QStringLiteral("pass %1, row %2, column %3: %4")
                                         .arg(pass)
                                         .arg(row)
                                         .arg(x)
                                         .arg(QColor(shot.pixel(x, row)).name())));
            }
        }
        // At column 100 the separator is one grey row at 179 and two white rows at 180 and 181;
        // the gradient resumes at 182 with blue 191.
        QCOMPARE(shot.pixel(100, 179), qRgb(0x80, 0x80, 0x80));
        QCOMPARE(shot.pixel(100, 180), qRgb(0xFF, 0xFF, 0xFF));
        QCOMPARE(shot.pixel(100, 181), qRgb(0xFF, 0xFF, 0xFF));
        QCOMPARE(shot.pixel(100, 182), gradientAt(182));
    }
}

void FrmAboutTest::labelsLetTheGradientThrough()
{
    frmAbout w(noOpener());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage shot = w.grab().toImage();

    for (const char* name : {"lblTitle", "lblVersion", "lbl00", "lblMail", "lblURL"}) {
        const QRect box = control(w, name)->geometry();
        // Counts the pixels of the label's rectangle that equal their row's gradient colour; the
        // geometry is relative to the dialog, which matches the grab's coordinates.
        int background = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                background += shot.pixel(x, y) == gradientAt(y);
        // Text covers a part of a label; an opaque label would leave no gradient at all.
        QVERIFY2(background > box.width() * box.height() / 3, name);
    }
}

void FrmAboutTest::centredOverParent()
{
    QWidget parent;
    // A 600 by 400 parent leaves room to centre the 330 by 240 dialog inside it.
    parent.setGeometry(100, 100, 600, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    frmAbout w(noOpener(), &parent);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint offset = w.frameGeometry().center() - parent.frameGeometry().center();
    // Frame centres are compared, so the title bar counts too; up to 2 pixels of x plus y are
    // allowed for rounding.
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

// Each way a user can close the dialog, run as one data row of closes.
enum class Closing { OkButton, Return, KeypadEnter, Escape, CloseBox };
Q_DECLARE_METATYPE(Closing)

void FrmAboutTest::closes_data()
{
    QTest::addColumn<Closing>("how");
    QTest::newRow("OK clicked") << Closing::OkButton;
    QTest::newRow("Enter") << Closing::Return;
    QTest::newRow("keypad Enter") << Closing::KeypadEnter;
    QTest::newRow("Esc") << Closing::Escape;
    QTest::newRow("close box") << Closing::CloseBox;
}

// Opened as the main window opens it, with exec(); the action runs inside that loop.
void FrmAboutTest::closes()
{
    QFETCH(Closing, how);
    // Set only by the fallback in act, so a result equal to it shows that the action did not close
    // the dialog.
    constexpr int kLeftOpen = 4242;

    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    frmAbout w(noOpener(), &parent);

    bool wasModalWithFocus = false;
    int tries = 0;
    // Runs inside exec's event loop, retrying every 10 ms for up to 500 tries until the dialog is
    // the active modal widget and something has focus; after that it acts anyway, and the flag
    // records whether it was ready.
    std::function<void()> act = [&] {
        const bool ready = QApplication::activeModalWidget() == &w && QApplication::focusWidget();
        if (!ready && ++tries < 500) {
            // act captures itself by reference; it stays alive because exec below blocks until the
            // dialog closes.
            QTimer::singleShot(10, act);
            return;
        }
        wasModalWithFocus = ready;
        QWidget* focus = QApplication::focusWidget();
        switch (how) {
        case Closing::OkButton:
            QTest::mouseClick(control(w, "cmdOK"), Qt::LeftButton);
            break;
        case Closing::Return:
            // The key goes to the focused widget, as a real key press would; the dialog itself is
            // the fallback when nothing has focus.
            QTest::keyClick(focus ? focus : &w, Qt::Key_Return);
            break;
        case Closing::KeypadEnter:
            QTest::keyClick(focus ? focus : &w, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Closing::Escape:
            QTest::keyClick(focus ? focus : &w, Qt::Key_Escape);
            break;
        case Closing::CloseBox:
            // Closing the QWindow goes through the close event, as the title bar's close box does.
            w.windowHandle()->close();
            break;
        }
        // Reported as a failure below rather than left hanging.
        if (w.isVisible())
            w.done(kLeftOpen);
    };
    QTimer::singleShot(0, act);

    const int result = w.exec();
    QVERIFY(wasModalWithFocus);
    QVERIFY(result != kLeftOpen);
    QVERIFY(!w.isVisible());
}

void FrmAboutTest::linkClickLeavesWindowOpen_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("desktopOpensIt");
    QTest::newRow("mail") << "lblMail" << true;
    QTest::newRow("web page") << "lblURL" << true;
    QTest::newRow("mail, desktop fails") << "lblMail" << false;
    QTest::newRow("web page, desktop fails") << "lblURL" << false;
}

void FrmAboutTest::linkClickLeavesWindowOpen()
{
    QFETCH(QString, label);
    QFETCH(bool, desktopOpensIt);

    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QList<QUrl> opened;
    const poteden::Opener opener = [&](const QUrl& url) {
        opened.append(url);
        return desktopOpensIt;
    };
    frmAbout w(opener, &parent);
    // Made modal as in use, so the checks below show that a link click neither closes the dialog
    // nor ends its modality.
    w.setModal(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    auto* link = control<QLabel>(w, label.toLatin1().constData());
    // The mail label shows a bare address, so the expected URL adds the mailto scheme; the web
    // label's text is the URL itself.
    const QUrl expected(label == QLatin1String("lblMail") ? QStringLiteral("mailto:") + link->text() : link->text());
    QVERIFY(expected.isValid());

    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    // Two clicks must open twice: each click opens, and neither is swallowed, whether or not the
    // desktop succeeds.
    QCOMPARE(opened, (QList<QUrl>{expected, expected}));
    QVERIFY(w.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &w);

    // A press on the link released elsewhere is no click.
    QTest::mousePress(link, Qt::LeftButton);
    // The release at (-5,-5) lies outside the label's rectangle.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(opened.size(), 2);
}

void FrmAboutTest::doubleClickOpensOnce()
{
    QList<QUrl> opened;
    frmAbout w([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* link = control<QLabel>(w, "lblURL");

    // What a double click delivers: press, release, double-click press, release.
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseDClick(link, Qt::LeftButton);
    QTest::mouseRelease(link, Qt::LeftButton);
    // One opening for all four events: the double-click press and its release must not start a
    // second one.
    QCOMPARE(opened.size(), 1);
}

QTEST_MAIN(FrmAboutTest)
#include "frm_about_test.moc"
