// Copy and paste on the calculator's display lines: what a copy puts on the
// clipboard, and that a paste leaves the calculator as typing the same characters
// would have.
#include "engine/calc_vars.h"
#include "tests/main_window/calculator_suite.h"
#include "widgets/app_setup.h"
#include "tests/common/popup_chooser.h"
#include "tests/engine/key_sequence.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using poteden::FormMain;

// Each row gets a fresh window from init(), which cleanup() drops, so every copy or paste starts
// from a calculator showing 0 with nothing typed.
class DisplayClipboardTest : public CalculatorSuite {
    Q_OBJECT

private slots:
    // Runs once before any window is made, so every row's window is built with the application's
    // setup already in place.
    void initTestCase() { poteden::setupApplication(); }
    void init() { showCalculator(); }
    void cleanup() { w.reset(); }

    void copying_data();
    void copying();
    void pasting_data();
    void pasting();

private:
    // Opens the context menu of the display line `line` and chooses `item` in it.
    void chooseFromMenuOf(const QString& line, const QString& item);
};

void DisplayClipboardTest::chooseFromMenuOf(const QString& line, const QString& item)
{
    // The chooser is set up before the event is sent because sendEvent delivers synchronously, so
    // a menu opened by the label appears inside that call; QVERIFY fails the test if no item named
    // `item` was chosen.
    QLabel* shown = label(line);
    PopupChooser chooser(item);
    // The event carries the label's centre both in the label's own coordinates and on screen, as a
    // right click there would.
    QContextMenuEvent event(QContextMenuEvent::Mouse, shown->rect().center(),
                            shown->mapToGlobal(shown->rect().center()));
    QCoreApplication::sendEvent(shown, &event);
    QVERIFY(chooser.chosen());
}

void DisplayClipboardTest::copying_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    // `how` is ctrl+c, the name of the line whose menu offers コピー, or "both", which uses the main
    // line's item that copies the formula and the answer together.
    QTest::newRow("Ctrl+C copies the main line") << u"ctrl+c"_s << u"42"_s;
    QTest::newRow("コピー on the formula line") << u"lblCalc2"_s << u"7×6="_s;
    // Formula line, one space, then main line: 7×6= and 42 give 7×6= 42.
    QTest::newRow("式と答えをコピー") << u"both"_s << u"7×6= 42"_s;
}

