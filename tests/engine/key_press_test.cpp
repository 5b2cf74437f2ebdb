/*
 * Tests CalcEngine the way a user drives it. keys() turns a string of space-separated key captions
 * into key numbers, and each test presses them on a fresh engine. It then inspects mainLine,
 * formulaLine, CalcState in vars() and the PressOutcome of each press. The data-driven tests cover
 * entry, chaining without precedence, functions, factorial, multiples and failures. The other
 * tests check the formula after each press, memories and angle unit, the state a failure leaves,
 * the lines a notice box carries, the completed calculations, and that copies act independently.
 */
#include "engine/calc_engine.h"
#include "engine/calc_vars.h"
#include "key_sequence.h"

#include <QTest>

using namespace poteden;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Turns a press's notices into "text|title" strings in order, so that a whole sequence's boxes
// compare as one list; an empty title leaves a trailing bar.
QStringList noticesOf(const PressOutcome& out)
{
    QStringList list;
    for (const Notice& n : out.notices)
        list << q(n.text + "|" + n.title);
    return list;
}

}  // namespace

class KeyPressTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void sequences_data();
    void sequences();
    void formulaAfterEach_data();
    void formulaAfterEach();
    void memoriesAndAngle_data();
    void memoriesAndAngle();
    void failureKeepsEarlierSteps();
    void outOfRangeKeyDoesNothing();
    void linesAtNotice_data();
    void linesAtNotice();
    void completedCalculations_data();
    void completedCalculations();
    void copiesGoOnAlone();
};

void KeyPressTest::startState()
{
    CalcEngine calc;
    QCOMPARE(q(calc.mainLine()), QStringLiteral("0"));
    QCOMPARE(q(calc.formulaLine()), QString());
    QCOMPARE(calc.vars().CalcState, 0);
    QCOMPARE(q(calc.memory(Memory::Z)), QStringLiteral("0"));
    QVERIFY(!calc.useRadians());
}

