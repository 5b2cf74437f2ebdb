/*
 * Checks the window's pure text and table functions without any application object: the caption
 * built from a clock reading, the line that joins formula and answer, the key-table panel against
 * the keyboard map, and the parsing of pasted text into a number. Each check is a data-driven row
 * whose result is turned into a QString and compared with the expected text, and a refused paste
 * is reported as the word "none". The panel check walks layout::kComKeys, finds each caption's key
 * through keyInfo and keyAt, and compares the virtual keys it names with keyboardMap.
 */
#include "main_window/caption_clock.h"
#include "main_window/display_copy.h"
#include "main_window/form_main_layout.h"
#include "main_window/keyboard_map.h"
#include "main_window/pasted_number.h"

#include <QTest>

using namespace poteden;
using namespace Qt::StringLiterals;

class MainWindowLogicTest : public QObject {
    Q_OBJECT

private slots:
    void caption_data();
    void caption();
    void formulaAndAnswer_data();
    void formulaAndAnswer();
    void panelAgreesWithKeyboardMap();
    void pastedNumber_data();
    void pastedNumber();
};

void MainWindowLogicTest::caption_data()
{
    QTest::addColumn<QList<int>>("reading");  // year, month, day, hour, minute, second
    QTest::addColumn<int>("dayOfWeek");
    QTest::addColumn<QString>("expected");
    // Date, weekday and time each follow the name with two blanks between them; the year takes
    // four digits and the month, day and clock fields two each.
    QTest::newRow("two blanks at each joint") << QList<int>{2026, 12, 12, 23, 59, 58} << 6
                                              << u"ぽてこ電卓２  2026/12/12  土曜日  23:59:58"_s;
    // Day 0 is Sunday; a reading of 2027, 1, 3, 0, 0, 5 gives 2027/01/03 and 00:00:05 through zero
    // padding.
    QTest::newRow("zero padding, Sunday first") << QList<int>{2027, 1, 3, 0, 0, 5} << 0
                                                << u"ぽてこ電卓２  2027/01/03  日曜日  00:00:05"_s;
    QTest::newRow("midday") << QList<int>{2027, 1, 4, 12, 30, 0} << 1
                            << u"ぽてこ電卓２  2027/01/04  月曜日  12:30:00"_s;
}

void MainWindowLogicTest::caption()
{
    QFETCH(QList<int>, reading);
    QFETCH(int, dayOfWeek);
    QFETCH(QString, expected);
    // Aggregate initialization in the order year, month, day, hour, minute, second, so each row's
    // list needs six entries.
    const ClockReading now{reading[0], reading[1], reading[2], reading[3], reading[4], reading[5]};
    // The name and the three formatted parts are built separately and joined by captionText, so
    // one row covers all four functions.
    const std::string text = captionText("ぽてこ電卓２", dateText(now), weekdayText(dayOfWeek), timeText(now));
    QCOMPARE(QString::fromStdString(text), expected);
}

void MainWindowLogicTest::formulaAndAnswer_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    // A formula ending in "=" gets a blank and then the answer; while the left operand is typed,
    // the formula equals the answer and shows only once.
    QTest::newRow("result") << u"7×6="_s << u"42"_s << u"7×6= 42"_s;
    QTest::newRow("typing the left operand") << u"12"_s << u"12"_s << u"12"_s;
    // With no formula the answer alone shows; with no answer the formula alone shows.
    QTest::newRow("nothing entered yet") << QString() << u"0"_s << u"0"_s;
    QTest::newRow("answer left empty by a refused factorial") << u"-2!="_s << QString() << u"-2!="_s;
}

void MainWindowLogicTest::formulaAndAnswer()
{
    QFETCH(QString, formula);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    // Both strings cross as UTF-8 std::string, so × and the other non-ASCII signs must survive the
    // round trip.
    QCOMPARE(QString::fromStdString(formulaAndAnswerText(formula.toStdString(), answer.toStdString())), expected);
}

