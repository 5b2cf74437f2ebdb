// The game window as a player works it: its look, the first deal, a whole game with
// the count-down driven by the test, the end box, the name entry and the save, and
// a save refused by the user's real store.
#include "game/frm_game.h"
#include "game_fakes.h"

#include "platform/settings_store.h"
#include "widgets/app_setup.h"
#include "widgets/twips.h"
#include "tests/common/find_control.h"
#include "tests/game/count_down.h"

#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace poteden;
using gametest::holdCountDown;
using gametest::tick;

namespace {

// kEndText and kEndTitle are compared with the end box's text and title. kPoteko is the name each
// row of an empty table shows.
const QString kEndText = QString::fromUtf8("終了！");
const QString kEndTitle = QString::fromUtf8("ゲーム終了");
const QString kPoteko = QString::fromUtf8("ぽてこ");

// Everything a window works on, owned by the test.
struct Desk {
    Ranking table;
    MemoryStore store;
    ScriptedRandom random;
    SetClock clock;

    // The checks on desk.table and desk.store after play depend on the window working on these
    // same objects. Each Desk is declared before its window, so it outlives the window.
    frmGame::Services services() { return {table, store, random, clock}; }
};

QLabel* label(const QWidget& w, const QString& name) { return control<QLabel>(w, name); }
QPushButton* button(const QWidget& w, const QString& name) { return control<QPushButton>(w, name); }
// Keys are named cmdPush_0 to cmdPush_4, and the loops below cover exactly these five.
QPushButton* pushKey(const QWidget& w, int i) { return button(w, QStringLiteral("cmdPush_%1").arg(i)); }
QLineEdit* nameBox(const QWidget& w) { return control<QLineEdit>(w, QStringLiteral("txtName")); }
QTimer* timerG(const QWidget& w) { return control<QTimer>(w, QStringLiteral("TimerG")); }

QStringList keyCaptions(const QWidget& w)
{
    QStringList list;
    for (int i = 0; i < 5; ++i)
        list << pushKey(w, i)->text();
    return list;
}

// Each of the three rank rows as score, blank, name, so a test can compare the whole table as the
// player sees it.
QStringList rankRows(const QWidget& w)
{
    QStringList rows;
    for (int i = 0; i < 3; ++i)
        rows << label(w, QStringLiteral("lblRankScore_%1").arg(i))->text() + u' ' +
                    label(w, QStringLiteral("lblRankName_%1").arg(i))->text();
    return rows;
}

// keysEnabled and keysDisabled are not each other's negation: a mix of enabled and disabled keys
// fails both.
bool keysEnabled(const QWidget& w)
{
    for (int i = 0; i < 5; ++i)
        if (!pushKey(w, i)->isEnabled())
            return false;
    return true;
}

bool keysDisabled(const QWidget& w)
{
    for (int i = 0; i < 5; ++i)
        if (pushKey(w, i)->isEnabled())
            return false;
    return true;
}

bool offerShown(const QWidget& w)
{
    // The offer counts as shown only when the name box and the save button are both visible.
    return nameBox(w)->isVisible() && button(w, QStringLiteral("cmdSave"))->isVisible();
}

// Watches for message boxes while armed: records each, runs `whileOpen` with it, and
// presses OK.
class Boxes {
public:
    // A modal box runs its own event loop, so the code that opened it is blocked. Polling every 5
    // ms lets this timer fire inside that loop and answer the box.
    explicit Boxes(std::function<void()> whileOpen = {}) : whileOpen_(std::move(whileOpen))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    // Each box answered, as text|title, in the order seen.
    QStringList seen;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The answered mark keeps a box that is still the active modal widget on a later poll from
        // being recorded or clicked twice. With two watchers alive, it also lets only the first
        // one record a box.
        if (!box || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        seen << box->text() + u'|' + box->windowTitle();
        // Runs before OK, while the box is still up, so a test can inspect and drive the window
        // behind it.
        if (whileOpen_)
            whileOpen_();
        box->button(QMessageBox::Ok)->click();
    }
    std::function<void()> whileOpen_;
    // Owned by the watcher, so polling ends when the watcher goes out of scope.
    QTimer timer_;
};

// Starts the count-down with a timer that never fires by itself: the test ticks.
void start(frmGame& w)
{
    // The interval is held before the click starts the timer; otherwise the normal one-second
    // timer could also fire on its own.
    holdCountDown(w);
    QTest::mouseClick(button(w, QStringLiteral("cmdStart")), Qt::LeftButton);
}

// Ticks until the end box has come and gone; returns the boxes seen.
QStringList finishGame(frmGame& w)
{
    // The watcher exists before the ticks so that the box opened at the last one is answered.
    // Twenty ticks use up the 20 the count-down shows at start. Any tick after the timer stops is
    // ignored by tick().
    Boxes boxes;
    for (int i = 0; i < 20; ++i)
        tick(timerG(w));
    return boxes.seen;
}

}  // namespace

class FrmGameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }

    void windowAtLoad()
    {
        Desk desk;
        frmGame w(desk.services());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QCOMPARE(w.windowTitle(), QString::fromUtf8("ぽてこミニゲーム"));
        QCOMPARE(w.size(), twipsSize(5415, 3885));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);

        QCOMPARE(keyCaptions(w), QStringList(5, QString::fromUtf8("×")));
        QVERIFY(keysDisabled(w));
        QCOMPARE(label(w, "lblHint")->text(), QString::fromUtf8("×"));
        QCOMPARE(label(w, "lblTime")->text(), QStringLiteral("0"));
        QCOMPARE(label(w, "lblScore")->text(), QStringLiteral("0"));
        QVERIFY(!offerShown(w));
        QCOMPARE(nameBox(w)->text(), QString());
        // With an empty store, all three rows read 0 and the default name.
        QCOMPARE(rankRows(w), QStringList(3, QStringLiteral("0 ") + kPoteko));
        QVERIFY(!timerG(w)->isActive());
        QCOMPARE(timerG(w)->interval(), 1000);
        QCOMPARE(QApplication::focusWidget(), button(w, "cmdStart"));
    }

    // Each row holds a control's object name, its text property and its place, written in twips
    // and turned into pixels with toPixels.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        // The object name also serves as the row's name in the test output.
        auto row = [](const char* name, const char* text, Twips t) {
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(text) << toPixels(t);
        };
        row("lblHint", "×", {120, 60, 555, 495});
        row("Label1_0", "←これと同じ数字を押せ", {900, 120, 2175, 375});
        row("Label1_1", "残りタイム", {3480, 120, 975, 255});
        row("lblTime", "0", {4620, 60, 615, 315});
        row("Label1_2", "得点", {3480, 480, 975, 255});
        row("lblScore", "0", {4620, 420, 615, 315});
        row("lblHelp",
            "これは時間内に上の数字と同じ数字のボタンを何回押せるかを競うゲームです。  ただそれだけのゲームです。",
            {120, 1680, 5235, 495});
        row("lblRank_0", "１位", {120, 2280, 555, 315});
        row("lblRank_1", "２位", {120, 2640, 555, 315});
        row("lblRank_2", "３位", {120, 3000, 555, 315});
        row("lblRankScore_0", "0", {780, 2280, 615, 315});
        row("lblRankScore_2", "0", {780, 3000, 615, 315});
        row("lblRankName_1", "ぽてこ", {1500, 2640, 3855, 315});
        row("cmdPush_0", "×", {120, 660, 555, 495});
        row("cmdPush_1", "×", {720, 660, 555, 495});
        row("cmdPush_2", "×", {1320, 660, 555, 495});
        row("cmdPush_3", "×", {1920, 660, 555, 495});
        row("cmdPush_4", "×", {2520, 660, 555, 495});
        // The & marking the mnemonic letter is part of the text property compared.
        row("cmdStart", "ゲームスタート(&S)", {3240, 840, 2115, 315});
        row("cmdEnd", "ゲームエンド(&X)", {3240, 1260, 2115, 315});
        row("txtName", "", {120, 3540, 3435, 270});
        row("cmdSave", "保存", {3660, 3540, 1695, 255});
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        Desk desk;
        frmGame w(desk.services());
        QWidget* widget = control(w, name);
        QCOMPARE(widget->geometry(), place);
        QCOMPARE(widget->property("text").toString(), text);
        // A default or auto-default key could be pressed by Enter. savesTheOfferedScore relies on
        // Enter in the name box doing nothing.
        if (auto* key = qobject_cast<QPushButton*>(widget)) {
            QVERIFY(!key->isDefault());
            QVERIFY(!key->autoDefault());
        }
    }

    // Colours are checked in the palette and also in a grab of the painted label, taken 3 pixels
    // from the left edge at mid-height. A palette entry only counts if it reaches the pixels.
    void looks()
    {
        Desk desk;
        frmGame w(desk.services());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QColor red(0xFF, 0, 0), darkGrey(0x40, 0x40, 0x40), lightCyan(0xC0, 0xFF, 0xFF);
        for (const char* name : {"lblTime", "lblScore"}) {
            QLabel* l = label(w, name);
            QCOMPARE(l->palette().color(QPalette::WindowText), red);
            QCOMPARE(l->palette().color(QPalette::Window), darkGrey);
            QVERIFY(l->font().bold());
            QCOMPARE(l->font().pointSizeF(), 9.0);
            QCOMPARE(l->frameShape(), QFrame::Box);
            QVERIFY(l->alignment() & Qt::AlignHCenter);
            const QImage shot = l->grab().toImage();
            QCOMPARE(QColor(shot.pixel(3, shot.height() / 2)), darkGrey);
        }
        QLabel* hint = label(w, "lblHint");
        QCOMPARE(hint->font().pointSizeF(), 18.0);
        QVERIFY(hint->font().bold());
        QCOMPARE(hint->frameShape(), QFrame::Box);
        // The hint font must have a glyph for U+00D7, the × shown before a game.
        QVERIFY(QFontMetrics(hint->font()).inFontUcs4(0x00D7));
        for (const QString& name : {QStringLiteral("lblRank_2"), QStringLiteral("lblRankScore_0"),
                                    QStringLiteral("lblRankName_1")}) {
            QLabel* l = label(w, name);
            QCOMPARE(l->palette().color(QPalette::Window), lightCyan);
            QVERIFY(l->font().bold());
            QCOMPARE(l->frameShape(), QFrame::Box);
            const QImage shot = l->grab().toImage();
            QCOMPARE(QColor(shot.pixel(3, shot.height() / 2)), lightCyan);
        }
        QVERIFY(label(w, "lblRankScore_0")->alignment() & Qt::AlignRight);
        QVERIFY(label(w, "lblRankName_0")->alignment() & Qt::AlignLeft);
        QVERIFY(label(w, "lblRank_0")->alignment() & Qt::AlignHCenter);
        QLabel* help = label(w, "lblHelp");
        QCOMPARE(help->frameShape(), QFrame::Box);
        QVERIFY(help->wordWrap());
        // The two lines of the help fit inside its border.
        QVERIFY(help->heightForWidth(help->width()) <= help->height());
        // U+30B2 is a katakana letter used in the help text, so the help font must be able to draw
        // it.
        QVERIFY(QFontMetrics(help->font()).inFontUcs4(0x30B2));

        QLineEdit* box = nameBox(w);
        QCOMPARE(box->maxLength(), 20);
        // Input-method input must be on for Japanese names to be typed;
        // nameBoxTakesTwentyCharacters sends such text.
        QVERIFY(box->testAttribute(Qt::WA_InputMethodEnabled));
    }

    void tabOrder()
    {
        Desk desk;
        frmGame w(desk.services());
        QStringList order;
        // Walks the focus chain once around from the start key. Only widgets that take Tab focus
        // are kept, so labels are skipped.
        QWidget* next = button(w, "cmdStart");
        do {
            if (next->focusPolicy() & Qt::TabFocus)
                order << next->objectName();
            next = next->nextInFocusChain();
        } while (next != button(w, "cmdStart"));
        QCOMPARE(order, (QStringList{"cmdStart", "cmdPush_0", "cmdPush_1", "cmdPush_2", "cmdPush_3", "cmdPush_4",
                                     "cmdEnd", "txtName", "cmdSave"}));
    }

    void centredOverItsOwner()
    {
        QWidget owner;
        owner.setGeometry(100, 100, 700, 500);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        Desk desk;
        frmGame w(desk.services(), &owner);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPoint offset = w.frameGeometry().center() - owner.frameGeometry().center();
        // Up to 2 pixels off in total is allowed, for rounding when odd sizes are halved.
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    void startShowsTheFirstDeal()
    {
        Desk desk;
        frmGame w(desk.services());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // With no draws scripted, the first deal is 1, 2, 14, 5, 9 and the target 5 is on key 3.
        // The start and end keys stay off for the whole game.
        start(w);
        QCOMPARE(keyCaptions(w), (QStringList{"1", "2", "14", "5", "9"}));
        QCOMPARE(label(w, "lblHint")->text(), QStringLiteral("5"));
        QCOMPARE(label(w, "lblTime")->text(), QStringLiteral("20"));
        QCOMPARE(label(w, "lblScore")->text(), QStringLiteral("0"));
        QVERIFY(keysEnabled(w));
        QVERIFY(!button(w, "cmdStart")->isEnabled());
        QVERIFY(!button(w, "cmdEnd")->isEnabled());
        QVERIFY(timerG(w)->isActive());
        // Starting a game records no seed in the random source.
        QVERIFY(desk.random.seeds.empty());
    }

    void firstPress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("score");
        // From a score of 0, a hit gives 1 and a miss gives -2, whichever key misses.
        QTest::newRow("the target key") << 3 << "1";
        QTest::newRow("the first key") << 0 << "-2";
        QTest::newRow("the fifth key") << 4 << "-2";
    }
    void firstPress()
    {
        QFETCH(int, key);
        QFETCH(QString, score);
        Desk desk;
        // The first deal is unchanged, since key 3 still hits. These six draws shape the deal
        // after the press: captions 10 to 50 with target 40.
        desk.random.draws = {0.1, 0.2, 0.3, 0.4, 0.5, 0.9};
        frmGame w(desk.services());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        start(w);
        QTest::mouseClick(pushKey(w, key), Qt::LeftButton);
        QCOMPARE(label(w, "lblScore")->text(), score);
        QCOMPARE(keyCaptions(w), (QStringList{"10", "20", "30", "40", "50"}));
        QCOMPARE(label(w, "lblHint")->text(), QStringLiteral("40"));
    }

    // Twenty ticks; the box at the twentieth, with the keys behind it already set for
    // the next game; ticks while it is open count on but end nothing; the offer after.
    void wholeGame()
    {
        Desk desk;
        frmGame w(desk.services());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        start(w);
        QTest::mouseClick(pushKey(w, 3), Qt::LeftButton);  // a hit: 1
        QTimer* timer = timerG(w);
        // Nineteen ticks take the count from 20 down to 1, and nothing is written to the store
        // before the end.
        for (int i = 0; i < 19; ++i)
            tick(timer);
        QCOMPARE(label(w, "lblTime")->text(), QStringLiteral("1"));
        QVERIFY(!desk.store.writes.size());

        QStringList behindTheBox;
        // Runs while the end box is up. The time reads 0, the start and end keys are back on, the
        // five keys are off, the timer is still running and the offer is not shown yet. The two
        // ticks here then take the time to -2 without a second box.
        Boxes boxes([&] {
            behindTheBox << label(w, "lblTime")->text();
            behindTheBox << QString::number(button(w, "cmdStart")->isEnabled() && button(w, "cmdEnd")->isEnabled() &&
                                            keysDisabled(w) && timer->isActive() && !offerShown(w));
            tick(timer);
            tick(timer);
            behindTheBox << label(w, "lblTime")->text();
        });
        // The twentieth tick opens the end box. The watcher answers it from the box's own loop, so
        // this call returns only after the box is closed.
        tick(timer);
        QCOMPARE(boxes.seen, QStringList{kEndText + u'|' + kEndTitle});
        QCOMPARE(behindTheBox, (QStringList{"0", "1", "-2"}));
        // Only after the box closes is the timer stopped, the game's score kept as LastScore, and
        // the offer shown with focus in the name box.
        QVERIFY(!timer->isActive());
        QCOMPARE(desk.table.LastScore, std::int16_t(1));
        QVERIFY(offerShown(w));
        QCOMPARE(w.focusWidget(), nameBox(w));
        QCOMPARE(label(w, "lblScore")->text(), QStringLiteral("1"));
    }

    void savesTheOfferedScore()
    {
        Desk desk;
        frmGame w(desk.services());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        start(w);
        QTest::mouseClick(pushKey(w, 3), Qt::LeftButton);
        QCOMPARE(finishGame(w).size(), 1);
        QVERIFY(offerShown(w));

        // Neither Enter in the name box nor Esc does anything by itself.
        QTest::keyClicks(nameBox(w), QStringLiteral("T"));
        QTest::keyClick(nameBox(w), Qt::Key_Return);
        QTest::keyClick(nameBox(w), Qt::Key_Escape);
        QVERIFY(desk.store.writes.empty());
        QVERIFY(w.isVisible());
        QVERIFY(offerShown(w));

        // T takes first place and the defaults move down. The six writes are three scores and
        // three names, keyed from 1, so RankName2 is the second row.
        QTest::mouseClick(button(w, "cmdSave"), Qt::LeftButton);
        QCOMPARE(rankRows(w), (QStringList{"1 T", "0 " + kPoteko, "0 " + kPoteko}));
        QCOMPARE(desk.store.writes.size(), std::size_t(6));
        QCOMPARE(QString::fromStdString(desk.store.entries["RankName2"]), kPoteko);
        QVERIFY(!offerShown(w));
        // The typed name stays in the box after the save.
        QCOMPARE(nameBox(w)->text(), QStringLiteral("T"));

        // The next game carries the score on (1, then a miss: -1) and ranks no more.
        start(w);
        QCOMPARE(label(w, "lblScore")->text(), QStringLiteral("1"));
        QTest::mouseClick(pushKey(w, 0), Qt::LeftButton);
        QCOMPARE(label(w, "lblScore")->text(), QStringLiteral("-1"));
        QCOMPARE(finishGame(w).size(), 1);
        // LastScore is replaced by the later game's -1.
        QCOMPARE(desk.table.LastScore, std::int16_t(-1));
        QVERIFY(!offerShown(w));
    }

    void saveFailureIsReported()
    {
        Desk desk;
        // failSaves makes the fake store refuse the save. The box then shows the error heading,
        // the store's file and the reason, titled applicationTitle().
        desk.store.failSaves = true;
        frmGame w(desk.services());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        start(w);
        QTest::mouseClick(pushKey(w, 3), Qt::LeftButton);
        finishGame(w);
        QTest::keyClicks(nameBox(w), QStringLiteral("T"));
        Boxes boxes;
        QTest::mouseClick(button(w, "cmdSave"), Qt::LeftButton);
        QCOMPARE(boxes.seen, QStringList{QString::fromUtf8("最高得点の書きこみエラー\n"
                                                           "/home/user/.config/POTEDEN/POTEDEN.ini: "
                                                           "ディスクに空きがありません|")
                                         + applicationTitle()});
        // Nothing was saved: the rows show the table as before.
        QCOMPARE(rankRows(w), QStringList(3, "0 " + kPoteko));
        // The offer is withdrawn even though the save failed.
        QVERIFY(!offerShown(w));
    }

    // A store that cannot be read is told once, over the window as it opens; the rows
    // show the table as it was, and the reading after a save tells nothing more.
    void unreadableTableToldAtOpening()
    {
        Desk desk;
        // These rows are already in the table when the window opens. With the store unreadable,
        // the rows shown must be these.
        desk.table.RankScore = {5, 3, 1};
        desk.table.RankName = {"a", "b", "c"};
        desk.store.unreadable = true;
        Boxes boxes;
        frmGame w(desk.services());
        // No box while the window is built: the report waits until it is shown, so it opens over
        // the window.
        QVERIFY(boxes.seen.isEmpty());
        w.show();
        const QString told = QString::fromUtf8("保存された最高得点を読めませんでした。\n"
                                               "/home/user/.config/POTEDEN/POTEDEN.ini: ファイルではなくフォルダーです|")
                             + applicationTitle();
        // QTRY_COMPARE keeps events running until the box opened after show() has been answered.
        QTRY_COMPARE(boxes.seen, QStringList{told});
        QCOMPARE(rankRows(w), (QStringList{"5 a", "3 b", "1 c"}));

        start(w);
        // Seven hits give 7, which beats the top score of 5, so the offer is shown.
        for (int i = 0; i < 7; ++i)
            QTest::mouseClick(pushKey(w, 3), Qt::LeftButton);
        finishGame(w);
        QVERIFY(offerShown(w));
        // Clearing drops the opening report, so the single box counted is the save error, with no
        // second reading report.
        boxes.seen.clear();
        QTest::mouseClick(button(w, "cmdSave"), Qt::LeftButton);
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen[0].startsWith(QString::fromUtf8("最高得点の書きこみエラー\n")));
    }

    // The user's real store with something at its path that is no file of ours: the
    // window opens at once with an empty table and says why, and so does the save.
    void unusableStoreFile_data()
    {
        QTest::addColumn<QByteArray>("linkTarget");  // empty: a FIFO
        QTest::addColumn<QString>("problem");
        QTest::newRow("FIFO") << QByteArray() << QString::fromUtf8("ファイルではなく名前付きパイプ（FIFO）です");
        QTest::newRow("link to /dev/zero") << QByteArray("/dev/zero") << QString::fromUtf8("ファイルではなくデバイスです");
    }
    void unusableStoreFile()
    {
        QFETCH(QByteArray, linkTarget);
        QFETCH(QString, problem);
        SettingsStore store;
        // This is the user's real store file. The test removes whatever is there and puts a FIFO
        // (mode 0600) or a symbolic link in its place, and the scope guard removes it again
        // however the test ends.
        const QByteArray path = QFile::encodeName(store.fileName());
        QVERIFY(QDir().mkpath(QFileInfo(store.fileName()).absolutePath()));
        QFile::remove(store.fileName());
        const int made = linkTarget.isEmpty() ? ::mkfifo(path.constData(), 0600)
                                              : ::symlink(linkTarget.constData(), path.constData());
        QCOMPARE(made, 0);
        auto cleanUp = qScopeGuard([&] { QFile::remove(store.fileName()); });

        Desk desk;
        // Both reports end with the store's file and the problem, titled applicationTitle().
        const QString where = u'\n' + store.fileName() + QString::fromUtf8(": ") + problem + u'|' + applicationTitle();
        frmGame w({desk.table, store, desk.random, desk.clock});
        {
            Boxes opening;
            w.show();
            QTRY_COMPARE(opening.seen, QStringList{QString::fromUtf8("保存された最高得点を読めませんでした。") + where});
        }
        QCOMPARE(rankRows(w), QStringList(3, "0 " + kPoteko));
        start(w);
        QTest::mouseClick(pushKey(w, 3), Qt::LeftButton);
        finishGame(w);
        Boxes boxes;
        QTest::mouseClick(button(w, "cmdSave"), Qt::LeftButton);
        QCOMPARE(boxes.seen, QStringList{QString::fromUtf8("最高得点の書きこみエラー") + where});
        QCOMPARE(rankRows(w), QStringList(3, "0 " + kPoteko));
        // lstat does not follow links, so this shows the FIFO or link is still in place: neither
        // the read nor the save replaced it.
        struct stat st {};
        QCOMPARE(::lstat(path.constData(), &st), 0);
        QVERIFY(linkTarget.isEmpty() ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode));
    }

    // An offer left standing while a poorer game is played does not lower the table.
    void staleOfferKeepsTheTable()
    {
        Desk desk;
        // Third place holds 0, so a score of 1 qualifies for the offer.
        desk.store.entries = {{"RankScore1", "10"}, {"RankScore2", "8"}, {"RankScore3", "0"},
                              {"RankName1", "a"},   {"RankName2", "b"},  {"RankName3", "c"}};
        frmGame w(desk.services());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        start(w);
        QTest::mouseClick(pushKey(w, 3), Qt::LeftButton);  // 1: beats the third place
        finishGame(w);
        QVERIFY(offerShown(w));
        // The new game starts with the first offer still shown. The draws are set only after the
        // start, so they shape the deal after the miss.
        start(w);
        desk.random.draws = {0.1, 0.2, 0.3, 0.4, 0.5, 0.9};
        QTest::mouseClick(pushKey(w, 0), Qt::LeftButton);  // -1
        finishGame(w);
        QCOMPARE(desk.table.LastScore, std::int16_t(-1));
        QVERIFY(offerShown(w));
        // The offer still shows after the poorer game, but -1 does not beat the third place of 0,
        // so saving leaves the table and the stored score as they were.
        QTest::mouseClick(button(w, "cmdSave"), Qt::LeftButton);
        QCOMPARE(rankRows(w), (QStringList{"10 a", "8 b", "0 c"}));
        QCOMPARE(QString::fromStdString(desk.store.entries["RankScore3"]), QStringLiteral("0"));
    }

    void closingMidGameDropsTheGame()
    {
        Desk desk;
        // A score kept from before, which a game closed mid-way must not change.
        desk.table.LastScore = 5;
        {
            frmGame w(desk.services());
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            start(w);
            QTest::mouseClick(pushKey(w, 3), Qt::LeftButton);
            tick(timerG(w));
            Boxes boxes;
            QVERIFY(w.close());
            QVERIFY(!timerG(w)->isActive());
            // The timer stopped when the window closed, so these ticks do nothing: no end box, and
            // the time stays at 19.
            for (int i = 0; i < 25; ++i)
                tick(timerG(w));
            QVERIFY(boxes.seen.isEmpty());
            QCOMPARE(label(w, "lblTime")->text(), QStringLiteral("19"));
        }
        QCOMPARE(desk.table.LastScore, std::int16_t(5));
        frmGame again(desk.services());
        again.show();
        QVERIFY(QTest::qWaitForWindowActive(&again));
        // A new window starts blank: LastScore 5 is not shown at load.
        QCOMPARE(label(again, "lblScore")->text(), QStringLiteral("0"));
        QCOMPARE(label(again, "lblTime")->text(), QStringLiteral("0"));
        QVERIFY(keysDisabled(again));
        QVERIFY(!offerShown(again));
    }

    void endKeyClosesTheWindow()
    {
        Desk desk;
        frmGame w(desk.services());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The end key closes the window even when no game is running.
        QTest::mouseClick(button(w, "cmdEnd"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void nameBoxTakesTwentyCharacters()
    {
        Desk desk;
        frmGame w(desk.services());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        start(w);
        QTest::mouseClick(pushKey(w, 3), Qt::LeftButton);
        finishGame(w);
        // Japanese arrives from the input method as committed text.
        QInputMethodEvent typed;
        // Twenty-three kana are committed at once, and the box keeps the first twenty, each kana
        // counting as one character.
        typed.setCommitString(QString::fromUtf8("あいうえおかきくけこさしすせそたちつてとなにぬ"));
        QCoreApplication::sendEvent(nameBox(w), &typed);
        QCOMPARE(nameBox(w)->text(), QString::fromUtf8("あいうえおかきくけこさしすせそたちつてと"));
    }
};

// QTEST_MAIN makes the application object that the windows and message boxes need.
QTEST_MAIN(FrmGameTest)
#include "frm_game_test.moc"
