// The five operation keys without the window: typed text → answer line, or refusal.
#include "utilities/number_answers.h"

#include <QTest>

using namespace poteden;

namespace {

// What a row expects when the key refuses the text and the window shows its message.
const QString kRefused = QStringLiteral("<refused>");

// The four answers the prime and leap-year keys give, compared as text; refused rows use kRefused
// instead.
const QString kPrime = QString::fromUtf8("これは素数だよ");
const QString kNotPrime = QString::fromUtf8("これは素数じゃないよ");
const QString kLeap = QString::fromUtf8("その年はうるう年だぜ！");
const QString kNotLeap = QString::fromUtf8("その年はうるう年じゃない！");

// An empty SubAnswer stands for a refusal and becomes kRefused, so refused and answered rows share
// one QString column and a failing row prints which of the two it got.
QString shown(const SubAnswer& answer) { return answer ? QString::fromStdString(*answer) : kRefused; }

}  // namespace

class NumberAnswersTest : public QObject {
    Q_OBJECT

private slots:
    // The keys return a SubAnswer without any message, and the window shows this one Notice for
    // every refusal, so its text and title are checked once here rather than for each key.
    void refusalMessage()
    {
        const Notice refusal = InputRefusal();
        QCOMPARE(QString::fromStdString(refusal.text), QString::fromUtf8("正しい数字を入れてね"));
        QCOMPARE(QString::fromStdString(refusal.title), QString::fromUtf8("入力エラー"));
    }

