// The area window as a user works it: typing, pasting, Enter, the keys, the menus.
#include "area/frm_area.h"
#include "platform/program_starter.h"

#include "widgets/app_setup.h"
#include "widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace poteden;

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

struct Box {
    QString text;
    QString title;
    QMessageBox::Icon icon;
};

// Clicks OK on every message box the window opens, and records it with its icon.
class BoxRecorder {
public:
    BoxRecorder()
    {
        timer_.setInterval(5);
        // Polls every 5 ms for the active modal widget. A modal box runs its own event loop, so
        // this timer keeps firing while the window waits on the box. That is why
        // secondInstanceRefusesToLoad can count its box as soon as the window's constructor
        // returns.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Skips when no message box is up, or when the box is the one already clicked but not
            // yet gone, so no box is recorded twice.
            if (!box || box == last_)
                return;
            last_ = box;
            seen_.append({box->text(), box->windowTitle(), box->icon()});
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }
    const QList<Box>& seen() const { return seen_; }

private:
    QTimer timer_;
    // A QPointer turns null once its box is destroyed, so a later box that happens to get the same
    // address still counts as new.
    QPointer<QMessageBox> last_;
    QList<Box> seen_;
};

// A window whose help program is only recorded, never started.
struct Fixture {
    // The window's starter only appends the program and its arguments to `started` and returns
    // `starts`. It never runs anything. `started` is declared before `window`, so it already
    // exists if the window starts a program while it is being constructed. Keep that order. The
    // lambda captures `this`, so a Fixture must stay where it was built.
    explicit Fixture(const QString& folder = QDir::tempPath(), bool starts = true)
        : window(frmArea::Services{.otherInstanceRunning = [] { return false; },
                                   .placement = {},
                                   .startProgram =
                                       [this, starts](const QString& program, const QStringList& arguments) {
                                           started << program << arguments;
                                           return starts;
                                       },
                                   .programFolder = folder})
    {
        window.show();
        // Waits until the window is active so that key clicks and the focus checks act on the
        // window's settled starting focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Each lookup goes by object name, and the name includes the index; for example, box(4) finds
    // "txtInput_4". A name that does not exist gives a null pointer.
    QLineEdit* box(int slot) { return window.findChild<QLineEdit*>(QStringLiteral("txtInput_%1").arg(slot)); }
    QPushButton* key(int index) { return window.findChild<QPushButton*>(QStringLiteral("cmdCalc_%1").arg(index)); }
    QPushButton* clear() { return window.findChild<QPushButton*>(QStringLiteral("cmdClear")); }
    QLabel* label(const char* name) { return window.findChild<QLabel*>(QString::fromLatin1(name)); }
    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    QWidget* picture(int index) { return window.findChild<QWidget*>(QStringLiteral("ImgZ_%1").arg(index)); }
    // Checks the twelve pictures ImgZ_0 to ImgZ_11 with isHidden, not isVisible. The result then
    // shows what the window itself hid or showed, even while the panel lies outside the window.
    QList<int> visiblePictures()
    {
        QList<int> shown;
        for (int i = 0; i < 12; ++i) {
            if (!picture(i)->isHidden())
                shown << i;
        }
        return shown;
    }
    // Texts of the six boxes in slot order, so a test can compare all of them at once against a
    // whole list.
    QStringList boxes()
    {
        QStringList texts;
        for (int slot = 0; slot < 6; ++slot)
            texts << box(slot)->text();
        return texts;
    }
    // Types each character as the keyboard would deliver it, non-ASCII ones included.
    void type(int slot, const QString& text)
    {
        box(slot)->setFocus();
        for (const QChar c : text) {
            // An ASCII character goes through QTest's char overload, which finds a key code for
            // it. A character like the full-width '１' has no key code, so it is sent as a bare
            // KeyPress whose text is that character, with no release event.
            if (c.unicode() < 0x80) {
                QTest::keyClick(box(slot), c.toLatin1());
            } else {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(box(slot), &press);
            }
        }
    }
    // Opens the help menu by Alt+H, waits for the help step's box, and closes the
    // menu again if it dropped down after the box.
    void openHelpMenu(const BoxRecorder& boxes)
    {
        // Waits first because a box from an earlier call may still hold activation. The count is
        // taken relative to `before`, so calling this twice expects one new box each time.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto before = boxes.seen().size();
        QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(boxes.seen().size(), before + 1);
        window.activateWindow();
        // The short wait lets a menu that drops down after its box was clicked become visible, so
        // it can be closed and the next Alt+H opens it afresh.
        QTest::qWait(20);
        if (auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuHelp")); menu->isVisible())
            menu->close();
    }

    QStringList started;
    frmArea window;
};

// The services of the program itself, with the help program looked for in `folder`.
frmArea::Services realServices(const QString& folder)
{
    // Only the starter and the folder are set. Every other service keeps its default value.
    frmArea::Services services;
    services.startProgram = detachedStarter();
    services.programFolder = folder;
    return services;
}

// A help program with `content` where an installation in `prefix` holds it; returns
// the folder of the installation's programs, whose poteden finds it.
QString installHelpProgram(const QString& prefix, const QByteArray& content, QFile::Permissions permissions)
{
    // Creates the program's parent folders, then writes `content`. If the file cannot be opened,
    // nothing is written, but the permissions are still set. Returns the programs folder, created
    // empty, which the window is pointed at.
    const QString path = QDir(prefix).filePath(QStringLiteral(INSTALL_HELP_PROGRAM));
    QDir().mkpath(QFileInfo(path).path());
    QFile program(path);
    if (program.open(QIODevice::WriteOnly))
        program.write(content);
    program.close();
    // Without ExeOwner the file exists but cannot be executed. helpNotStartable uses this for its
    // "no exec permission" row.
    program.setPermissions(permissions);
    const QString programFolder = QDir(prefix).filePath(QStringLiteral(INSTALL_BINDIR));
    QDir().mkpath(programFolder);
    return programFolder;
}

QString contentOf(const QString& path)
{
    QFile file(path);
    // Gives an empty string until the file can be read, so QTRY_COMPARE keeps retrying until the
    // started program has written it.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The object name of the widget with focus, or an empty string if no widget has it.
QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// After a message box the desktop hands activation back; the offscreen platform does not.
QString focusedAfterBox(QWidget& window)
{
    window.activateWindow();
    // Returns a marker instead of failing here, so the caller's comparison shows what went wrong.
    if (!QTest::qWaitForWindowActive(&window))
        return QStringLiteral("<window not active>");
    return focused();
}

}  // namespace

class FrmAreaTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every test, so each Fixture's window is built on the configured
    // application.
    void initTestCase() { setupApplication(); }
    void loadsEmptyWithPanelHidden();
    void controlsAtTheirPlaces();
    void enterMovesFocusLikeTab_data();
    void enterMovesFocusLikeTab();
    void enterPressesNoKey();
    void typedCharactersAreFiltered_data();
    void typedCharactersAreFiltered();
    void editingKeysAndPasteWork();
    void shapeKeyShowsAnswerAndPicture();
    void failedCheckKeepsAnswer();
    void tooLargeValueIsAnInputError();
    void clearKeyWritesZeros();
    void panelMenuSwapsItems();
    void helpEveryOpening();
    void helpStartedWithArgumentList();
    void helpNotStartable_data();
    void helpNotStartable();
    void secondInstanceRefusesToLoad();
};

void FrmAreaTest::loadsEmptyWithPanelHidden()
{
    Fixture f;
    QCOMPARE(f.window.windowTitle(), u8("ぽてこ電卓２ 面積・体積計算画面"));
    QCOMPARE(f.boxes(), QStringList(6, QString()));
    QCOMPARE(f.label("lblAnswer")->text(), QString());
    QCOMPARE(f.label("lbl2")->text(), QString());
    QCOMPARE(f.label("lblKind")->text(), QString());
    QCOMPARE(f.visiblePictures(), QList<int>());
    // At load only the show item of the panel menu is enabled; its partner is turned on when the
    // panel is shown.
    QVERIFY(f.action("mnuSubView")->isEnabled());
    QVERIFY(!f.action("mnuSubNon")->isEnabled());
    // Only the minimize button is requested; the maximize hint is absent.
    QVERIFY(!(f.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(focused(), QStringLiteral("txtInput_0"));
    // The panel lies below the keys, out of the window, until it is asked for.
    QVERIFY(f.window.centralWidget()->height() < toPixels({0, 3480, 0, 255}).top());
}

void FrmAreaTest::controlsAtTheirPlaces()
{
    Fixture f;
    // Each geometry is pinned to the exact pixels that toPixels gives for the rectangle, so any
    // change to the layout numbers shows up here.
    QCOMPARE(f.box(4)->geometry(), toPixels({1680, 840, 1515, 270}));
    QVERIFY(f.box(4)->alignment() & Qt::AlignRight);
    // Input methods are off on the boxes, so composed text cannot reach them.
    QVERIFY(!f.box(4)->testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(f.key(10)->geometry(), toPixels({3240, 2940, 1515, 375}));
    QCOMPARE(f.key(10)->text(), u8("円錐"));
    QCOMPARE(f.key(2)->geometry(), toPixels({120, 2100, 1515, 375}));
    QCOMPARE(f.clear()->geometry(), toPixels({120, 1680, 1515, 375}));
    QCOMPARE(f.clear()->toolTip(), u8("入力した値をクリアします"));
    QCOMPARE(f.label("Label4")->text(), u8("半径"));
    QCOMPARE(f.label("lblAnswer")->geometry(), toPixels({1440, 1380, 1995, 255}));
    QCOMPARE(f.label("lblAnswer")->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(f.picture(7)->geometry(), toPixels({1680, 3360, 3090, 1965}));
    QCOMPARE(f.window.centralWidget()->width(), twipsToPixels(4785));
}

void FrmAreaTest::enterMovesFocusLikeTab_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // Focus walks boxes 0 to 5, then cmdClear, then cmdCalc_0 to cmdCalc_10, and wraps from
    // cmdCalc_10 back to txtInput_0. Both Enter keys take the same step as Tab, as the last row
    // checks.
    QTest::newRow("高さ to 底辺") << "txtInput_0" << int(Qt::Key_Return) << "txtInput_1";
    QTest::newRow("半径 to the clear key") << "txtInput_5" << int(Qt::Key_Return) << "cmdClear";
    QTest::newRow("円錐 back to 高さ") << "cmdCalc_10" << int(Qt::Key_Return) << "txtInput_0";
    QTest::newRow("keypad Enter") << "txtInput_2" << int(Qt::Key_Enter) << "txtInput_3";
    QTest::newRow("clear key to 三角形") << "cmdClear" << int(Qt::Key_Enter) << "cmdCalc_0";
    QTest::newRow("Tab walks the same way") << "txtInput_5" << int(Qt::Key_Tab) << "cmdClear";
}

void FrmAreaTest::enterMovesFocusLikeTab()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Fixture f;
    auto* start = f.window.findChild<QWidget*>(from);
    start->setFocus();
    QCOMPARE(focused(), from);
    // The key was stored as an int in the data table; here it is cast back to Qt::Key.
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(focused(), to);
    // Moving focus with Enter must leave every box's text unchanged.
    QCOMPARE(f.boxes(), QStringList(6, QString()));
}

void FrmAreaTest::enterPressesNoKey()
{
    Fixture f;
    BoxRecorder boxes;
    // Return on cmdCalc_3 moves focus to cmdCalc_4, and Enter there moves it on to cmdCalc_5. The
    // buttons pass focus on instead of being pressed, so no box appears and no shape is named.
    f.key(3)->setFocus();
    QTest::keyClick(f.key(3), Qt::Key_Return);
    QTest::keyClick(f.key(4), Qt::Key_Enter);
    // Gives the recorder's 5 ms timer several chances to catch a box, if one were opened.
    QTest::qWait(50);
    QCOMPARE(boxes.seen().size(), 0);
    QCOMPARE(f.label("lblKind")->text(), QString());
    QCOMPARE(focused(), QStringLiteral("cmdCalc_5"));
}

void FrmAreaTest::typedCharactersAreFiltered_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Several points all pass. The rows show the filter drops the minus sign, letters, blank,
    // comma, full-width digits and a typed carriage return, keeping only ASCII digits and points.
    QTest::newRow("digits and points") << "1.2.3" << "1.2.3";
    QTest::newRow("sign, letters, blank, comma") << "-a 1,5e" << "15";
    QTest::newRow("full-width digits") << u8("１２3") << "3";
    QTest::newRow("Enter character") << "4\r5" << "45";
}

void FrmAreaTest::typedCharactersAreFiltered()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Fixture f;
    f.type(3, typed);
    QCOMPARE(f.box(3)->text(), shown);
}

void FrmAreaTest::editingKeysAndPasteWork()
{
    Fixture f;
    // "1234", then Backspace gives "123". Two Lefts put the cursor between 1 and 2, and Delete
    // removes the 2, leaving "13".
    f.type(0, QStringLiteral("1234"));
    QTest::keyClick(f.box(0), Qt::Key_Backspace);
    QTest::keyClick(f.box(0), Qt::Key_Left);
    QTest::keyClick(f.box(0), Qt::Key_Left);
    QTest::keyClick(f.box(0), Qt::Key_Delete);
    QCOMPARE(f.box(0)->text(), QStringLiteral("13"));
    QTest::keyClick(f.box(0), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.box(0)->selectedText(), QStringLiteral("13"));

    // Pasted text goes in as it is; the evaluation reads what it can of it.
    QGuiApplication::clipboard()->setText(QStringLiteral("-2x"));
    // A paste skips the typing filter, so minus and letter stay in the box.
    QTest::keyClick(f.box(0), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.box(0)->text(), QStringLiteral("-2x"));
}

void FrmAreaTest::shapeKeyShowsAnswerAndPicture()
{
    Fixture f;
    // Box 0 holds 3 and box 1 holds 5; 3 × 5 / 2 = 7.5 is the answer expected. Box 4 gets "0"
    // typed into it, yet it reads empty after the key.
    f.type(0, QStringLiteral("3"));
    f.type(1, QStringLiteral("5"));
    f.type(4, QStringLiteral("0"));
    QTest::mouseClick(f.key(0), Qt::LeftButton);
    QCOMPARE(f.label("lblAnswer")->text(), QStringLiteral("7.5"));
    QCOMPARE(f.label("lblKind")->text(), u8("三角形"));
    QCOMPARE(f.label("lbl2")->text(), u8("三角形の面積"));
    QCOMPARE(f.boxes(), (QStringList{"3", "5", "", "", "", ""}));
    QCOMPARE(f.visiblePictures(), QList<int>{1});
    // Focus stays on the shape key that was clicked.
    QCOMPARE(focused(), QStringLiteral("cmdCalc_0"));
}

void FrmAreaTest::failedCheckKeepsAnswer()
{
    Fixture f;
    f.type(5, QStringLiteral("2"));
    // With 2 in the radius box the circle key gives 12.56, which matches 3.14 × 2 × 2. This answer
    // stands before the failing key.
    QTest::mouseClick(f.key(3), Qt::LeftButton);
    QCOMPARE(f.label("lblAnswer")->text(), QStringLiteral("12.56"));

    BoxRecorder boxes;
    // The failed check keeps the old answer but still names the new shape and shows its picture.
    // The other boxes read "0", and focus lands on box 0.
    QTest::mouseClick(f.key(5), Qt::LeftButton);  // 三角柱 with nothing but 半径
    QTRY_COMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].text, u8("正しい高さを入れてください。"));
    QCOMPARE(boxes.seen()[0].title, u8("入力エラー"));
    QCOMPARE(boxes.seen()[0].icon, QMessageBox::Warning);
    QCOMPARE(f.label("lblAnswer")->text(), QStringLiteral("12.56"));
    QCOMPARE(f.label("lblKind")->text(), u8("三角柱"));
    QCOMPARE(f.label("lbl2")->text(), u8("三角柱の体積"));
    QCOMPARE(f.boxes(), (QStringList{"0", "0", "0", "0", "0", "2"}));
    QCOMPARE(f.visiblePictures(), QList<int>{6});
    QCOMPARE(focusedAfterBox(f.window), QStringLiteral("txtInput_0"));
}