// Keys pressed from the start state -> the two lines, every message box shown on
// the way (in order) and whether any press beeped.
void KeyPressTest::sequences_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("mainLine");
    QTest::addColumn<QString>("formulaLine");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<bool>("beep");
    // state is CalcState after the last press. Per the rows, it is 1 while a first operand is
    // being typed and 2 once an operator is pending.
    QTest::addColumn<int>("state");

    const QStringList noNotice;
    // A calculation failure's notice has an empty title.
    const QStringList calcError{QStringLiteral("計算エラー|")};
    auto row = [](const char* name, const char* seq, const char* main, const char* formula, QStringList notices = {},
                  bool beep = false, int state = 0) {
        QTest::newRow(name) << QString::fromUtf8(seq) << QString::fromUtf8(main) << QString::fromUtf8(formula)
                            << notices << beep << state;
    };

    // Entry, refusal and equals
    row("typing", "1 2", "12", "12", {}, false, 1);
    row("second point ignored", "1 . . 5", "1.5", "1.5", {}, false, 1);
    // The second point is dropped, but the 1 after it still appends, which gives 2.51.
    row("point in right operand refused", "1 + 2 . 5 . 1", "2.51", "1+2.51", {}, false, 2);
    row("equals in state 0 does nothing", "=", "0", "");
    row("equals in state 1 takes the operand", "4 =", "4", "4");
    row("lone point then equals", ". =", ".", ".");
    row("multiply", "7 × 6 =", "42", "7×6=");
    // Operators apply left to right as pressed: 5 + 3 × 2 is (5+3)×2 = 16. The chain so far is
    // wrapped in parentheses before ×, /, a function or !, but not before + or -.
    row("chain without precedence", "5 + 3 × 2 =", "16", "(5+3)×2=");
    row("chain of plus and minus", "1 + 2 - 4 + 8 =", "7", "1+2-4+8=");
    row("chain of times after times", "2 × 3 × 4 =", "24", "(2×3)×4=");
    // An operator after = starts a new formula from the answer 5, so 5×4+1 = 21.
    row("chain after a result", "2 + 3 = × 4 + 1 =", "21", "5×4+1=");
    // An operator pressed first leaves no left operand in the formula, which shows only 5=.
    row("operator from the start answer", "+ 5 =", "5", "5=");
    row("operator on a result", "2 + 3 = × 4 =", "20", "5×4=");
    row("constant in an operand", "2 × PI =", "6.28318530717958", "2×3.14159265358979=");
    // In a chain, e enters the formula by its caption, whereas PI as a right operand and e as a
    // left operand enter as digits.
    row("constant in a chain by caption", "1 + 1 + e =", "4.71828182845905", "1+1+e=");
    row("constant as left operand", "e", "2.71828182845905", "2.71828182845905", {}, false, 1);
    row("constant replaces typed digits", "1 2 PI", "3.14159265358979", "3.14159265358979", {}, false, 1);
    row("clear in state 1", "1 2 C", "0", "0");
    row("clear in state 2", "1 2 + 3 C", "0", "0");
    row("clear in state 0", "C", "0", "0");
    row("clear then a fresh calculation", "1 + 2 C 3 × 3 =", "9", "3×3=");

    // Functions and the substituted one
    row("function from start uses one", "Sin 3 0 =", "0.5", "1Sin30=");
    row("function on a result", "2 + 3 = Sin 3 0 =", "2.5", "5Sin30=");
    row("function in state 1", "2 Sin 3 0 =", "1", "2Sin30=");
    row("function in a chain", "2 + 3 Sin 3 0 =", "2.5", "(2+3)Sin30=");
    // The reciprocal's formula uses * rather than ×: 1*1/4.
    row("reciprocal from start", "1/X 4 =", "0.25", "1*1/4=");
    row("reciprocal in a chain", "1 + 3 1/X 2 =", "2", "(1+3)*1/2=");
    row("root", "3 √ 1 6 =", "12", "3√16=");
    row("log", "1 log 1 0 0 =", "2", "1log100=");

    // Factorial
    row("factorial at once", "5 !", "120", "5!=");
    row("factorial of zero", "0 !", "1", "0!=");
    row("factorial from start", "!", "1", "1!=");
    row("factorial on a result", "2 + 3 = !", "120", "5!=");
    // Inside a chain, ! does not complete at once. The main line still shows 5, and = then gives
    // (2+3)! = 120.
    row("factorial in a chain waits for equals", "2 + 3 !", "5", "(2+3)!", {}, false, 2);
    row("factorial in a chain", "2 + 3 ! =", "120", "(2+3)!=");
    row("negative factorial", "0 - 2 = !", "", "=", {QStringLiteral("マイナスはダメだよ|入力エラー")});
    // A function pressed on the refused answer fails, so its box follows the refusal's box in
    // order.
    row("function after a refused factorial", "0 - 2 = ! Sin", "0", "=",
        {QStringLiteral("マイナスはダメだよ|入力エラー"), QStringLiteral("計算エラー|")});
    // 200! overflows, and the single press shows one box.
    row("factorial overflow reported once", "2 0 0 !", "0", "200!", calcError);

    // Multiples
    row("gcd", "1 2 GCD 1 8 =", "6", "12GCD18=");
    row("lcm", "4 LCM 6 =", "12", "4LCM6=");
    // LCM with an operator pending only beeps and leaves state 2 and both lines as they were.
    row("multiple in state 2 only beeps", "3 + LCM", "3", "3+", {}, true, 2);
    row("gcd refuses a point", "1 . 5 GCD 3 =", "", "1.5GCD3=", {QStringLiteral("小数点はダメだよ|入力ミス")});
    // + on a refused answer starts a fresh formula, +2=, whose result is 2.
    row("refused answer counts as zero on the left", "1 . 5 GCD 3 = + 2 =", "2", "+2=",
        {QStringLiteral("小数点はダメだよ|入力ミス")});

    // Failures
    row("division by zero", "8 / 0 =", "0", "8/0", calcError);
    // When a chained operator fails, the formula keeps the failed step (2+3)/0 and the main line
    // shows 0.
    row("failure while chaining", "2 + 3 / 0 +", "0", "(2+3)/0", calcError);
    // After the failure the chain starts over, so 7 + 1 carries neither the 5 nor the division.
    row("failed chain does not leak", "2 + 3 / 0 + 7 + 1", "1", "7+1", calcError, false, 2);
    row("failed chain then equals", "2 + 3 / 0 + 7 + 1 =", "8", "7+1=", calcError);
    row("answer of a lone point fails a function", ". = Sin", "0", ".", calcError);
}

