/*
 * Checks the calculator's main window as a whole: controls and menus built from the tables, key
 * clicks reaching the engine, message boxes, memory rows, the angle option, keyboard focus, the
 * key panel, closing, the caption clock, the help file and the side-window entries. Every test
 * gets a fresh window from init(), built by services() from a fixed clock, a temporary program
 * folder and the desktop opener on a runner that only records what it would start. The fields are
 * the state shared with those services: tests set `clock` or `openerSucceeds` and read `started`
 * and `answered` to see what the window asked for.
 */
#include "tests/main_window/calculator_suite.h"
#include "help/text_window.h"
#include "platform/desktop_open.h"
#include "widgets/app_setup.h"
#include "widgets/twips.h"
#include "tests/common/box_answerer.h"
#include "tests/engine/key_sequence.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using poteden::FormMain;

class FormMainTest : public CalculatorSuite {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsFromTables();
    void clicksReachTheEngine();
    void noticesAreShown_data();
    void noticesAreShown();
    void settingsMenu();
    void memoryRows_data();
    void memoryRows();
    void angleOption();
    void focusedControlsAnswerKeys_data();
    void focusedControlsAnswerKeys();
    void panelToggle();
    void closing_data();
    void closing();
    void captionClock();
    void readme_data();
    void readme();
    void sideWindowItems();

private:
    void clickMenuBar(const QString& name);

    FormMain::Services services();

    // The window's only source of time; captionClock moves it and then sends a tick to see the
    // title follow.
    QDateTime clock;
    QStringList started;         // what the desktop's opener ran, program and arguments
    bool openerSucceeds = true;  // how the program it ran ended
    int answered = 0;            // how many of its runs have ended
    // Recreated by each init(), so a Readme.txt written for one row is gone in the next.
    std::unique_ptr<QTemporaryDir> programFolder;
};

