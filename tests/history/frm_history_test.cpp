/*
 * Tests the calculation history window together with the main calculator window. Each test gets a
 * fresh FakeHistoryStore and a new FormMain wired to it; keys are pressed by clicking the
 * calculator's numbered buttons. openHistory opens the history window through its menu item and
 * finds it among the visible top-level windows. The tests check what the window lists, how
 * recalling and copying lines work, how keys are forwarded to the calculator, how clearing works,
 * how an unusable store is reported, and that lines survive a restart with a real HistoryFile.
 * Tests that need a different store replace the window with makeWindow.
 */
#include "history/frm_history.h"
#include "history/history_text.h"
#include "main_window/form_main.h"
#include "platform/history_file.h"
#include "widgets/app_setup.h"
#include "tests/common/box_answerer.h"
#include "tests/common/popup_chooser.h"
#include "tests/engine/key_sequence.h"
#include "history_fakes.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <memory>

using namespace Qt::StringLiterals;
using poteden::FormMain;
using poteden::frmHistory;

namespace {

std::string savedText(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += poteden::savedLine({std::to_string(i) + "+0=", std::to_string(i)}) + "\n";
    return text;
}

// Returns the list's row texts from top to bottom, in the form the window shows them.
QStringList rows(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Returns the indexes of the selected rows in ascending order, whatever order they were selected
// in.
QList<int> selectedRows(const QListWidget* list)
{
    QList<int> selected;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            selected << i;
    }
    return selected;
}

// Types keys into `widget` as the keyboard sends them: "KP9" is 9 of the keypad,
// "KP*" its ×, "9" the 9 of the main row, "Esc", "Shift", "F2", "R" as named.
void typeInto(QWidget* widget, const QString& keys)
{
    for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts)) {
        Qt::KeyboardModifiers modifiers;
        QString key = name;
        // Only a three-character name beginning with "KP" is a keypad key: "KP9" becomes key "9"
        // with the keypad modifier, while "KP" alone goes on unchanged.
        if (key.startsWith(u"KP"_s) && key.size() == 3) {
            modifiers = Qt::KeypadModifier;
            key = key.mid(2);
        }
        int code = 0;
        if (key == u"Esc"_s)
            code = Qt::Key_Escape;
        else if (key == u"Shift"_s)
            code = Qt::Key_Shift;
        else if (key.size() > 1 && key.startsWith(u'F'))
            code = Qt::Key_F1 + key.mid(1).toInt() - 1;
        else
            code = QKeySequence(key)[0].key();
        QTest::keyClick(widget, Qt::Key(code), modifiers);
    }
}

}  // namespace

class FrmHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuItemAndNothingReadAtStart();
    void calculationAppearsAndRecalls();
    void linesArriveWithoutTakingTheFocus();
    void newestHundredListed();
    void copying_data();
    void copying();
    void escapeKeepsItOpen();
    void clearingAll_data();
    void clearingAll();
    void accessibleTexts();
    void keysGoToTheCalculator_data();
    void keysGoToTheCalculator();
    void newEntryIsTheChosenLine();
    void cutLinesShowWhileInactive();
    void answersOfOtherFormsAreNotListed();
    void unusableHistoryToldOnce();
    void savedHistorySurvivesRestart();

private:
    void makeWindow(poteden::HistoryStore& store);
    void clickKeys(const QString& sequence);
    frmHistory* openHistory();
    QListWidget* list() const { return history->findChild<QListWidget*>(u"lstHistory"_s); }
    QString mainLine() const { return w->findChild<QLabel*>(u"lblCalc"_s)->text(); }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Declared before w, so the window, destroyed first when the test object goes, never outlives
    // the store it was wired to.
    FakeHistoryStore store;
    std::unique_ptr<FormMain> w;
    // A non-owning pointer that only openHistory sets; it is cleared whenever the window behind it
    // is replaced or destroyed.
    frmHistory* history = nullptr;
};