void KeyPressTest::sequences()
{
    QFETCH(QString, sequence);
    QFETCH(QString, mainLine);
    QFETCH(QString, formulaLine);
    QFETCH(QStringList, notices);
    QFETCH(bool, beep);
    QFETCH(int, state);

    CalcEngine calc;
    QStringList seen;
    bool beeped = false;
    // Notices from all presses are joined in order, while beeps are or-ed together, so a row
    // cannot tell which press beeped.
    for (int key : keys(sequence)) {
        const PressOutcome out = calc.press(key);
        seen << noticesOf(out);
        beeped = beeped || out.beep;
    }
    QCOMPARE(q(calc.mainLine()), mainLine);
    QCOMPARE(q(calc.formulaLine()), formulaLine);
    QCOMPARE(seen, notices);
    QCOMPARE(beeped, beep);
    QCOMPARE(int(calc.vars().CalcState), state);
}

void KeyPressTest::formulaAfterEach_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QStringList>("formulas");
    QTest::newRow("left to right with parentheses")
        << "5 + 3 × 2 =" << QStringList{"5", "5+", "5+3", "(5+3)×", "(5+3)×2", "(5+3)×2="};
    // The substituted 1 enters the formula as soon as Sin is pressed.
    QTest::newRow("one substituted for the start answer")
        << "Sin 3 0 =" << QStringList{"1Sin", "1Sin3", "1Sin30", "1Sin30="};
    // Inside this chain, the memory enters by its letter, while as the plain right operand in
    // memoriesAndAngle it shows its value (3×4=).
    QTest::newRow("memory enters a chain by its letter")
        << "1 + 2 + X =" << QStringList{"1", "1+", "1+2", "1+2+", "1+2+X", "1+2+X="};
}

void KeyPressTest::formulaAfterEach()
{
    QFETCH(QString, sequence);
    QFETCH(QStringList, formulas);
    CalcEngine calc;
    QStringList seen;
    for (int key : keys(sequence)) {
        calc.press(key);
        seen << q(calc.formulaLine());
    }
    QCOMPARE(seen, formulas);
}

void KeyPressTest::memoriesAndAngle_data()
{
    QTest::addColumn<QString>("memoryX");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("mainLine");
    QTest::addColumn<QString>("formulaLine");
    QTest::newRow("recall starts the left operand") << "12.5" << false << "X" << "12.5" << "12.5";
    // Recall puts the memory's text in the entry, so 5 appends to "0" and gives 05 without
    // dropping the zero.
    QTest::newRow("digits append to a recalled memory") << "0" << false << "X 5" << "05" << "05";
    QTest::newRow("recall as right operand") << "4" << false << "3 × X =" << "12" << "3×4=";
    // A non-numeric memory shows as abc in the formula, but the sum comes out as 1, as though it
    // were zero.
    QTest::newRow("recall of a text that is no number") << "abc" << false << "X + 1 =" << "1" << "abc+1=";
    QTest::newRow("radians") << "0" << true << "ACos 0 =" << "1.5707963268" << "1ACos0=";
    QTest::newRow("degrees") << "0" << false << "ACos 0 =" << "90" << "1ACos0=";
}

void KeyPressTest::memoriesAndAngle()
{
    QFETCH(QString, memoryX);
    QFETCH(bool, radians);
    QFETCH(QString, sequence);
    QFETCH(QString, mainLine);
    QFETCH(QString, formulaLine);
    CalcEngine calc;
    calc.setMemory(Memory::X, memoryX.toStdString());
    calc.setUseRadians(radians);
    for (int key : keys(sequence))
        calc.press(key);
    QCOMPARE(q(calc.mainLine()), mainLine);
    QCOMPARE(q(calc.formulaLine()), formulaLine);
}

// A failure leaves the steps before it done: the pending operator was already
// stored when "+" failed to complete 8/0.
void KeyPressTest::failureKeepsEarlierSteps()
{
    CalcEngine calc;
    for (int key : keys("8 / 0 +"))
        calc.press(key);
    // After 8/0 fails on +, the answer is 0 and the chain is empty, while PendingOp and LeftText
    // still hold the division.
    const CalcVars& v = calc.vars();
    QCOMPARE(v.CalcState, 0);
    QCOMPARE(v.AnswerText, std::string("0"));
    QCOMPARE(v.PendingOp, std::optional(CalcKey::Divide));
    QCOMPARE(v.LeftText, std::string("8"));
    QCOMPARE(v.FormulaChain, std::string());
}

void KeyPressTest::outOfRangeKeyDoesNothing()
{
    CalcEngine calc;
    calc.press(keyOfCaption("7"));
    // Keys outside the key range, 42 and -1 here, raise no notice and leave the main line and the
    // state from the 7.
    const PressOutcome out = calc.press(42);
    QVERIFY(out.notices.empty());
    QCOMPARE(q(calc.mainLine()), QStringLiteral("7"));
    calc.press(-1);
    QCOMPARE(calc.vars().CalcState, 1);
}