void FrmAreaTest::tooLargeValueIsAnInputError()
{
    Fixture f;
    f.type(5, QStringLiteral("2"));
    QTest::mouseClick(f.key(3), Qt::LeftButton);
    // A 400-digit number is larger than any finite double, about 1.8e308. Box 4 gets a valid
    // value, so only box 3 can fail.
    f.type(3, QString(400, u'9'));
    f.type(4, QStringLiteral("2"));

    BoxRecorder boxes;
    QTest::mouseClick(f.key(1), Qt::LeftButton);
    QTRY_COMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].title, u8("入力エラー"));
    QCOMPARE(boxes.seen()[0].icon, QMessageBox::Warning);
    QVERIFY(boxes.seen()[0].text.contains(u8("縦")));
    QCOMPARE(f.label("lblAnswer")->text(), QStringLiteral("12.56"));
    // Focus goes to the box that held the too-large value.
    QCOMPARE(focusedAfterBox(f.window), QStringLiteral("txtInput_3"));
}

void FrmAreaTest::clearKeyWritesZeros()
{
    Fixture f;
    f.type(5, QStringLiteral("2"));
    QTest::mouseClick(f.key(3), Qt::LeftButton);
    // The panel is shown first so the test can check that clearing does not resize the window or
    // re-enable the show item.
    f.action("mnuSubView")->trigger();
    const QSize panelShown = f.window.size();

    QTest::mouseClick(f.clear(), Qt::LeftButton);
    QCOMPARE(f.boxes(), QStringList(6, QStringLiteral("0")));
    QCOMPARE(f.label("lblAnswer")->text(), QString());
    QCOMPARE(f.label("lbl2")->text(), QString());
    QCOMPARE(f.label("lblKind")->text(), QString());
    QCOMPARE(f.visiblePictures(), QList<int>{0});
    QCOMPARE(f.window.size(), panelShown);
    QVERIFY(!f.action("mnuSubView")->isEnabled());

    // Every box now holds the placeholder, so the circle names its radius at once.
    BoxRecorder boxes;
    // The radius box now reads "0" too, so the circle key fails on the radius, and focus goes to
    // that box.
    QTest::mouseClick(f.key(3), Qt::LeftButton);
    QTRY_COMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].text, u8("正しい半径を入れてください。"));
    QCOMPARE(focusedAfterBox(f.window), QStringLiteral("txtInput_5"));
}