void FrmHistoryTest::initTestCase()
{
    poteden::setupApplication();
    // Without this, closing the last visible window in a test, such as the main window in
    // escapeKeepsItOpen, would quit the application.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void FrmHistoryTest::init()
{
    // Assigning a new store resets its text and its read count, so no test sees what an earlier
    // test saved.
    store = FakeHistoryStore();
    makeWindow(store);
}

void FrmHistoryTest::cleanup()
{
    history = nullptr;
    w.reset();
}

void FrmHistoryTest::makeWindow(poteden::HistoryStore& historyStore)
{
    // Cleared before the old FormMain is replaced, so no test can reach a history window found
    // under the previous calculator.
    history = nullptr;
    w = std::make_unique<FormMain>();
    w->wireHistory(historyStore);
    w->show();
    // Keys and clicks are sent only after the window is active, so they reach it.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void FrmHistoryTest::clickKeys(const QString& sequence)
{
    // keys() turns the sequence into button indexes, and each index is clicked as the button named
    // "cmdCalc_<index>".
    for (const int index : keys(sequence))
        QTest::mouseClick(w->findChild<QPushButton*>(u"cmdCalc_%1"_s.arg(index)), Qt::LeftButton);
}

frmHistory* FrmHistoryTest::openHistory()
{
    QAction* item = w->findChild<QAction*>(u"mnuHistory"_s);
    // Returns null, failing the caller's QVERIFY, when the item is missing, disabled or has a
    // different caption, so every open also checks the menu item.
    if (!item || !item->isEnabled() || item->text() != u"計算履歴(&R)"_s)
        return nullptr;
    item->trigger();
    // The history window is found as a visible frmHistory among the top-level widgets; when none
    // is visible, history keeps its previous value.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<frmHistory*>(window); found && found->isVisible())
            history = found;
    }
    if (history && !QTest::qWaitForWindowActive(history))
        return nullptr;
    return history;
}

void FrmHistoryTest::clickRow(int row, Qt::KeyboardModifiers modifiers)
{
    QListWidget* lines = list();
    // Clicks the row's center in viewport coordinates, so the row must be scrolled into view first
    // for the click to land on it.
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, modifiers, lines->visualItemRect(lines->item(row)).center());
}

void FrmHistoryTest::menuItemAndNothingReadAtStart()
{
    // A FormMain that was never wired to a store shows the item disabled; reads of 0 on the
    // fixture's wired store show that wiring reads nothing.
    FormMain plain;
    QVERIFY(!plain.findChild<QAction*>(u"mnuHistory"_s)->isEnabled());
    // The menu lists it last under "他画面へ".
    auto* other = plain.findChild<QMenu*>(u"mnuOther"_s);
    QCOMPARE(other->actions().constLast()->objectName(), u"mnuHistory"_s);
    QCOMPARE(store.reads, 0);
}

void FrmHistoryTest::calculationAppearsAndRecalls()
{
    clickKeys(u"7 × 6 = 1 + 1 ="_s);
    QVERIFY(openHistory());
    QCOMPARE(rows(list()), (QStringList{u"7×6= 42"_s, u"1+1= 2"_s}));
    // The newest line, the last row, is the current one when the window opens.
    QCOMPARE(list()->currentRow(), 1);
    QCOMPARE(list()->font().pointSizeF(), 11.25);
    QVERIFY(list()->font().bold());

    // Enter on a line enters its answer as the operand being typed.
    clickRow(0);
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(mainLine(), u"42"_s);
    QCOMPARE(w->engine().formulaLine(), std::string("42"));
    // Recalling hands activation back to the calculator window.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    // It goes on as a typed number would: 42 + 2 = 44.
    clickKeys(u"+"_s);
    // A double click as the mouse makes it: the first click, then the second.
    clickRow(1);
    QListWidget* lines = list();
    QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, lines->visualItemRect(lines->item(1)).center());
    // The double-clicked line's answer, 2, becomes the second operand of 42+, and = then gives 44.
    QCOMPARE(mainLine(), u"2"_s);
    clickKeys(u"="_s);
    QCOMPARE(mainLine(), u"44"_s);
    // A new calculation is appended as the last row of the open list.
    QCOMPARE(rows(list()).constLast(), u"42+2= 44"_s);
}

void FrmHistoryTest::linesArriveWithoutTakingTheFocus()
{
    store.text = savedText(40);
    QVERIFY(openHistory());
    // Forty lines overflow the list, so the scroll bar has a range; on opening, the list is
    // scrolled to its newest line.
    QVERIFY(list()->verticalScrollBar()->maximum() > 0);
    QCOMPARE(list()->verticalScrollBar()->value(), list()->verticalScrollBar()->maximum());
    // Scrolling to the top first shows that a new line brings the view back to the bottom on its
    // own.
    list()->scrollToTop();

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    clickKeys(u"3 × 3 ="_s);
    QCOMPARE(rows(list()).constLast(), u"3×3= 9"_s);
    // 40 saved lines plus the new one make 41 rows.
    QCOMPARE(list()->count(), 41);
    QCOMPARE(list()->verticalScrollBar()->value(), list()->verticalScrollBar()->maximum());
    QCOMPARE(QApplication::activeWindow(), w.get());
    // Adding the line takes neither the activation nor the focus away from the calculator.
    QVERIFY(w->findChild<QPushButton*>(u"cmdCalc_41"_s)->hasFocus());
}