void DisplayClipboardTest::copying()
{
    QFETCH(QString, how);
    QFETCH(QString, expected);
    // Types 7 × 6 =, leaving 42 on the main line and 7×6= on the formula line, the texts the rows
    // expect.
    clickKeys({0, 7, 6, 41});
    // Filling the clipboard first means a passing comparison proves the copy replaced it, not that
    // the text was left over.
    QGuiApplication::clipboard()->setText(u"before"_s);

    if (how == u"ctrl+c"_s) {
        // The shortcut goes to whichever widget has focus, as a real keystroke would, not to a
        // chosen display line.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    } else {
        // The "both" row opens the main line's menu; other rows open the menu of the line named in
        // `how`.
        chooseFromMenuOf(how == u"both"_s ? u"lblCalc"_s : how,
                         how == u"both"_s ? u"式と答えをコピー"_s : u"コピー"_s);
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    // Copying presses no key.
    QCOMPARE(mainLine(), u"42"_s);
}

// A paste leaves the calculator as typing the same characters would have, from the
// first key of the operand it replaces: `typed` are those keys from the start, or
// none where no key sequence makes a negative operand.
void DisplayClipboardTest::pasting_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    // Menu pastes always go through lblCalc's menu, as pasting() shows.
    QTest::addColumn<QString>("how");  // ctrl+v, or the context menu of lblCalc
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("lines");  // main line, formula line
    // When not "none", these keys are typed on a second engine whose lines and state must match
    // the pasted one.
    QTest::addColumn<QString>("typed");      // "none": typing cannot make it
    const QString ctrlV = u"ctrl+v"_s;
    const QString menu = u"menu"_s;
    const QString none = u"none"_s;
    // An empty `before` pastes into a fresh calculator; `after` keys are pressed after the paste
    // to show the pasted operand takes input like a typed one.
    QTest::newRow("full-width digits start the left operand")
        << u""_s << u"１２３"_s << ctrlV << u""_s << QStringList{u"123"_s, u"123"_s} << u"123"_s;
    // The trailing point is kept, so the next digit 3 joins the fraction: 5. then 3 gives 5.3.
    QTest::newRow("a point at the end, then a digit")
        << u""_s << u"5."_s << ctrlV << u"3"_s << QStringList{u"5.3"_s, u"5.3"_s} << u"5.3"_s;
    // The fraction's trailing zero survives the paste: 0.50 then 3 gives 0.503, not 0.53.
    QTest::newRow("zeros at the end of a fraction, then a digit")
        << u""_s << u"0.50"_s << ctrlV << u"3"_s << QStringList{u"0.503"_s, u"0.503"_s} << u"0.503"_s;
    QTest::newRow("no whole part") << u""_s << u".5"_s << ctrlV << u"="_s << QStringList{u".5"_s, u".5"_s}
                                  << u".5 ="_s;
    // Leading zeros stay as typed; the two point presses after 007 add only one point, so 5 makes
    // 007.5.
    QTest::newRow("leading zeros, then a point") << u""_s << u"007"_s << ctrlV << u". . 5"_s
                                                << QStringList{u"007.5"_s, u"007.5"_s} << u"007.5"_s;
    // The surrounding space, the group commas and the line break are dropped, leaving 1234567 as
    // the right operand of 7×.
    QTest::newRow("grouped digits with a line break as the right operand")
        << u"7 ×"_s << u" 1,234,567\n"_s << ctrlV << u""_s << QStringList{u"1234567"_s, u"7×1234567"_s}
        << u"7 × 1234567"_s;
    // 2. then 5 makes 2.5, and 7 × 2.5 = gives 17.5.
    QTest::newRow("a right operand with a point at the end, then equals")
        << u"7 ×"_s << u"2."_s << ctrlV << u"5 ="_s << QStringList{u"17.5"_s, u"7×2.5="_s} << u"7 × 2.5 ="_s;
    QTest::newRow("then equals computes with it")
        << u"7 ×"_s << u"1,000"_s << ctrlV << u"="_s << QStringList{u"7000"_s, u"7×1000="_s} << u"7 × 1000 ="_s;
    // After 2 + 3 ×, the main line shows the pasted 5 itself rather than a running total, while
    // the formula brackets the chain.
    QTest::newRow("a chain shows the number itself")
        << u"2 + 3 ×"_s << u"5"_s << ctrlV << u""_s << QStringList{u"5"_s, u"(2+3)×5"_s} << u"2 + 3 × 5"_s;
    // The typed 4 is replaced, not appended to: 5.0 then 1 makes 5.01, and (2+3)×5.01 = 25.05.
    QTest::newRow("a chain's typed right operand is replaced")
        << u"2 + 3 × 4"_s << u"5.0"_s << ctrlV << u"1 ="_s << QStringList{u"25.05"_s, u"(2+3)×5.01="_s}
        << u"2 + 3 × 5.01 ="_s;
    QTest::newRow("a chain's recalled memory is replaced")
        << u"2 + 3 × 4 X"_s << u"6"_s << ctrlV << u""_s << QStringList{u"6"_s, u"(2+3)×6"_s} << u"2 + 3 × 6"_s;
    // After an answer the paste starts a new number, as a typed digit would: 5. then 1 gives 5.1.
    QTest::newRow("after an answer") << u"2 + 3 ="_s << u"5."_s << ctrlV << u"1"_s
                                    << QStringList{u"5.1"_s, u"5.1"_s} << u"2 + 3 = 5.1"_s;
    // Full-width minus and digits with an exponent: −2.5 × 10³ is −2500, replacing the typed 9. It
    // is "none" because typing cannot make a negative operand.
    QTest::newRow("from the display's menu, replacing a typed operand")
        << u"9"_s << u"－２.５E+3"_s << menu << u""_s << QStringList{u"-2500"_s, u"-2500"_s} << none;
    // A leading plus is accepted and dropped; the kept trailing point lets 5 make 12.5.
    QTest::newRow("a typed operand replaced by a positive one")
        << u"9"_s << u"+12."_s << menu << u"5"_s << QStringList{u"12.5"_s, u"12.5"_s} << u"12.5"_s;
    // The exponent form becomes plain digits before later keys append: 1e5 is 100000, so 2 makes
    // 1000002.
    QTest::newRow("digits typed after an exponent form carry on the number")
        << u""_s << u"1e5"_s << ctrlV << u"2"_s << QStringList{u"1000002"_s, u"1000002"_s} << u"1000002"_s;
    // 1.50e1 moves the point one place and keeps the remaining zero: 15.0, then 3 makes 15.03.
    QTest::newRow("an exponent keeps the fraction's zeros")
        << u""_s << u"1.50e1"_s << ctrlV << u"3"_s << QStringList{u"15.03"_s, u"15.03"_s} << u"15.03"_s;
    // Full-width digits and commas are read as 1234.50, and the typed 0 extends it to 1234.500.
    QTest::newRow("full-width digits, group commas and a trailing zero")
        << u""_s << u"１,２３４.５０"_s << ctrlV << u"0"_s << QStringList{u"1234.500"_s, u"1234.500"_s}
        << u"1234.500"_s;
    // U+2212 is read as a minus: −2.5 then 0 makes −2.50, and 7 × −2.50 = −17.5.
    QTest::newRow("the minus sign of Japanese text") << u"7 ×"_s << u"\u22122.5"_s << ctrlV << u"0 ="_s
                                                    << QStringList{u"-17.5"_s, u"7×-2.50="_s} << none;
    // A U+2010 hyphen also counts as a minus, and the trailing point still takes the next digit:
    // −5.3.
    QTest::newRow("a hyphen before a point at the end")
        << u""_s << u"\u20105."_s << ctrlV << u"3"_s << QStringList{u"-5.3"_s, u"-5.3"_s} << none;
    // 1E-400 is below the smallest double, so the paste is refused and both lines stay at 7 and
    // 7×.
    QTest::newRow("too small to hold changes nothing")
        << u"7 ×"_s << u"1E-400"_s << ctrlV << u""_s << QStringList{u"7"_s, u"7×"_s} << u"7 ×"_s;
    QTest::newRow("an exponent written out too long changes nothing")
        << u"7 ×"_s << u"5e277"_s << ctrlV << u""_s << QStringList{u"7"_s, u"7×"_s} << u"7 ×"_s;
    // From here on the text is refused, so the lines stay at 7 and 7× and typing "7 ×" alone
    // reproduces the state.
    QTest::newRow("two numbers change nothing") << u"7 ×"_s << u"12 34"_s << ctrlV << u""_s
                                               << QStringList{u"7"_s, u"7×"_s} << u"7 ×"_s;
    QTest::newRow("words change nothing") << u"7 ×"_s << u"seven"_s << menu << u""_s << QStringList{u"7"_s, u"7×"_s}
                                         << u"7 ×"_s;
    QTest::newRow("an empty clipboard changes nothing") << u"7 ×"_s << u""_s << ctrlV << u""_s
                                                       << QStringList{u"7"_s, u"7×"_s} << u"7 ×"_s;
    // Sixty-five copies of the digit 1, which the window refuses even though they form a single
    // number.
    QTest::newRow("a text of 65 characters changes nothing")
        << u"7 ×"_s << QString(65, u'1') << ctrlV << u""_s << QStringList{u"7"_s, u"7×"_s} << u"7 ×"_s;
}