void FormMainTest::initTestCase()
{
    poteden::setupApplication();
    // Each test closes or drops its window; none of that may end the test program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

// The desktop's real opener of files, on a runner that only records what it would
// run and reports its end later, as a program that has run would.
FormMain::Services FormMainTest::services()
{
    FormMain::Services services;
    // The lambda reads `clock` when it is called, so a test that changes it after the window
    // exists still reaches the window.
    services.now = [this] { return clock; };
    services.openFile = poteden::desktopFileOpener(
        [this](const QString& program, const QStringList& arguments, std::function<void(bool)> ended) {
            started << program << arguments;
            // `openerSucceeds` is captured when the run starts, so the value set before the click
            // decides the answer; the zero-time single shot reports it on a later turn of the
            // event loop, which is why readme waits with QTRY.
            QTimer::singleShot(0, [this, ended = std::move(ended), succeeded = openerSucceeds] {
                ended(succeeded);
                // The count rises only after `ended` has run, so a test that sees it has also seen
                // the window's reaction.
                ++answered;
            });
        });
    // The folder must already exist; init() makes it just before calling services().
    services.programFolder = programFolder->path();
    return services;
}

void FormMainTest::init()
{
    // Two seconds before midnight, so captionClock can cross into the next day with a small step.
    clock = QDateTime(QDate(2026, 12, 12), QTime(23, 59, 58));  // a Saturday
    started.clear();
    openerSucceeds = true;
    answered = 0;
    programFolder = std::make_unique<QTemporaryDir>();
    showCalculator(services());
}

void FormMainTest::cleanup() { w.reset(); }

void FormMainTest::clickMenuBar(const QString& name)
{
    // Clicks at the action's place on the bar instead of triggering it, so the bar's own mouse
    // handling takes part.
    QMenuBar* bar = w->menuBar();
    auto* action = w->findChild<QAction*>(name);
    QVERIFY(action);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

void FormMainTest::controlsFromTables()
{
    const QRect client = w->centralWidget()->rect();
    // The client area is 6765 × 4275 twips, the size the design gives with the panel hidden.
    QCOMPARE(client.size(), poteden::twipsSize(6765, 4275));
    int lowestKeyBottom = 0;
    for (int i = 0; i < poteden::kKeyCount; ++i) {
        QPushButton* k = key(i);
        QVERIFY2(k, qPrintable(u"cmdCalc_%1"_s.arg(i)));
        QCOMPARE(k->text(), QString::fromUtf8(poteden::keyInfo(i).caption.data(),
                                              static_cast<qsizetype>(poteden::keyInfo(i).caption.size())));
        QVERIFY(!k->accessibleName().isEmpty());
        QVERIFY(client.contains(k->geometry()));
        // Every key is checked against every earlier one, so any two overlapping keys fail with
        // both indices named.
        for (int j = 0; j < i; ++j)
            QVERIFY2(!k->geometry().intersects(key(j)->geometry()), qPrintable(u"keys %1 and %2"_s.arg(j).arg(i)));
        // QRect::bottom() is the last row inside the rectangle, hence the +1 to get the first row
        // below it.
        lowestKeyBottom = std::max(lowestKeyBottom, k->geometry().bottom() + 1);
    }
    // With the panel hidden the window ends just below the last row of keys.
    QCOMPARE(client.height() - lowestKeyBottom, poteden::twipsToPixels(120));
    // Key 41's rectangle must match its twips values exactly, not merely stay inside the client.
    QCOMPARE(key(41)->geometry(), poteden::toPixels({3060, 2340, 675, 1815}));
    // The design's font family must reach a Japanese font, or captions show as boxes.
    QVERIFY(QFontMetrics(key(39)->font()).inFontUcs4(0x6700));  // 最
    QVERIFY(QFontMetrics(label(u"lblCalc"_s)->font()).inFontUcs4(0x00D7));  // ×
    // Key 7 carries no tooltip while key 30 carries one, so tooltips come only where the table
    // gives one.
    QCOMPARE(key(7)->toolTip(), QString());
    QCOMPARE(key(30)->toolTip(), u"逆正弦(ｱｰｸｻｲﾝ)"_s);

    QCOMPARE(mainLine(), u"0"_s);
    QCOMPARE(formulaLine(), QString());
    for (const QString& memory : {u"lblMemoryX"_s, u"lblMemoryY"_s, u"lblMemoryZ"_s})
        QCOMPARE(label(memory)->text(), u"0"_s);
    QVERIFY(w->findChild<QRadioButton*>(u"optKakudo_0"_s)->isChecked());
    QCOMPARE(w->findChild<QPushButton*>(u"cmdViewHelp"_s)->text(), u"表示"_s);
    // Focus starts on key 41, so a keystroke made right after start goes to a calculator key.
    QCOMPARE(QApplication::focusWidget(), key(41));
    // No input method sits between the keyboard and the keys.
    QVERIFY(!QApplication::focusWidget()->testAttribute(Qt::WA_InputMethodEnabled));

    const QList<QAction*> bar = w->menuBar()->actions();
    QStringList barTexts;
    for (QAction* a : bar)
        barTexts << a->text();
    QCOMPARE(barTexts,
             (QStringList{u"終了(&X)"_s, u"他画面へ(&N)"_s, u"ヘルプ(&H)"_s, u"バージョン(&V)"_s, u"設定(&S)"_s}));
    QStringList otherTexts;
    // bar[1] is the 他画面へ menu, whose entries are checked in order.
    for (QAction* a : bar[1]->menu()->actions())
        otherTexts << a->text();
    QCOMPARE(otherTexts, (QStringList{u"面積・体積計算(&A)"_s, u"オマケ計算(&O)"_s, u"簡易ビューワへ(&V)"_s,
                                      u"ゲーム画面へ(&G)"_s, u"計算履歴(&R)"_s}));
}

void FormMainTest::clicksReachTheEngine()
{
    // Answers any box that appears; the empty list at the end proves that plain arithmetic raises
    // no box.
    BoxAnswerer boxes;
    clickKeys({0, 7, 6});  // 7 × 6
    // While the right operand is being typed, the main line shows only that operand and the
    // formula shows the whole expression.
    QCOMPARE(mainLine(), u"6"_s);
    QCOMPARE(formulaLine(), u"7×6"_s);
    clickKeys({41});
    QCOMPARE(mainLine(), u"42"_s);
    QCOMPARE(formulaLine(), u"7×6="_s);
    QVERIFY(boxes.seen().isEmpty());
}

void FormMainTest::noticesAreShown_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("notice");
    // The lines the user sees behind the box while it is open, then the lines after it is
    // answered.
    QTest::addColumn<QStringList>("linesUnderTheBox");  // main line, formula line
    QTest::addColumn<QStringList>("linesAfter");
    QTest::newRow("division by zero") << u"8 / 0 ="_s << u"計算エラー|ぽてこ電卓２"_s << QStringList{u"0"_s, u"8/0"_s}
                                      << QStringList{u"0"_s, u"8/0"_s};
    // The main line shows the operand 1 under the box and falls to 0 afterwards, while the formula
    // line keeps the failed expression.
    QTest::newRow("failure shows the operand it failed on")
        << u"C ASin 1 ="_s << u"計算エラー|ぽてこ電卓２"_s << QStringList{u"1"_s, u"1ASin1"_s}
        << QStringList{u"0"_s, u"1ASin1"_s};
    // Behind the box the lines show the refused step; once it is answered, the main line is empty
    // and the formula line reads =.
    QTest::newRow("refusal before the answer empties")
        << u"0 - 2 = !"_s << u"マイナスはダメだよ|入力エラー"_s << QStringList{u"-2"_s, u"-2!"_s}
        << QStringList{QString(), u"="_s};
}

void FormMainTest::noticesAreShown()
{
    QFETCH(QString, sequence);
    QFETCH(QString, notice);
    QFETCH(QStringList, linesUnderTheBox);
    QFETCH(QStringList, linesAfter);
    QStringList under;
    // The callback runs while the box is up and before it is answered, so `under` holds what is
    // visible behind it.
    BoxAnswerer boxes(QMessageBox::Ok, [&] { under = {mainLine(), formulaLine()}; });
    clickKeys(keys(sequence));
    QCOMPARE(boxes.seen().size(), 1);
    // Text and title are joined with '|' so one column can hold both.
    QCOMPARE(boxes.seen()[0].text + u'|' + boxes.seen()[0].title, notice);
    QCOMPARE(under, linesUnderTheBox);
    QCOMPARE(QStringList({mainLine(), formulaLine()}), linesAfter);
}

void FormMainTest::settingsMenu()
{
    QMenu* settings = w->findChild<QMenu*>(u"mnuSettings"_s);
    QVERIFY(settings);
    // The settings menu is the last entry on the bar.
    QCOMPARE(w->menuBar()->actions().last(), settings->menuAction());
    // The accessible name is the caption without the & that marks its access key.
    QCOMPARE(settings->accessibleName(), u"設定(S)"_s);
    QStringList items;
    for (QAction* a : settings->actions())
        items << a->text() + (a->isCheckable() ? (a->isChecked() ? u" [on]"_s : u" [off]"_s) : QString());
    QCOMPARE(items, (QStringList{u"最上段の数字キーで入力(&D) [off]"_s, u"終了した位置で開く(&P) [off]"_s,
                                 u"Language / 言語(&L)"_s}));

    QMenu* languages = w->findChild<QMenu*>(u"mnuLanguage"_s);
    QVERIFY(languages);
    QCOMPARE(languages->accessibleName(), u"Language / 言語(L)"_s);
    auto* japanese = w->findChild<QAction*>(u"mnuJapanese"_s);
    auto* english = w->findChild<QAction*>(u"mnuEnglish"_s);
    QCOMPARE(languages->actions(), (QList<QAction*>{japanese, english}));
    QCOMPARE(japanese->text(), u"日本語(&J)"_s);
    QCOMPARE(english->text(), u"English(&E)"_s);
    QVERIFY(japanese->isChecked() && !english->isChecked());

    // Choosing the other language says in both when it applies; the choices stay exclusive.
    {
        // Scoped so this answerer's record holds only the box raised by switching to English.
        BoxAnswerer boxes;
        english->trigger();
        QCOMPARE(boxes.seen().size(), 1);
        QVERIFY(boxes.seen()[0].text.contains(u"次回の起動"_s));
        QVERIFY(boxes.seen()[0].text.contains(u"next time"_s));
        QVERIFY(english->isChecked() && !japanese->isChecked());
    }
    // Back to the language the windows are in: nothing to tell.
    BoxAnswerer boxes;
    japanese->trigger();
    QVERIFY(japanese->isChecked() && !english->isChecked());
    QVERIFY(boxes.seen().isEmpty());
}

void FormMainTest::memoryRows_data()
{
    QTest::addColumn<QString>("row");  // the letter in the controls' names
    QTest::addColumn<int>("recallKey");
    // The row letter picks the store, clear and label controls by name; the recall keys are 20, 21
    // and 22.
    QTest::newRow("X") << u"X"_s << 20;
    QTest::newRow("Y") << u"Y"_s << 21;
    QTest::newRow("Z") << u"Z"_s << 22;
}

void FormMainTest::memoryRows()
{
    QFETCH(QString, row);
    QFETCH(int, recallKey);
    BoxAnswerer boxes;
    auto* store = w->findChild<QPushButton*>(u"cmdMemory"_s + row);
    auto* clear = w->findChild<QPushButton*>(u"cmdClearM"_s + row);
    QLabel* memory = label(u"lblMemory"_s + row);

    clickKeys({5, 15, 8, 9});  // 5 + 12: the right operand is being typed
    // The store key takes the operand being typed, 12, not a result, since no = has been pressed.
    QTest::mouseClick(store, Qt::LeftButton);
    QCOMPARE(memory->text(), u"12"_s);
    clickKeys({14, recallKey});  // C, then recall
    QCOMPARE(mainLine(), u"12"_s);
    // Finishes the recalled expression so the memory can be cleared without a pending operand.
    clickKeys({41});

    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(memory->text(), u"0"_s);
    // A cleared memory starts the left operand "0", to which digits are appended.
    clickKeys({recallKey, 6});
    // The recalled 0 stays as the operand's first digit, so 6 makes 06 rather than 6.
    QCOMPARE(mainLine(), u"06"_s);
    QVERIFY(boxes.seen().isEmpty());
}

void FormMainTest::angleOption()
{
    auto* deg = w->findChild<QRadioButton*>(u"optKakudo_0"_s);
    auto* rad = w->findChild<QRadioButton*>(u"optKakudo_1"_s);
    QTest::mouseClick(rad, Qt::LeftButton);
    // The radio buttons set the engine's flag directly and stay mutually exclusive.
    QVERIFY(w->engine().useRadians());
    QVERIFY(!deg->isChecked());
    QTest::mouseClick(deg, Qt::LeftButton);
    QVERIFY(!w->engine().useRadians());
    QVERIFY(!rad->isChecked());
}

// A control reached with Tab that no mapped key presses answers Space or the arrows;
// a calculator key reached with Tab still leaves every key to the map.
void FormMainTest::focusedControlsAnswerKeys_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("memoryX");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<QString>("focusAfter");
    // The store key answers Space by storing 12 and keeps focus; the clear key sets X to 0.
    QTest::newRow("Space on the store key") << u"cmdMemoryX"_s << int(Qt::Key_Space) << u"12"_s << false << u"cmdMemoryX"_s;
    QTest::newRow("Space on the clear key") << u"cmdClearMX"_s << int(Qt::Key_Space) << u"0"_s << false << u"cmdClearMX"_s;
    // The arrow moves from Deg to Rad and switches the engine to radians.
    QTest::newRow("arrow on Deg") << u"optKakudo_0"_s << int(Qt::Key_Right) << u"5"_s << true << u"optKakudo_1"_s;
    // A calculator key or a memory key does not take the press; focus returns to key 41 and memory
    // keeps 5.
    QTest::newRow("Space on a calculator key") << u"cmdCalc_0"_s << int(Qt::Key_Space) << u"5"_s << false << u"cmdCalc_41"_s;
    QTest::newRow("arrow on a memory key") << u"cmdMemoryX"_s << int(Qt::Key_Right) << u"5"_s << false << u"cmdCalc_41"_s;
}