void FrmAreaTest::panelMenuSwapsItems()
{
    Fixture f;
    // The hidden height is taken before any menu use and must come back exactly after the hide
    // item is used.
    const int hidden = f.window.centralWidget()->height();
    auto* kind = f.label("lblKind");
    QVERIFY(kind->geometry().top() >= hidden);

    f.action("mnuSubView")->trigger();
    // QTRY because the resize may only take effect once events have been processed.
    QTRY_COMPARE(f.window.centralWidget()->height(), twipsToPixels(5445));
    QVERIFY(kind->geometry().bottom() < f.window.centralWidget()->height());
    QVERIFY(f.picture(11)->geometry().bottom() < f.window.centralWidget()->height());
    QVERIFY(!f.action("mnuSubView")->isEnabled());
    QVERIFY(f.action("mnuSubNon")->isEnabled());

    f.action("mnuSubNon")->trigger();
    QTRY_COMPARE(f.window.centralWidget()->height(), hidden);
    QVERIFY(f.action("mnuSubView")->isEnabled());
    QVERIFY(!f.action("mnuSubNon")->isEnabled());
}

void FrmAreaTest::helpEveryOpening()
{
    // An empty program folder holds no help program, so every opening of the help menu shows the
    // not-found box, titled with applicationTitle.
    QTemporaryDir empty;
    Fixture f(empty.path());
    BoxRecorder boxes;
    f.openHelpMenu(boxes);
    f.openHelpMenu(boxes);
    QTRY_COMPARE(boxes.seen().size(), 2);
    for (const Box& box : boxes.seen()) {
        QCOMPARE(box.text, u8("ヘルプファイルが見つかりません。"));
        QCOMPARE(box.title, applicationTitle());
    }
    // Its one item has no action of its own.
    f.action("mnuHelpMe")->trigger();
    QTest::qWait(20);
    QCOMPARE(boxes.seen().size(), 2);
    // The fixture's starter was never called, because no help program was found.
    QVERIFY(f.started.isEmpty());
}