void FrmHistoryTest::newestHundredListed()
{
    // With exactly 100 saved lines, one more pushes out the oldest: row 0 becomes 2+0= 2 and row
    // 99 the new line.
    store.text = savedText(100);
    QVERIFY(openHistory());
    QCOMPARE(list()->count(), 100);
    clickKeys(u"2 × 2 ="_s);
    QCOMPARE(list()->count(), 100);
    QCOMPARE(list()->item(0)->text(), u"2+0= 2"_s);
    QCOMPARE(list()->item(99)->text(), u"2×2= 4"_s);
}

void FrmHistoryTest::copying_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Ctrl+C, one line") << u"ctrl+c"_s << QList<int>{1} << u"1+1= 2"_s;
    // Rows selected as 2 and then 0 are copied in list order, row 0 first, joined by a line break
    // with none at the end.
    QTest::newRow("Ctrl+C, lines in their order") << u"ctrl+c"_s << QList<int>{2, 0} << u"7×6= 42\n3×3= 9"_s;
    QTest::newRow("コピー on a right click") << u"menu"_s << QList<int>{0} << u"7×6= 42"_s;
}

void FrmHistoryTest::copying()
{
    QFETCH(QString, how);
    QFETCH(QList<int>, selected);
    QFETCH(QString, expected);
    clickKeys(u"7 × 6 = 1 + 1 = 3 × 3 ="_s);
    QVERIFY(openHistory());
    // The clipboard is filled first, so a copy that did nothing would leave "before" and fail the
    // comparison.
    QGuiApplication::clipboard()->setText(u"before"_s);
    clickRow(selected[0]);
    for (int i = 1; i < selected.size(); ++i)
        clickRow(selected[i], Qt::ControlModifier);

    if (how == u"ctrl+c"_s) {
        QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    } else {
        PopupChooser chooser(u"コピー"_s);
        // The context menu is raised by sending the event straight to the viewport at the row's
        // center, in local and in global coordinates.
        const QPoint at = list()->visualItemRect(list()->item(selected[0])).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list()->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list()->viewport(), &event);
        QVERIFY(chooser.chosen());
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void FrmHistoryTest::escapeKeepsItOpen()
{
    clickKeys(u"7 × 6 ="_s);
    QVERIFY(openHistory());
    // Esc is tried both on the list and on the clear key, and neither may close the window.
    QTest::keyClick(list(), Qt::Key_Escape);
    QTest::keyClick(history->findChild<QPushButton*>(u"cmdClearAll"_s), Qt::Key_Escape);
    QVERIFY(history->isVisible());

    // The close box closes it; the menu shows it again as it was.
    QVERIFY(history->close());
    QVERIFY(!history->isVisible());
    clickKeys(u"1 + 1 ="_s);
    frmHistory* again = history;
    // Reopening shows the same frmHistory object, now also listing the line added while it was
    // hidden.
    QCOMPARE(openHistory(), again);
    QCOMPARE(rows(list()), (QStringList{u"7×6= 42"_s, u"1+1= 2"_s}));

    // It goes with the calculator.
    w->close();
    // Closing the calculator hides the history window with it.
    QVERIFY(!history->isVisible());
}

void FrmHistoryTest::clearingAll_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void FrmHistoryTest::clearingAll()
{
    QFETCH(bool, yes);
    store.text = savedText(3);
    QVERIFY(openHistory());
    auto* note = history->findChild<QLabel*>(u"lblEmpty"_s);
    QVERIFY(!note->isVisible());

    BoxAnswerer boxes(yes ? QMessageBox::Yes : QMessageBox::No);
    QTest::mouseClick(history->findChild<QPushButton*>(u"cmdClearAll"_s), Qt::LeftButton);
    // Clearing asks exactly once, with the confirmation text below.
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].text, u"計算履歴をすべて消去しますか？"_s);
    // With Yes, the list and the stored text become empty and the empty note shows; with No, the
    // three lines and the saved text stay as they were.
    QCOMPARE(list()->count(), yes ? 0 : 3);
    QCOMPARE(*store.text, yes ? std::string() : savedText(3));
    QCOMPARE(note->isVisible(), yes);
    QCOMPARE(note->text(), u"計算履歴はまだありません"_s);
}