void FormMainTest::focusedControlsAnswerKeys()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, memoryX);
    QFETCH(bool, radians);
    QFETCH(QString, focusAfter);
    // Leaves X at 5 and the main line at 12, so storing, clearing and untouched rows give
    // different memory texts.
    clickKeys({5});  // "5" into memory X, then "12" on the main line
    w->findChild<QPushButton*>(u"cmdMemoryX"_s)->click();
    clickKeys({14, 8, 9});
    auto* target = w->findChild<QWidget*>(control);
    QVERIFY(target);
    // TabFocusReason makes the focus look as if Tab reached the control.
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(label(u"lblMemoryX"_s)->text(), memoryX);
    QCOMPARE(w->engine().useRadians(), radians);
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    // The main line stays 12 in every row, so no mapped calculator key was pressed by the key
    // sent.
    QCOMPARE(mainLine(), u"12"_s);
}

void FormMainTest::panelToggle()
{
    auto* view = w->findChild<QPushButton*>(u"cmdViewHelp"_s);
    QWidget* client = w->centralWidget();
    // The window's height with the panel hidden, the size to return to.
    const int keysHeight = w->height();

    QTest::mouseClick(view, Qt::LeftButton);
    QCOMPARE(view->text(), u"非表示"_s);
    // Showing the panel grows the client to 5655 twips high.
    QCOMPARE(client->size(), poteden::twipsSize(6765, 5655));
    // The window grows by exactly the client's growth, so the frame and menu bar keep their
    // height.
    QCOMPARE(w->height(), keysHeight + client->height() - poteden::twipsToPixels(4275));
    // The anchored pattern takes only the numbered key-panel cells.
    const QList<QLabel*> comKeys = w->findChildren<QLabel*>(QRegularExpression(u"^lblComKey_\\d+$"_s));
    QCOMPARE(comKeys.size(), 22);
    for (QLabel* l : comKeys) {
        QVERIFY(l->isVisible());
        QVERIFY(client->rect().contains(l->mapTo(client, l->rect().bottomRight())));
        // Each text keeps clear of its sunken frame, and every cell is drawn alike.
        QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) + 6 <= l->contentsRect().width(),
                 qPrintable(l->text()));
        QVERIFY2(l->font() == comKeys.first()->font(), qPrintable(l->text()));
    }
    QCOMPARE(label(u"lblComKey_0"_s)->text(), u"＝ ; Shift , Enter"_s);
    QCOMPARE(label(u"lblViewTitle_0"_s)->text(), u"キー対応表"_s);

    QTest::mouseClick(view, Qt::LeftButton);
    QCOMPARE(view->text(), u"表示"_s);
    // Hiding the panel returns the window to the height it had before.
    QCOMPARE(w->height(), keysHeight);
    QVERIFY(!label(u"lblComKey_0"_s)->isVisible());
}

