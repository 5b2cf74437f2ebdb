/*
 * Table-driven checks for the numeric text helpers: reading a text's leading number, judging a
 * whole text numeric, writing a double as text, recognising the one accepted answer spelling,
 * rounding to a bounded whole number, hex and octal text, and cutting to ten decimals. Each _data
 * function fills rows that its partner slot fetches. Rows that must fail expect a CalcFailure.
 * Together, the NumberToText and IsAnswerText rows fix one spelling per number: everything
 * NumberToText writes is accepted, and other spellings of the same values are refused.
 */
#include "engine/numeric_text.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace poteden;

class NumericTextTest : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data();
    void leadingNumber();
    void numericText_data();
    void numericText();
    void numberToText_data();
    void numberToText();
    void answerText_data();
    void answerText();
    void roundToWhole_data();
    void roundToWhole();
    void baseTexts_data();
    void baseTexts();
    void wholeToText();
    void tenDecimals_data();
    void tenDecimals();
};

// LeadingNumber reads only as far as a number goes and gives 0 when there is none. A second point,
// letters or an E with no digits end the read. Exponents past the double range give an infinity or
// zero instead of failing.
void NumericTextTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("leading zeros") << "005" << 5.0;
    QTest::newRow("trailing point") << "12." << 12.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "1E+20" << 1e20;
    QTest::newRow("small exponent") << "1.5E-07" << 1.5e-7;
    QTest::newRow("E without digits") << "3E+" << 3.0;
    QTest::newRow("letters end it") << "42abc" << 42.0;
    QTest::newRow("point first") << "-.5" << -0.5;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("surrounding blanks") << "  8 " << 8.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("beyond the double range") << "1E+400" << std::numeric_limits<double>::infinity();
    QTest::newRow("negative beyond range") << "-5E+999" << -std::numeric_limits<double>::infinity();
    QTest::newRow("below the double range") << "1E-400" << 0.0;
    // 0.00001E+310 is 1e305 in all, so the mantissa has to be counted before the range is judged.
    QTest::newRow("leading zeros do not overflow") << "0.00001E+310" << 1e305;
}

void NumericTextTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(LeadingNumber(text.toStdString()), value);
}

// Only a text that is one number from end to end counts as numeric, apart from blanks around it.
// An inner blank, a hex prefix, full-width digits or a value past the double range all make it
// non-numeric.
void NumericTextTest::numericText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "12" << true << 12.0;
    QTest::newRow("fraction") << "1.5" << true << 1.5;
    QTest::newRow("negative") << "-3" << true << -3.0;
    QTest::newRow("trailing point") << "1." << true << 1.0;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("exponent") << "1E+20" << true << 1e20;
    QTest::newRow("blanks around") << " 7 " << true << 7.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << "  " << false << 0.0;
    QTest::newRow("lone point") << "." << false << 0.0;
    QTest::newRow("lone minus") << "-" << false << 0.0;
    QTest::newRow("letters") << "12a" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("inner blank") << "1 2" << false << 0.0;
    QTest::newRow("hex prefix") << "&H10" << false << 0.0;
    QTest::newRow("full-width digits") << "１２" << false << 0.0;
    QTest::newRow("overflow") << "1E+400" << false << 0.0;
}

void NumericTextTest::numericText()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    const std::string s = text.toStdString();
    // TextToNumber has to agree with IsNumericText row by row: it gives the value when the text is
    // numeric and throws CalcFailure when it is not.
    QCOMPARE(IsNumericText(s), numeric);
    if (numeric)
        QCOMPARE(TextToNumber(s), value);
    else
        QVERIFY_THROWS_EXCEPTION(CalcFailure, TextToNumber(s));
}

// At most 15 significant digits are written, so M_PI and 0.1 + 0.2 lose their binary tail
// (3.14159265358979, 0.3). From 1e15 up, and for small values such as 1.5e-7, the form switches to
// a mantissa with E, a sign and two exponent digits. A fifteen-digit whole number and 0.0001 stay
// plain.
void NumericTextTest::numberToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 42.0 << "42";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("negative") << -2.0 << "-2";
    QTest::newRow("e") << 2.71828182845905 << "2.71828182845905";
    QTest::newRow("pi") << 3.14159265358979 << "3.14159265358979";
    QTest::newRow("full pi rounds to 15 digits") << M_PI << "3.14159265358979";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("15 digits stay plain") << 123456789012345.0 << "123456789012345";
    QTest::newRow("1E+15") << 1e15 << "1E+15";
    QTest::newRow("1E+20") << 1e20 << "1E+20";
    QTest::newRow("1.5E-07") << 1.5e-7 << "1.5E-07";
    QTest::newRow("0.0001 stays plain") << 0.0001 << "0.0001";
    QTest::newRow("binary noise dropped") << 0.1 + 0.2 << "0.3";
    QTest::newRow("170!") << 7.257415615307994e306 << "7.25741561530799E+306";
    QTest::newRow("negative exponent form") << -1.25e-10 << "-1.25E-10";
}

void NumericTextTest::numberToText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(NumberToText(value)), text);
    // Every text it writes is an answer text.
    QVERIFY(IsAnswerText(text.toStdString()));
}