void FrmHistoryTest::accessibleTexts()
{
    clickKeys(u"7 × 6 ="_s);
    QVERIFY(openHistory());
    QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(list());
    QVERIFY(lines);
    QCOMPARE(lines->text(QAccessible::Name), u"計算履歴"_s);
    // The description must mention Enter, the key that recalls a line.
    QVERIFY(lines->text(QAccessible::Description).contains(u"Enter"_s));
    QCOMPARE(lines->childCount(), 1);
    // Each row's accessible name gives the formula and the answer as separate parts.
    QCOMPARE(lines->child(0)->text(QAccessible::Name), u"式 7×6=、答え 42"_s);
    QCOMPARE(history->windowTitle(), u"ぽてこ電卓２ 計算履歴"_s);
}

// Keys typed into the history window, after 9×9= 81 and 2+3= 5: what the calculator
// shows then, as if it had been typed there; the newest line stays the chosen one.
void FrmHistoryTest::keysGoToTheCalculator_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("formula");
    QTest::newRow("keypad digits") << u"KP9 KP1"_s << u"91"_s << u"91"_s;
    // Only keys in the map are forwarded, so main-row digits change nothing and the calculator
    // still shows 5 after 2+3=.
    QTest::newRow("digits of the main row are outside the map") << u"9 1"_s << u"5"_s << u"2+3="_s;
    // The keypad digits, × and F9 reach the calculator as if typed there, leaving (7×6)^2 with 2
    // as the operand being typed.
    QTest::newRow("a calculation") << u"KP7 KP* KP6 F9 KP2"_s << u"2"_s << u"(7×6)^2"_s;
    QTest::newRow("Esc clears") << u"KP4 Esc"_s << u"0"_s << u"0"_s;
    QTest::newRow("a letter of the map") << u"P"_s << u"3.14159265358979"_s << u"3.14159265358979"_s;
    QTest::newRow("Shift picks lines here and presses no =") << u"KP7 KP* KP6 Shift"_s << u"6"_s << u"7×6"_s;
}

void FrmHistoryTest::keysGoToTheCalculator()
{
    QFETCH(QString, typed);
    QFETCH(QString, main);
    QFETCH(QString, formula);
    clickKeys(u"9 × 9 = 2 + 3 ="_s);
    QVERIFY(openHistory());
    typeInto(list(), typed);
    QCOMPARE(mainLine(), main);
    QCOMPARE(QString::fromStdString(w->engine().formulaLine()), formula);
    QCOMPARE(QApplication::activeWindow(), history);
    // While keys are forwarded, the history window stays active and the newest row stays current
    // and the only one selected.
    QCOMPARE(list()->currentRow(), 1);
    QCOMPARE(selectedRows(list()), QList<int>{1});

    // The same keys on the window's other key go the same way.
    clickKeys(u"C 2 + 3 ="_s);
    auto* clearAll = history->findChild<QPushButton*>(u"cmdClearAll"_s);
    clearAll->setFocus();
    typeInto(clearAll, typed);
    QCOMPARE(mainLine(), main);
    QCOMPARE(QString::fromStdString(w->engine().formulaLine()), formula);
}

// A calculation made while an older line is chosen: the new line becomes the chosen
// one, alone, and shows; Enter in the window recalls it.
void FrmHistoryTest::newEntryIsTheChosenLine()
{
    store.text = savedText(40);
    QVERIFY(openHistory());
    clickRow(list()->count() - 1);
    list()->scrollToTop();
    clickRow(0);
    QCOMPARE(selectedRows(list()), QList<int>{0});

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    clickKeys(u"9 × 9 ="_s);
    // The new calculation is row 40, after the 40 saved lines, and replaces the older selection as
    // the only selected row.
    QCOMPARE(list()->currentRow(), 40);
    QCOMPARE(selectedRows(list()), QList<int>{40});
    // The new row lies wholly inside the viewport, so it was scrolled into view.
    QVERIFY(list()->viewport()->rect().contains(list()->visualItemRect(list()->item(40))));

    history->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(history));
    // C clears the calculator, so the 81 that follows can only come from the recalled line.
    clickKeys(u"C"_s);
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(mainLine(), u"81"_s);
}