void FormMainTest::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("closed");
    QTest::newRow("menu, Yes") << u"menu"_s << QMessageBox::Yes << 1 << true;
    QTest::newRow("menu, No") << u"menu"_s << QMessageBox::No << 1 << false;
    QTest::newRow("access key Alt+X, No") << u"alt"_s << QMessageBox::No << 1 << false;
    // Closing from the window's close box asks nothing and closes.
    QTest::newRow("close box asks nothing") << u"closeBox"_s << QMessageBox::Yes << 0 << true;
}

void FormMainTest::closing()
{
    QFETCH(QString, how);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, questions);
    QFETCH(bool, closed);

    BoxAnswerer boxes(answer);
    if (how == u"menu"_s)
        clickMenuBar(u"mnuExit"_s);
    else if (how == u"alt"_s)
        QTest::keyClick(w.get(), Qt::Key_X, Qt::AltModifier);
    else
        w->close();

    QCOMPARE(boxes.seen().size(), questions);
    if (questions) {
        QCOMPARE(boxes.seen()[0].text, u"マジでやめる？"_s);
        QCOMPARE(boxes.seen()[0].title, u"終了？"_s);
    }
    // initTestCase turned off quitting on the last window, so a closed window only becomes hidden
    // here.
    QCOMPARE(w->isVisible(), !closed);
}

