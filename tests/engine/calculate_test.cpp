/*
 * Drives Calculate directly, one data row per case, with no application object. operators_data
 * builds the rows through a lambda whose defaults supply the angle unit and the notice. operators
 * then calls Calculate with std::string operands and sorts each outcome into one of three forms:
 * an expected CalcFailure exception, a refusal that returns no value and exactly one notice, or a
 * value with no notices. A value is printed through NumberToText, so each row's result is the text
 * the main line would show.
 */
#include "engine/calculate.h"
#include "engine/numeric_text.h"

#include <QTest>

using namespace poteden;

// Each row: left, right, operator, angle unit -> the result as the main line shows
// it, "fail" for an arithmetic failure, or "none" for a refusal with its message.
class CalculateTest : public QObject {
    Q_OBJECT
private slots:
    void operators_data();
    void operators();
};

namespace {
// These are sentinels for the result column. A result equal to either one sends operators() down
// the failure or refusal branch instead of a text comparison, so no real result can be spelled
// this way.
const QString fail = QStringLiteral("fail");
const QString none = QStringLiteral("none");
}

void CalculateTest::operators_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("op");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("notice");  // "text|title" of a refusal

    // The defaults keep most rows short: degrees, and an empty notice, which operators() reads
    // only in the refusal branch.
    auto row = [](const char* name, const char* l, const char* r, const char* op, const char* result,
                  bool radians = false, const char* notice = "") {
        QTest::newRow(name) << QString::fromUtf8(l) << QString::fromUtf8(r) << QString::fromUtf8(op) << radians
                            << QString::fromUtf8(result) << QString::fromUtf8(notice);
    };
    row("add", "2", "3", "+", "5");
    row("subtract", "2", "3", "-", "-1");
    row("multiply", "7", "6", "×", "42");
    row("divide", "1", "4", "/", "0.25");
    row("divide by zero", "8", "0", "/", "fail");
    row("zero by zero", "0", "0", "/", "fail");
    // An empty operand is read as zero, so "" + 5 gives 5.
    row("empty operands read as zero", "", "5", "+", "5");
    row("product overflows", "1E+300", "1E+300", "×", "fail");
    row("sum overflows", "1.7E+308", "1.7E+308", "+", "fail");
    row("operand beyond range", "1E+400", "1", "+", "fail");
    row("mod rounds operands", "7", "2.5", "Mod", "1");
    row("mod keeps left sign", "-7", "2", "Mod", "-1");
    // 0.4 rounds to 0 before the division, so this row is a mod by zero.
    row("mod by zero", "7", "0.4", "Mod", "fail");
    row("mod out of range", "3E+9", "2", "Mod", "fail");
    // -2147483648 Mod -1 gives 0, while the quotient row below fails because 2147483648 does not
    // fit a 32-bit signed integer.
    row("mod of smallest by minus one", "-2147483648", "-1", "Mod", "0");
    row("quotient truncates", "-7", "2", "\\", "-3");
    row("quotient by zero", "7", "0", "\\", "fail");
    row("quotient overflows", "-2147483648", "-1", "\\", "fail");
    // √ multiplies the left operand by the root of the right one: 3 × √16 = 12.
    row("root times coefficient", "3", "16", "√", "12");
    row("root of negative", "1", "-4", "√", "fail");
    row("reciprocal", "1", "4", "1/X", "0.25");
    row("reciprocal of zero", "1", "0", "1/X", "fail");
    row("power", "2", "10", "^", "1024");
    row("negative base whole power", "-2", "3", "^", "-8");
    row("negative base fractional power", "-8", "0.5", "^", "fail");
    row("zero to negative power", "0", "-1", "^", "fail");
    row("power overflows", "10", "400", "^", "fail");
    row("factorial", "5", "", "!", "120");
    // The fraction is dropped: 3.7 is taken as 3, and 3! is 6, where 4 would have given 24.
    row("factorial of fraction", "3.7", "", "!", "6");
    row("factorial of zero", "0", "", "!", "1");
    row("factorial below one", "0.5", "", "!", "1");
    // 170! is the largest factorial that a double holds; 171! exceeds about 1.8E+308.
    row("170 factorial", "170", "", "!", "7.25741561530799E+306");
    row("171 factorial overflows", "171", "", "!", "fail");
    row("huge factorial overflows quickly", "1E+300", "", "!", "fail");
    row("negative factorial refused", "-2", "", "!", "none", false, "マイナスはダメだよ|入力エラー");
    // Trigonometric operators also multiply by the left operand: 2 × sin 30° = 1.
    row("sin 30 times 2", "2", "30", "Sin", "1");
    row("sin 30", "1", "30", "Sin", "0.5");
    row("cos 60", "1", "60", "Cos", "0.5");
    row("tan 45", "1", "45", "Tan", "1");
    row("sin in radians", "1", "3.14159265358979", "Sin", "0", true);
    row("asin degrees", "1", "0.5", "ASin", "30");
    row("asin of 1 fails", "1", "1", "ASin", "fail");
    row("asin of -1 fails", "1", "-1", "ASin", "fail");
    row("asin beyond 1 fails", "1", "1.5", "ASin", "fail");
    row("acos of 0 degrees", "1", "0", "ACos", "90");
    row("acos of 0 radians", "1", "0", "ACos", "1.5707963268", true);
    row("acos of 1 fails", "1", "1", "ACos", "fail");
    row("atan of 1", "1", "1", "ATan", "45");
    row("atan radians", "1", "1", "ATan", "0.7853981634", true);
    row("sinh", "1", "1", "Sinh", "1.1752011936");
    row("cosh", "1", "0", "Cosh", "1");
    row("tanh", "1", "1", "Tanh", "0.761594156");
    row("sinh overflows", "1", "1000", "Sinh", "fail");
    row("tanh large overflows", "1", "800", "Tanh", "fail");
    row("exp", "1", "1", "Exp", "2.71828182845905");
    row("exp overflows", "1", "1000", "Exp", "fail");
    row("log", "1", "100", "log", "2");
    row("log of zero", "1", "0", "log", "fail");
    row("ln of negative", "1", "-1", "ln", "fail");
    row("ln", "2", "2.71828182845905", "ln", "2");
    row("gcd", "12", "18", "最大公約数", "6");
    row("lcm", "4", "6", "最小公倍数", "12");
    row("gcd of large operands", "999999999", "2", "最大公約数", "1");
    row("lcm of large operands", "999999999", "2", "最小公倍数", "1999999998");
    row("gcd of negatives", "-12", "18", "最大公約数", "6");
    row("lcm of negatives", "-4", "6", "最小公倍数", "12");
    row("gcd with zero", "0", "7", "最大公約数", "7");
    row("gcd of zeros", "0", "0", "最大公約数", "0");
    // Unlike the gcd of two zeros, which gives 0, the lcm of two zeros fails.
    row("lcm of zeros", "0", "0", "最小公倍数", "fail");
    row("gcd refuses a left point", "1.5", "3", "最大公約数", "none", false, "小数点はダメだよ|入力ミス");
    row("lcm refuses a left point", "4.", "6", "最小公倍数", "none", false, "小数点はダメだよ|入力ミス");
    row("gcd refuses a right point", "12", "1.5", "最大公約数", "none", false, "小数点はダメだよ|入力ミス");
    // 1E-300 has no point, yet it is a fraction, so the refusal depends on the value and not on
    // the spelling.
    row("gcd refuses a fraction in exponent form", "1E+300", "1E-300", "最大公約数", "none", false,
        "小数点はダメだよ|入力ミス");
    row("lcm refuses fractions in exponent form", "1E-300", "7E-300", "最小公倍数", "none", false,
        "小数点はダメだよ|入力ミス");
    row("gcd of whole numbers in exponent form", "1E+20", "4E+19", "最大公約数", "2E+19", false, "");
}

void CalculateTest::operators()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, op);
    QFETCH(bool, radians);
    QFETCH(QString, result);
    QFETCH(QString, notice);

    // Calculate is wrapped in a lambda so that the failure branch can run it inside
    // QVERIFY_THROWS_EXCEPTION and the other branches can unpack its pair of optional value and
    // notices.
    const auto call = [&] { return Calculate(left.toStdString(), right.toStdString(), op.toStdString(), radians); };

    if (result == fail) {
        QVERIFY_THROWS_EXCEPTION(CalcFailure, call());
        return;
    }
    const auto [value, notices] = call();
    if (result == none) {
        QVERIFY(!value);
        QCOMPARE(notices.size(), std::size_t(1));
        // The notice is flattened to "text|title" so that it can be compared with the notice
        // column.
        QCOMPARE(QString::fromStdString(notices[0].text + "|" + notices[0].title), notice);
        return;
    }
    QVERIFY(value);
    QVERIFY(notices.empty());
    // The value is compared as display text, so a row writes 170! as 7.25741561530799E+306.
    QCOMPARE(QString::fromStdString(NumberToText(*value)), result);
}

QTEST_APPLESS_MAIN(CalculateTest)
#include "calculate_test.moc"