// A box goes up over the lines as they stood when the failure or refusal
// happened, not over the lines the press leaves behind.
void KeyPressTest::linesAtNotice_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QStringList>("atNotices");  // "main|formula" for each box of the last press
    // The box carries 1 and 1ASin1 from the moment = failed.
    QTest::newRow("failed equals") << "C ASin 1 =" << QStringList{"1|1ASin1"};
    QTest::newRow("refused factorial") << "0 - 2 = !" << QStringList{"-2|-2!"};
    QTest::newRow("factorial overflow") << "2 0 0 !" << QStringList{"200|200!"};
    // The chained failure's box pairs 0 on the main line with the failed step 1/0.
    QTest::newRow("chained failure") << "1 / 0 +" << QStringList{"0|1/0"};
}

void KeyPressTest::linesAtNotice()
{
    QFETCH(QString, sequence);
    QFETCH(QStringList, atNotices);
    CalcEngine calc;
    PressOutcome last;
    for (int key : keys(sequence))
        last = calc.press(key);
    QStringList seen;
    for (const PressNotice& n : last.notices)
        seen << q(n.mainLine + "|" + n.formulaLine);
    QCOMPARE(seen, atNotices);
}

// Keys pressed from the start state -> what each press reports as completed
// ("formula answer"; empty for none). Completed is what the two lines show then.
void KeyPressTest::completedCalculations_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QStringList>("completed");
    QTest::newRow("= with an operator pending, and then with none")
        << "7 × 6 = =" << QStringList{"", "", "", "7×6= 42", ""};
    QTest::newRow("= on a typed number") << "4 =" << QStringList{"", ""};
    QTest::newRow("! on a typed number presses =") << "5 !" << QStringList{"", "5!= 120"};
    QTest::newRow("! in a chain waits for =") << "2 + 1 ! =" << QStringList{"", "", "", "", "(2+1)!= 6"};
    // 0-2= completes with -2 on the fourth press; the refused ! then completes nothing.
    QTest::newRow("a refusal completes nothing") << "0 - 2 = !" << QStringList{"", "", "", "0-2= -2", ""};
    QTest::newRow("a failure completes nothing") << "8 / 0 =" << QStringList{"", "", "", ""};
}

void KeyPressTest::completedCalculations()
{
    QFETCH(QString, sequence);
    QFETCH(QStringList, completed);
    CalcEngine calc;
    QStringList seen;
    for (int key : keys(sequence)) {
        const PressOutcome out = calc.press(key);
        // The check runs inside the loop because the next press changes the lines.
        if (out.completed)
            QCOMPARE(*out.completed, (CompletedCalculation{calc.formulaLine(), calc.mainLine()}));
        seen << (out.completed ? q(out.completed->formula + " " + out.completed->answer) : QString());
    }
    QCOMPARE(seen, completed);
}

// A copy carries the whole state, the chain's operand and the memories included,
// and goes on without touching the engine it was copied from.
void KeyPressTest::copiesGoOnAlone()
{
    CalcEngine calc;
    calc.setMemory(Memory::Y, "4");
    calc.setUseRadians(true);
    for (int key : keys("2 + 3 × 1"))
        calc.press(key);
    // enterOperand replaces only the copy's pending right operand 1 with 7, which gives (2+3)×7 =
    // 35.
    CalcEngine copy(calc);
    copy.enterOperand("7");
    copy.press(CalcKey::Equals);
    QCOMPARE(q(copy.formulaLine()), QStringLiteral("(2+3)×7="));
    QCOMPARE(q(copy.mainLine()), QStringLiteral("35"));
    QCOMPARE(q(calc.formulaLine()), QStringLiteral("(2+3)×1"));

    CalcEngine assigned;
    assigned = calc;
    // The assignment carries the vars and the angle unit, and recalling Y shows the 4 set on the
    // original.
    QVERIFY(assigned.vars() == calc.vars());
    QVERIFY(assigned.useRadians());
    assigned.press(CalcKey::MemoryY);
    QCOMPARE(q(assigned.mainLine()), QStringLiteral("4"));
    // The original still shows its own operand 1, untouched by the presses on either copy.
    QCOMPARE(q(calc.mainLine()), QStringLiteral("1"));
}

QTEST_APPLESS_MAIN(KeyPressTest)
#include "key_press_test.moc"