void FormMainTest::captionClock()
{
    // Date and weekday come from `clock`, separated by two spaces.
    QCOMPARE(w->windowTitle(), u"ぽてこ電卓２  2026/12/12  土曜日  23:59:58"_s);
    auto* timer = w->findChild<QTimer*>(u"Timer1"_s);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);

    // Past midnight the date moves on; the weekday stays the one of the start day.
    clock = QDateTime(QDate(2026, 12, 13), QTime(0, 0, 1));
    // A timer event carrying the timer's id runs one tick at once, after `clock` has moved,
    // instead of waiting a second.
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
    QCOMPARE(w->windowTitle(), u"ぽてこ電卓２  2026/12/13  土曜日  00:00:01"_s);
}

void FormMainTest::readme_data()
{
    QTest::addColumn<QString>("readme");   // "", "text" or "too large"
    QTest::addColumn<QString>("desktop");  // "opens", "fails" or "none"
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("ownWindow");
    // With no Readme.txt the desktop is never asked; only a message appears.
    QTest::newRow("missing") << u""_s << u"opens"_s << QStringList{u"ヘルプファイルが見つかりません。"_s} << false;
    QTest::newRow("opened by the desktop") << u"text"_s << u"opens"_s << QStringList{} << false;
    // When the desktop's opener reports failure, the window shows the file itself.
    QTest::newRow("nothing on the desktop opens it") << u"text"_s << u"fails"_s << QStringList{} << true;
    QTest::newRow("no desktop at all") << u"text"_s << u"none"_s << QStringList{} << true;
    // A 2 MiB file fails on the desktop and is too large for the window, so only a message
    // remains.
    QTest::newRow("neither the desktop nor the window can")
        << u"too large"_s << u"fails"_s << QStringList{u"ヘルプファイルを開けませんでした。"_s} << false;
}