// A line cut at its start shows its whole text on hover while the user works in the
// calculator.
void FrmHistoryTest::cutLinesShowWhileInactive()
{
    // A 60-digit formula is too long for the row to show whole, while the tooltip holds the
    // formula, a space and the answer.
    const std::string formula = std::string(60, '1') + "+1=";
    store.text = poteden::savedLine({formula, "1.11111111111111E+59"}) + "\n";
    QVERIFY(openHistory());
    const QString whole = QString::fromStdString(formula) + u" 1.11111111111111E+59"_s;
    QCOMPARE(list()->item(0)->toolTip(), whole);

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // The hover is tested while the calculator, not the history window, is active.
    QVERIFY(!history->isActiveWindow());
    QTest::mouseMove(list()->viewport(), list()->visualItemRect(list()->item(0)).center());
    QTRY_VERIFY(QToolTip::isVisible());
    // Broken into lines that fit the screen.
    QCOMPARE(QToolTip::text().remove(u'\n'), whole);
    // Hiding the tooltip keeps it from appearing in the next test.
    QToolTip::hideText();
}

// Answers a person or a program wrote in other forms than the calculator's are not
// listed, so a recall never enters one: " 5 " recalled, then 7, would read as 5.
void FrmHistoryTest::answersOfOtherFormsAreNotListed()
{
    // Of these five lines, only the last has an answer in the calculator's own form; only that
    // line is listed, while every line stays in the file.
    store.text = "1+4=\t 5 \n2+3=\t+5\n1+1=\t1e5\n8+4=\t00012\n2+3=\t5\n";
    QVERIFY(openHistory());
    QCOMPARE(rows(list()), QStringList{u"2+3= 5"_s});
    QTest::keyClick(list(), Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    clickKeys(u"7 + 1 ="_s);
    // The recalled 5 followed by a typed 7 gives 57, and 57+1 makes 58; the saved text keeps the
    // unlisted lines and gains the new one at its end.
    QCOMPARE(mainLine(), u"58"_s);
    QCOMPARE(*store.text, "1+4=\t 5 \n2+3=\t+5\n1+1=\t1e5\n8+4=\t00012\n2+3=\t5\n57+1=\t58\n");
}

void FrmHistoryTest::unusableHistoryToldOnce()
{
    // A store with no text stands for a history file that cannot be used.
    store.text.reset();
    BoxAnswerer boxes;
    clickKeys(u"7 × 6 = 1 + 1 ="_s);
    // Two calculations bring a single notice, and opening the window later adds none.
    QCOMPARE(boxes.seen().size(), 1);
    QVERIFY(boxes.seen()[0].text.startsWith(u"計算履歴のファイルを使えないため"_s));
    QCOMPARE(boxes.seen()[0].title, u"計算履歴"_s);
    QVERIFY(openHistory());
    QCOMPARE(rows(list()), (QStringList{u"7×6= 42"_s, u"1+1= 2"_s}));
    QCOMPARE(boxes.seen().size(), 1);
    // The store is still not written, while the session's lines remain listed.
    QVERIFY(!store.text);
}

// The real file, through two lives of the calculator.
void FrmHistoryTest::savedHistorySurvivesRestart()
{
    QTemporaryDir data;
    // The fresh temporary directory has no folder named poteden yet, but the saved file is
    // expected at this path afterwards.
    const QString fileName = data.filePath(u"poteden/history.txt"_s);
    {
        poteden::HistoryFile file(fileName);
        makeWindow(file);
        // 9\2 gives 4, and ! on 5 completes its own calculation as 5!= 120.
        clickKeys(u"9 \\ 2 = 5 !"_s);
        // w is a member while file lives only in this block, so the window is destroyed before the
        // file it was wired to.
        w.reset();
    }
    QFile saved(fileName);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The backslash of the formula is saved doubled, and a tab separates formula from answer.
    QCOMPARE(saved.readAll(), "9\\\\2=\t4\n5!=\t120\n"_ba);

    poteden::HistoryFile file(fileName);
    makeWindow(file);
    QVERIFY(openHistory());
    QCOMPARE(rows(list()), (QStringList{u"9\\2= 4"_s, u"5!= 120"_s}));
    // Destroyed here, before the local file goes out of scope at the end of the test.
    w.reset();
}

QTEST_MAIN(FrmHistoryTest)
#include "frm_history_test.moc"