void DisplayClipboardTest::pasting()
{
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, how);
    QFETCH(QString, after);
    QFETCH(QStringList, lines);
    QFETCH(QString, typed);
    // keys() turns the row's spaced key names into the key indices that clickKeys presses.
    clickKeys(keys(before));
    QGuiApplication::clipboard()->setText(clipboard);
    if (how == u"ctrl+v"_s) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    } else {
        // The menu item is chosen on lblCalc, the only line the menu rows use.
        chooseFromMenuOf(u"lblCalc"_s, u"貼り付け"_s);
    }
    clickKeys(keys(after));
    // The lines are checked right after the `after` keys, so a paste that kept the wrong digits or
    // dropped a point fails here.
    QCOMPARE(QStringList({mainLine(), formulaLine()}), lines);

    // Negative operands have no key sequence, so those rows stop after checking the lines.
    if (typed == u"none"_s)
        return;
    // A second engine, with no window, presses the equivalent keys; matching its lines and its
    // whole vars() proves the paste left no difference that later keys could reveal.
    poteden::CalcEngine typing;
    for (int index : keys(typed))
        typing.press(index);
    const poteden::CalcEngine& pasted = w->engine();
    QCOMPARE(QStringList({QString::fromStdString(typing.mainLine()), QString::fromStdString(typing.formulaLine())}),
             lines);
    QVERIFY(pasted.vars() == typing.vars());
}

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(DisplayClipboardTest)
#include "display_clipboard_test.moc"