void FormMainTest::readme()
{
    QFETCH(QString, readme);
    QFETCH(QString, desktop);
    QFETCH(QStringList, messages);
    QFETCH(bool, ownWindow);
    const QString path = programFolder->filePath(u"Readme.txt"_s);
    const QByteArray text = "ぽてこ電卓２  使い方\n\n■ 起動と終了\n"_ba;
    // An empty `readme` leaves the folder without Readme.txt.
    if (!readme.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(readme == u"text"_s ? text : QByteArray(2 * 1024 * 1024, 'x'));
    }
    // Set before the click, since the runner captures it when the run starts.
    openerSucceeds = desktop == u"opens"_s;
    if (desktop == u"none"_s) {
        // Rebuilds the window with no opener, replacing the one made by init(); the temporary
        // folder stays the same.
        FormMain::Services withoutDesktop = services();
        withoutDesktop.openFile = nullptr;
        w = std::make_unique<FormMain>(withoutDesktop);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }

    BoxAnswerer boxes;
    clickMenuBar(u"mnuHelp"_s);
    // The desktop's answer comes later; the window and boxes, if any, come with it.
    const bool asked = !readme.isEmpty() && desktop != u"none"_s;
    // QTRY_COMPARE spins the event loop until the single shot has delivered the answer, or
    // confirms none came.
    QTRY_COMPARE(answered, asked ? 1 : 0);
    auto ownReadme = [this] { return w->findChild<poteden::TextWindow*>(); };
    if (ownWindow)
        QTRY_VERIFY(ownReadme() && ownReadme()->isVisible());

    QStringList seen;
    for (const SeenBox& box : boxes.seen()) {
        seen << box.text;
        QCOMPARE(box.title, u"ぽてこ電卓２"_s);
    }
    QCOMPARE(seen, messages);
    // The opener runs xdg-open with the file's full path and nothing else.
    QCOMPARE(started, asked ? (QStringList{u"xdg-open"_s, path}) : QStringList());
    QCOMPARE(ownReadme() != nullptr, ownWindow);
    if (!ownWindow)
        return;
    QCOMPARE(ownReadme()->windowTitle(), u"ぽてこ電卓２ ヘルプ"_s);
    // The window shows the file decoded as UTF-8.
    QCOMPARE(ownReadme()->text(), QString::fromUtf8(text));

    // Asked again while it is open, the one window comes forward.
    clickMenuBar(u"mnuHelp"_s);
    // With a desktop, the second ask goes to it first as well, so the count reaches 2.
    QTRY_COMPARE(answered, asked ? 2 : 0);
    // Still a single window after the second ask.
    QCOMPARE(w->findChildren<poteden::TextWindow*>().size(), 1);
    ownReadme()->close();
    // Waits until the closed window is no longer among the form's children.
    QTRY_VERIFY(!ownReadme());
}

void FormMainTest::sideWindowItems()
{
    // These entries stay disabled until a window is wired to them.
    const QStringList items{u"mnuAreaForm"_s, u"mnuNextForm"_s, u"mnuGoView"_s, u"mnuGoGame"_s, u"mnuVersion"_s};
    for (const QString& name : items)
        QVERIFY2(!w->findChild<QAction*>(name)->isEnabled(), qPrintable(name));

    QList<QWidget*> parents;
    // Wiring enables only its own entry, and the callback receives the form as the parent.
    w->wireSideWindow(FormMain::SideWindow::Version, [&parents](QWidget* parent) { parents.append(parent); });
    QVERIFY(w->findChild<QAction*>(u"mnuVersion"_s)->isEnabled());
    QVERIFY(!w->findChild<QAction*>(u"mnuNextForm"_s)->isEnabled());
    clickMenuBar(u"mnuVersion"_s);
    QCOMPARE(parents, QList<QWidget*>{w.get()});

    // Each entry opens its own window.
    QList<poteden::SideWindow> opened;
    for (const poteden::SideWindowRow& row : poteden::kSideWindows)
        w->wireSideWindow(row.id, [&opened, id = row.id](QWidget*) { opened.append(id); });
    for (const poteden::SideWindowRow& row : poteden::kSideWindows) {
        w->findChild<QAction*>(QString::fromUtf8(row.name))->trigger();
        // Each trigger opens exactly one window, the one of its row; takeFirst empties the list
        // for the next row.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.takeFirst(), row.id);
    }
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed for the
// Q_OBJECT class in this .cpp.
QTEST_MAIN(FormMainTest)
#include "form_main_test.moc"