// The key-table panel is what users read to learn the keyboard; every line of it
// must press what it says, and every key outside the keypad must be on it.
void MainWindowLogicTest::panelAgreesWithKeyboardMap()
{
    // Pairs of virtual key and key index collected from the panel, to be matched against the
    // keyboard map.
    QSet<QPair<int, int>> fromPanel;
    // Each panel caption has the form "key caption; key name, key name"; anything but exactly one
    // semicolon fails the count check.
    for (const ControlSpec& entry : layout::kComKeys) {
        const QString caption = QString::fromUtf8(entry.caption);
        const QStringList sides = caption.split(u';');
        QCOMPARE(sides.size(), 2);
        // The panel writes some captions full-width (Ｃ, ＝) or in other case (Asin).
        const QString keyCaption = sides[0].trimmed().normalized(QString::NormalizationForm_KC);
        std::optional<CalcKey> key;
        // Scans every key; if two keys shared a caption, the later one would win.
        for (KeyIndex i = 0; i < kKeyCount; ++i) {
            const auto c = keyInfo(i).caption;
            if (QString::fromUtf8(c.data(), qsizetype(c.size())).compare(keyCaption, Qt::CaseInsensitive) == 0)
                key = keyAt(i);
        }
        // A panel caption that matches no key fails here, and the caption is printed.
        QVERIFY2(key, qPrintable(caption));
        for (const QString& name : sides[1].split(u',')) {
            const QString trimmed = name.trimmed();
            if (trimmed == u"Enter"_s) {  // Enter presses "=" by the focus, not by the map
                QCOMPARE(*key, CalcKey::Equals);
                continue;
            }
            // Each named key must resolve to a virtual-key code, and that code must map to the
            // same calculator key.
            const std::optional<int> code = virtualKeyOfName(trimmed.toStdString());
            QVERIFY2(code, qPrintable(caption));
            QVERIFY2(calcKeyForVirtualKey(*code) == key, qPrintable(caption));
            // Stored by index, as the map side is, so both sets hold the same kind of pair.
            fromPanel.insert({*code, indexOf(*key)});
        }
    }
    QSet<QPair<int, int>> outsideKeypad;
    // Bindings from vk::Numpad0 to vk::Divide are taken as the keypad and left out, since the
    // panel does not list them.
    for (const KeyboardBinding& b : keyboardMap())
        if (b.virtualKey < vk::Numpad0 || b.virtualKey > vk::Divide)
            outsideKeypad.insert({b.virtualKey, indexOf(b.key)});
    // Set equality checks both ways: no panel name that the map lacks and no non-keypad binding
    // that the panel leaves out; duplicates collapse.
    QCOMPARE(fromPanel, outsideKeypad);
}

