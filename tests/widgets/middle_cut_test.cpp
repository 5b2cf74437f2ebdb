// The rule by which a long number or formula loses its middle, as a table of texts,
// widths in characters and what stays.
#include "widgets/middle_cut.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each row rebuilds the shown text from the head and tail counts that middleCut returns.
class MiddleCutTest : public QObject {
    Q_OBJECT

private slots:
    void keeps_data();
    void keeps();
};

void MiddleCutTest::keeps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("shown");
    // The string is 61 characters: "-0.", 56 zeros and "25"; at room 13 it shows 6 characters, the
    // mark, then 6 more.
    const QString tiny = u"-0."_s + QString(56, u'0') + u"25"_s;
    QTest::newRow("fits whole") << u"-12345"_s << 6 << u"-12345"_s;
    // The 21 characters at room 12 split into a 6-character head, the mark and a 5-character tail.
    QTest::newRow("sign, start and end of a whole number")
        << u"-12345678901234567890"_s << 12 << u"-12345…67890"_s;
    QTest::newRow("a small number keeps its sign and point") << tiny << 13 << u"-0.000…000025"_s;
    QTest::newRow("a positive one too") << tiny.mid(1) << 12 << u"0.0000…00025"_s;
    QTest::newRow("the point near the start stays")
        << u"1234567.00000000000000001"_s << 13 << u"1234567.…0001"_s;
    QTest::newRow("a point far from the start gives way")
        << u"12345678901234567890.5"_s << 11 << u"12345…890.5"_s;
    QTest::newRow("the whole exponent and the digit before it")
        << u"-2.51234567890123E-300"_s << 12 << u"-2.51…3E-300"_s;
    QTest::newRow("an exponent before the formula's end")
        << u"12345678×4.18666666666667E-06="_s << 12 << u"12345…7E-06="_s;
    QTest::newRow("a formula keeps its first operand's sign and its end")
        << u"-12345678901234567890×2="_s << 16 << u"-1234567…7890×2="_s;
    QTest::newRow("a chain's parenthesis") << u"(123456789012+3)×456789="_s << 14 << u"(123456…56789="_s;
    QTest::newRow("a typed leading point") << u".000000000000000000000001"_s << 9 << u".000…0001"_s;
    // These full-width digits are one UTF-32 unit each, so room 6 keeps 3, the mark and 2.
    QTest::newRow("digits other than ASCII count one each") << u"１２３４５６７８９"_s << 6 << u"１２３…８９"_s;
    QTest::newRow("too narrow for the end") << u"-123456"_s << 3 << u"-1…"_s;
    QTest::newRow("room for the mark alone") << u"-123456"_s << 1 << u"…"_s;
    QTest::newRow("no room") << u"-123456"_s << 0 << u""_s;
}

void MiddleCutTest::keeps()
{
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(QString, shown);
    // UTF-32 gives one unit per character, so room and the head and tail counts are all in
    // characters.
    const std::u32string chars = text.toStdU32String();
    const poteden::MiddleCut kept = poteden::middleCut(chars, static_cast<std::size_t>(room));
    // With room 0 no mark is added, so the empty expected text needs head and tail both 0; with
    // room 1 only the mark remains.
    const QString got = kept.cut ? QString::fromStdU32String(chars.substr(0, kept.head)) +
                                       (room > 0 ? u"…"_s : QString()) +
                                       QString::fromStdU32String(chars.substr(chars.size() - kept.tail))
                                 : text;
    QCOMPARE(got, shown);
    // text.size() counts UTF-16 units, which match the character count for every row here.
    QCOMPARE(kept.cut, text.size() > room);
}

QTEST_APPLESS_MAIN(MiddleCutTest)
#include "middle_cut_test.moc"