// Numbers in other forms than NumberToText's, which other programs or hands write.
void NumericTextTest::answerText_data()
{
    // Refusal goes by spelling, not value: 5., 0.50, -0 and 1E+05 name numbers NumberToText writes
    // differently, and all are refused.
    QTest::addColumn<QString>("text");
    QTest::newRow("blanks around") << " 5 ";
    QTest::newRow("plus sign") << "+5";
    QTest::newRow("lower-case exponent") << "1e5";
    QTest::newRow("exponent where the plain form is written") << "1E+05";
    QTest::newRow("leading zeros") << "00012";
    QTest::newRow("tab after") << "5\t";
    QTest::newRow("trailing point") << "5.";
    QTest::newRow("trailing zero of a fraction") << "0.50";
    QTest::newRow("point first") << ".5";
    QTest::newRow("negative zero") << "-0";
    QTest::newRow("more than 15 digits") << "1234567890123456";
    QTest::newRow("not a number") << "five";
    QTest::newRow("empty") << "";
    QTest::newRow("beyond the double range") << "1E+400";
}

void NumericTextTest::answerText()
{
    QFETCH(QString, text);
    QVERIFY(!IsAnswerText(text.toStdString()));
}

// Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). The result must then
// fit a signed integer of the given bit width. Range is checked after rounding, so 2147483647.5,
// which rounds to 2147483648, fails; NaN and infinity fail too.
void NumericTextTest::roundToWhole_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("whole");
    QTest::newRow("1.5 to 2") << 1.5 << 32 << true << 2;
    QTest::newRow("2.5 to 2") << 2.5 << 32 << true << 2;
    QTest::newRow("3.5 to 4") << 3.5 << 32 << true << 4;
    QTest::newRow("-3.5 to -4") << -3.5 << 32 << true << -4;
    QTest::newRow("-2.5 to -2") << -2.5 << 32 << true << -2;
    QTest::newRow("6.4 to 6") << 6.4 << 32 << true << 6;
    QTest::newRow("largest") << 2147483647.0 << 32 << true << 2147483647;
    QTest::newRow("smallest") << -2147483648.0 << 32 << true << int(-2147483648LL);
    QTest::newRow("rounds past the top") << 2147483647.5 << 32 << false << 0;
    QTest::newRow("below the bottom") << -2147483649.0 << 32 << false << 0;
    QTest::newRow("16 bits top") << 32767.0 << 16 << true << 32767;
    QTest::newRow("16 bits over") << 32768.0 << 16 << false << 0;
    QTest::newRow("not a number") << std::nan("") << 32 << false << 0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 32 << false << 0;
}

void NumericTextTest::roundToWhole()
{
    QFETCH(double, value);
    QFETCH(int, bits);
    QFETCH(bool, fits);
    QFETCH(int, whole);
    if (fits)
        QCOMPARE(RoundToWhole(value, bits), whole);
    else
        QVERIFY_THROWS_EXCEPTION(CalcFailure, RoundToWhole(value, bits));
}

// Both take the number as text, round it as RoundToWhole does (2.5 gives 2) and write the 32-bit
// two's-complement pattern in capitals, so -1 gives FFFFFFFF and 37777777777.
void NumericTextTest::baseTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("oct");
    QTest::newRow("zero") << "0" << "0" << "0";
    QTest::newRow("255") << "255" << "FF" << "377";
    QTest::newRow("nine nines") << "999999999" << "3B9AC9FF" << "7346544777";
    QTest::newRow("half to even") << "2.5" << "2" << "2";
    QTest::newRow("minus one") << "-1" << "FFFFFFFF" << "37777777777";
    QTest::newRow("smallest whole") << "-2147483648" << "80000000" << "20000000000";
}

void NumericTextTest::baseTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, hex);
    QFETCH(QString, oct);
    QCOMPARE(QString::fromStdString(HexText(text.toStdString())), hex);
    QCOMPARE(QString::fromStdString(OctText(text.toStdString())), oct);
}

void NumericTextTest::wholeToText()
{
    QCOMPARE(QString::fromStdString(WholeToText(0)), QStringLiteral("0"));
    QCOMPARE(QString::fromStdString(WholeToText(-12)), QStringLiteral("-12"));
    // abc is not read as hex digits: HexText wants decimal number text and throws on anything
    // else.
    QVERIFY_THROWS_EXCEPTION(CalcFailure, HexText("abc"));
}

// Rounding to ten decimals clears last-bit noise (0.49999999999999994 gives 0.5) and turns ±1e-12
// into zero. Large values have no decimals to lose and pass unchanged.
void NumericTextTest::tenDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("result");
    QTest::newRow("sin 30 noise") << 0.49999999999999994 << 0.5;
    QTest::newRow("ten decimals kept") << 1.5707963267948966 << 1.5707963268;
    QTest::newRow("tiny becomes zero") << 1e-12 << 0.0;
    QTest::newRow("tiny negative becomes zero") << -1e-12 << 0.0;
    QTest::newRow("large kept") << 1e20 << 1e20;
    QTest::newRow("negative") << -0.12345678904 << -0.123456789;
}

void NumericTextTest::tenDecimals()
{
    QFETCH(double, value);
    QFETCH(double, result);
    QCOMPARE(FormatTenDecimals(value), result);
}

// No application object is made, since every check here is on plain values.
QTEST_APPLESS_MAIN(NumericTextTest)
#include "numeric_text_test.moc"