// The real starter, with a program that writes down the arguments it was given, in
// a folder whose name a shell would split.
void FrmAreaTest::helpStartedWithArgumentList()
{
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("arguments.txt"));
    // The script writes its argument count and then each argument on its own line. The expected
    // "1\n[A]\n" means exactly one argument, [A], reached it, even though the path holds a blank,
    // a semicolon and "$(x)".
    const QString folder = installHelpProgram(
        dir.filePath(QStringLiteral("my tools; $(x)")),
        QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1'\n").arg(record).toUtf8(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    frmArea window(realServices(folder));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    BoxRecorder boxes;
    auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuHelp"));
    auto* bar = window.menuBar();
    // Opens the menu with a mouse click on its title in the menu bar, not Alt+H, so the mouse path
    // also starts the help program.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    menu->close();

    QTRY_COMPARE(contentOf(record), QStringLiteral("1\n[A]\n"));
    // A successful start shows no box.
    QCOMPARE(boxes.seen().size(), 0);
}

void FrmAreaTest::helpNotStartable_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    // One file is a valid script without the execute bit. The other has the execute bit but
    // content no system can run, so each must fail to start.
    QTest::newRow("no exec permission") << QByteArray("#!/bin/sh\n") << false;
    QTest::newRow("not a program") << QByteArray("\x01\x02garbage") << true;
}

void FrmAreaTest::helpNotStartable()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QTemporaryDir dir;
    const QString folder = installHelpProgram(dir.path(), content,
                                              executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         : QFile::ReadOwner | QFile::WriteOwner);

    frmArea window(realServices(folder));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    BoxRecorder boxes;
    auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuHelp"));
    QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
    // The failure box comes first; the menu then still drops down and is closed by hand.
    QTRY_COMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].text, u8("ヘルプファイルを起動できませんでした。"));
    QTRY_VERIFY(menu->isVisible());
    menu->close();
}

void FrmAreaTest::secondInstanceRefusesToLoad()
{
    // The recorder is created before the window because the box appears during construction and
    // must be counted by the time the constructor returns. The window is never shown.
    BoxRecorder boxes;
    frmArea::Services services;
    services.otherInstanceRunning = [] { return true; };
    frmArea window(services);
    QVERIFY(window.refusedToLoad());
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].text, u8("既に起動されています"));
    QCOMPARE(boxes.seen()[0].title, u8("システム起動エラー"));
}

// QTEST_MAIN creates the application and runs the slots in order. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(FrmAreaTest)
#include "frm_area_test.moc"