    // DecToBin writes non-negative ints with no leading zeros and negatives as their 32-bit
    // two's-complement pattern: 6 is 110, while -6 is …11111010, that is 29 ones followed by 010.
    void decToBin_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("digits");
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("6") << 6 << "110";
        QTest::newRow("nine nines has 30 digits") << 999999999 << "111011100110101100100111111111";
        // 2147483647 is 2^31 - 1, so 31 ones; the smallest int, -2^31, is a 1 followed by 31
        // zeros.
        QTest::newRow("largest") << 2147483647 << QString(31, u'1');
        QTest::newRow("-1 as two's complement") << -1 << QString(32, u'1');
        QTest::newRow("-6 as two's complement") << -6 << QString(29, u'1') + "010";
        QTest::newRow("smallest") << int(-2147483647 - 1) << "1" + QString(31, u'0');
    }
    void decToBin()
    {
        QFETCH(int, n);
        QFETCH(QString, digits);
        QCOMPARE(QString::fromStdString(DecToBin(n)), digits);
    }

    // Empty text, letters, two decimal points and full-width digits are refused. Other text is
    // read as a number and rounded half to even (2.5 to 2, 3.5 to 4), then gives the digits
    // DecToBin gives for that int.
    void binary_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty") << "" << kRefused;
        QTest::newRow("letters") << "abc" << kRefused;
        QTest::newRow("two points") << "1.2.3" << kRefused;
        QTest::newRow("full-width digits") << QString::fromUtf8("１２") << kRefused;
        QTest::newRow("0") << "0" << "0";
        QTest::newRow("6") << "6" << "110";
        QTest::newRow("nine nines") << "999999999" << "111011100110101100100111111111";
        QTest::newRow("2.5 rounds to 2") << "2.5" << "10";
        QTest::newRow("3.5 rounds to 4") << "3.5" << "100";
        QTest::newRow("6.4 rounds to 6") << "6.4" << "110";
        QTest::newRow("-0.5 rounds to 0") << "-0.5" << "0";
        QTest::newRow("-1") << "-1" << QString(32, u'1');
        QTest::newRow("-6") << "-6" << QString(29, u'1') + "010";
        // Exponent notation is read as a number: 1E3 is 1000, which is 1111101000 in binary.
        QTest::newRow("exponent") << "1E3" << "1111101000";
        QTest::newRow("largest whole") << "2147483647" << QString(31, u'1');
        // The accepted range is exactly int: 2147483647 answers, one more is refused, and so are
        // 3E+09 and -9E+99.
        QTest::newRow("just too large") << "2147483648" << kRefused;
        QTest::newRow("nine characters too large") << "3E+09" << kRefused;
        QTest::newRow("far too small") << "-9E+99" << kRefused;
    }
    void binary()
    {
        QFETCH(QString, text);
        QFETCH(QString, answer);
        QCOMPARE(shown(BinaryAnswer(text.toStdString())), answer);
    }

    // Octal reads and rounds the text as binary does; -1 comes out as 37777777777, the 32 one-bits
    // grouped in threes from the right.
    void octal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty") << "" << kRefused;
        QTest::newRow("letters") << "x1" << kRefused;
        QTest::newRow("0") << "0" << "0";
        QTest::newRow("8") << "8" << "10";
        QTest::newRow("nine nines") << "999999999" << "7346544777";
        QTest::newRow("2.5 rounds to 2") << "2.5" << "2";
        QTest::newRow("3.5 rounds to 4") << "3.5" << "4";
        QTest::newRow("6.4 rounds to 6") << "6.4" << "6";
        QTest::newRow("-1") << "-1" << "37777777777";
        QTest::newRow("nine characters too large") << "3E+09" << kRefused;
    }
    void octal()
    {
        QFETCH(QString, text);
        QFETCH(QString, answer);
        QCOMPARE(shown(OctalAnswer(text.toStdString())), answer);
    }

    void hex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty") << "" << kRefused;
        // The text is read as decimal only, so FF is refused like any letters; 255 gives FF, and
        // -1 gives eight Fs, the 32-bit pattern again.
        QTest::newRow("letters") << "FF" << kRefused;
        QTest::newRow("0") << "0" << "0";
        QTest::newRow("255") << "255" << "FF";
        QTest::newRow("nine nines") << "999999999" << "3B9AC9FF";
        QTest::newRow("2.5 rounds to 2") << "2.5" << "2";
        QTest::newRow("3.5 rounds to 4") << "3.5" << "4";
        QTest::newRow("6.4 rounds to 6") << "6.4" << "6";
        QTest::newRow("-1") << "-1" << "FFFFFFFF";
        QTest::newRow("nine characters too large") << "3E+09" << kRefused;
    }
    void hex()
    {
        QFETCH(QString, text);
        QFETCH(QString, answer);
        QCOMPARE(shown(HexAnswer(text.toStdString())), answer);
    }

    // Row names trace the search. The bound is half the unrounded value, rounded half to even, and
    // divisors from 2 up to the bound are tried on the rounded value. For 5, half is 2.5, the
    // bound is 2, and 2 does not divide 5, so it is prime. For 3.6 the tested value is 4 and 1.8
    // rounds to bound 2, which divides 4.
    void prime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty") << "" << kRefused;
        QTest::newRow("letters") << "seven" << kRefused;
        // Only values exactly 0 or 1 as written are refused, in any spelling (-0, 1.0, 1E0). 0.4
        // and 1.4 pass and round to 0 and 1 with bounds 0 and 1, so nothing is tried and both come
        // out prime.
        QTest::newRow("0") << "0" << kRefused;
        QTest::newRow("-0") << "-0" << kRefused;
        QTest::newRow("1") << "1" << kRefused;
        QTest::newRow("1.0") << "1.0" << kRefused;
        QTest::newRow("1E0") << "1E0" << kRefused;
        QTest::newRow("2: bound 1, nothing tried") << "2" << kPrime;
        QTest::newRow("3: bound 2") << "3" << kPrime;
        QTest::newRow("4") << "4" << kNotPrime;
        QTest::newRow("5: 2.5 rounds to bound 2") << "5" << kPrime;
        QTest::newRow("9: bound 4, 3 divides") << "9" << kNotPrime;
        QTest::newRow("25") << "25" << kNotPrime;
        QTest::newRow("nine nines") << "999999999" << kNotPrime;
        QTest::newRow("largest nine-digit prime") << "999999937" << kPrime;
        QTest::newRow("square of a prime") << "994009" << kNotPrime;  // 997 × 997
        // A negative value gives a bound below 2, so no divisor is tried and every negative, even
        // -8, is answered prime.
        QTest::newRow("-7: bound below 2") << "-7" << kPrime;
        QTest::newRow("-8: bound below 2") << "-8" << kPrime;
        QTest::newRow("-1") << "-1" << kPrime;
        QTest::newRow("4.6 tests 5 with bound 2") << "4.6" << kPrime;
        QTest::newRow("7.5 tests 8") << "7.5" << kNotPrime;
        QTest::newRow("1.4 tests 1 with bound 1") << "1.4" << kPrime;
        QTest::newRow("0.4 tests 0 with bound 0") << "0.4" << kPrime;
        QTest::newRow("3.6 tests 4 with bound 2") << "3.6" << kNotPrime;
        QTest::newRow("2.6 tests 3 with bound 1") << "2.6" << kPrime;
        QTest::newRow("largest whole, a prime") << "2147483647" << kPrime;
        QTest::newRow("smallest whole") << "-2147483648" << kPrime;
        // Refusal follows the value's own range, not that of its half: 3E+09 and -2147483649 fall
        // outside int although half of each would fit.
        QTest::newRow("value too large, half fits") << "3E+09" << kRefused;
        QTest::newRow("value and half too large") << "5E+09" << kRefused;
        QTest::newRow("value too small, half fits") << "-2147483649" << kRefused;
    }
    void prime()
    {
        QFETCH(QString, text);
        QFETCH(QString, answer);
        QCOMPARE(shown(PrimeAnswer(text.toStdString())), answer);
    }

    // The rule is divisible by 4 and not by 100, or divisible by 400. It is applied to the rounded
    // value with its sign dropped, so -4 acts as 4 and -100 as 100.
    void leapYear_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty") << "" << kRefused;
        QTest::newRow("letters") << "AD2000" << kRefused;
        // A value of exactly 0 is refused, but 0.4 rounds to 0, which 400 divides, so it is a leap
        // year.
        QTest::newRow("0") << "0" << kRefused;
        QTest::newRow("0.0") << "0.0" << kRefused;
        QTest::newRow("1900") << "1900" << kNotLeap;
        QTest::newRow("2000") << "2000" << kLeap;
        QTest::newRow("2004") << "2004" << kLeap;
        QTest::newRow("2001") << "2001" << kNotLeap;
        QTest::newRow("-4 like 4") << "-4" << kLeap;
        QTest::newRow("-100 like 100") << "-100" << kNotLeap;
        QTest::newRow("0.4 rounds to 0, divisible by 400") << "0.4" << kLeap;
        // Rounding is half to even here too: 2003.5 goes to 2004, a leap year, and 2005.5 goes to
        // 2006, which is not one.
        QTest::newRow("2003.5 rounds to 2004") << "2003.5" << kLeap;
        QTest::newRow("2005.5 rounds to 2006") << "2005.5" << kNotLeap;
        QTest::newRow("value too large") << "3E+09" << kRefused;
    }
    void leapYear()
    {
        QFETCH(QString, text);
        QFETCH(QString, answer);
        QCOMPARE(shown(LeapYearAnswer(text.toStdString())), answer);
    }
};

// These tests use no widgets, so they run without a QApplication.
QTEST_APPLESS_MAIN(NumberAnswersTest)
#include "number_answers_test.moc"