void MainWindowLogicTest::pastedNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");  // "none": nothing is entered
    QTest::newRow("plain") << u"42"_s << u"42"_s;
    QTest::newRow("blanks and line breaks around") << u" \t42\r\n"_s << u"42"_s;
    // Commas count only between groups of three after the first group; the rows further down
    // refuse any comma that breaks this.
    QTest::newRow("group commas") << u"1,234,567"_s << u"1234567"_s;
    QTest::newRow("group commas, sign and fraction") << u"-12,345.678"_s << u"-12345.678"_s;
    // A plus sign is dropped and a minus sign kept.
    QTest::newRow("plus sign") << u"+5"_s << u"5"_s;
    // As the keys would have typed it, so that digits typed next carry on the same number.
    QTest::newRow("point at the end") << u"5."_s << u"5."_s;
    QTest::newRow("zeros at the end of a fraction") << u"0.50"_s << u"0.50"_s;
    // Without an exponent the text is kept as typed, leading and trailing zeros included.
    QTest::newRow("zeros before and after") << u"007.50"_s << u"007.50"_s;
    QTest::newRow("no whole part") << u".5"_s << u".5"_s;
    QTest::newRow("negative, no whole part") << u"-.5"_s << u"-.5"_s;
    QTest::newRow("negative zero") << u"-0.0"_s << u"-0.0"_s;
    QTest::newRow("plus sign and a point at the end") << u"+5."_s << u"5."_s;
    // The exponent written out, every digit given kept.
    QTest::newRow("exponent") << u"1e5"_s << u"100000"_s;
    QTest::newRow("exponent with its sign") << u"1E+3"_s << u"1000"_s;
    QTest::newRow("negative exponent") << u"1.5E-7"_s << u"0.00000015"_s;
    QTest::newRow("exponent inside the digits") << u"-12.3456e2"_s << u"-1234.56"_s;
    // Twenty-three significant digits survive, more than a double holds, so the exponent is
    // applied to the digits as text.
    QTest::newRow("every digit kept") << u"1.2345678901234567890123E+5"_s << u"123456.78901234567890123"_s;
    // The point moves one place right, so 1.50 becomes 15.0 with its last zero kept.
    QTest::newRow("a fraction's last zero kept") << u"1.50e1"_s << u"15.0"_s;
    QTest::newRow("zeros at the end of a small number kept") << u"2.50e-1"_s << u"0.250"_s;
    // With an exponent, zeros before the first significant digit go: 0.05 moved two places is 5,
    // not 005.
    QTest::newRow("zeros before the first digit that counts dropped") << u"0.05e2"_s << u"5"_s;
    QTest::newRow("zero with a huge exponent") << u"0E+99999"_s << u"0"_s;
    // The limit is 64 characters, a minus sign counted: 5e63 writes 5 and 63 zeros, and -5e62 a
    // minus, 5 and 62 zeros.
    QTest::newRow("written out to 64 characters") << u"5e63"_s << u"5"_s + QString(63, u'0');
    QTest::newRow("negative, written out to 64 characters") << u"-5e62"_s << u"-5"_s + QString(62, u'0');
    QTest::newRow("written out to 65 characters") << u"5e64"_s << u"none"_s;
    QTest::newRow("negative, written out to 65 characters") << u"-5e63"_s << u"none"_s;
    QTest::newRow("written out far too long") << u"5e277"_s << u"none"_s;
    // Values that a double would read as zero or as too large are refused, while an exact zero
    // with any exponent gives 0.
    QTest::newRow("so small it reads as 0") << u"1E-400"_s << u"none"_s;
    QTest::newRow("beyond a double") << u"1E+400"_s << u"none"_s;
    // The minus signs of Japanese text, where a sign stands.
    QTest::newRow("minus sign") << u"\u22122.5"_s << u"-2.5"_s;
    QTest::newRow("full-width hyphen-minus") << u"\uFF0D7"_s << u"-7"_s;
    QTest::newRow("hyphen") << u"\u20103"_s << u"-3"_s;
    QTest::newRow("non-breaking hyphen") << u"\u20113"_s << u"-3"_s;
    QTest::newRow("figure dash") << u"\u20123"_s << u"-3"_s;
    QTest::newRow("en dash") << u"\u20133"_s << u"-3"_s;
    QTest::newRow("em dash") << u"\u20143"_s << u"-3"_s;
    QTest::newRow("horizontal bar") << u"\u20153"_s << u"-3"_s;
    QTest::newRow("minus sign of the exponent") << u"1.5e\u22123"_s << u"0.0015"_s;
    QTest::newRow("both signs") << u"\u22121.5E\u22122"_s << u"-0.015"_s;
    QTest::newRow("minus sign with group commas") << u"\u22121,234"_s << u"-1234"_s;
    // A dash counts only as the leading sign of the number or of its exponent; anywhere else the
    // paste is refused.
    QTest::newRow("a dash between numbers") << u"1\u20132"_s << u"none"_s;
    QTest::newRow("a dash after the number") << u"12\u2212"_s << u"none"_s;
    QTest::newRow("two minus signs") << u"\u2212\u22125"_s << u"none"_s;
    // The long vowel mark is not among the characters taken as a minus.
    QTest::newRow("the long vowel mark is no sign") << u"\u30FC5"_s << u"none"_s;
    QTest::newRow("comma not between groups") << u"1,2"_s << u"none"_s;
    QTest::newRow("group of four") << u"1,2345"_s << u"none"_s;
    QTest::newRow("leading comma") << u",123"_s << u"none"_s;
    QTest::newRow("comma in the fraction") << u"1.234,5"_s << u"none"_s;
    QTest::newRow("two numbers") << u"12 34"_s << u"none"_s;
    QTest::newRow("a word") << u"abc"_s << u"none"_s;
    QTest::newRow("a number and a word") << u"12abc"_s << u"none"_s;
    QTest::newRow("a lone point") << u"."_s << u"none"_s;
    QTest::newRow("empty") << u""_s << u"none"_s;
    QTest::newRow("blanks only") << u"  \n"_s << u"none"_s;
    // The 64-character limit applies to the number itself; blanks and line ends around it do not
    // count.
    QTest::newRow("64 characters") << QString(64, u'9') << QString(64, u'9');
    QTest::newRow("65 characters") << QString(65, u'9') << u"none"_s;
    QTest::newRow("64 characters between blanks and line ends")
        << u" \r\n"_s + QString(64, u'9') + u"\r\n\t "_s << QString(64, u'9');
}

void MainWindowLogicTest::pastedNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, number);
    // Qualified because the test slot of the same name hides the free function inside the class.
    const std::optional<std::string> got = poteden::pastedNumber(text.toStdString());
    // A refused paste comes back empty and is turned into "none" to match the data column.
    QCOMPARE(got ? QString::fromStdString(*got) : u"none"_s, number);
}

// No application object is created, so everything tested here must run without one.
QTEST_APPLESS_MAIN(MainWindowLogicTest)
#include "main_window_logic_test.moc"
