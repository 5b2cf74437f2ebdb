// The head of a file as the viewer shows it: which of the bytes read, and whether cut.
#include "viewer/text_head.h"

#include <QTest>

using namespace poteden;

namespace {

// `size` bytes cycling through the printable letters, with `last` as the final byte.
QByteArray bytesEndingIn(qsizetype size, char last)
{
    QByteArray bytes(size, 'a');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    if (size > 0)
        bytes[size - 1] = last;
    return bytes;
}

}  // namespace

class TextHeadTest : public QObject {
    Q_OBJECT

private slots:
    void byteRule_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<bool>("cutByLimit");

        const QByteArray ten = bytesEndingIn(10, 'z');
        const QByteArray tenMark = bytesEndingIn(10, '\x1A');
        QTest::newRow("10 bytes, last not 1A: all 10") << ten << ten << false;
        QTest::newRow("10 bytes, last 1A: first 9") << tenMark << tenMark.left(9) << false;

        const QByteArray exact = bytesEndingIn(57000, 'z');
        const QByteArray exactMark = bytesEndingIn(57000, '\x1A');
        QTest::newRow("exactly 57000: all") << exact << exact << false;
        QTest::newRow("exactly 57000, byte 57000 is 1A: 56999") << exactMark << exactMark.left(56999) << false;

        QByteArray longer = bytesEndingIn(60000, 'z');
        QTest::newRow("60000: first 57000") << longer << longer.left(57000) << true;
        longer[56999] = '\x1A';
        QTest::newRow("60000, byte 57000 is 1A: first 56999") << longer << longer.left(56999) << true;
        longer[56999] = 'q';
        longer[59999] = '\x1A';
        QTest::newRow("60000, 1A beyond the limit is not looked at") << longer << longer.left(57000) << true;

        const QByteArray inside = QByteArray("ab\x1A" "cd", 5);
        QTest::newRow("1A before the last byte shows as it is") << inside << inside << false;
        QTest::newRow("the mark alone: no bytes, no failure") << QByteArray("\x1A") << QByteArray() << false;
    }

    void byteRule()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, shown);
        QFETCH(bool, cutByLimit);
        const std::optional<TextHead> head = TextHeadOf(content.toStdString(), content.size());
        QVERIFY(head);
        QCOMPARE(QByteArray::fromStdString(head->bytes), shown);
        QCOMPARE(head->cutByLimit, cutByLimit);
    }

    // Only what was read counts: a file that shrank while it was read has no mark
    // at the end of what came, and an empty file shows nothing at all.
    void shortReads()
    {
        QVERIFY(!TextHeadOf({}, 0));
        QVERIFY(!TextHeadOf({}, 10));
        const std::optional<TextHead> shrunk = TextHeadOf("abc\x1A", 10);
        QVERIFY(shrunk);
        QCOMPARE(shrunk->bytes, std::string("abc\x1A"));
        QVERIFY(!shrunk->cutByLimit);
    }

    // The length is the file system's 64-bit size: a file of 5 GB (more than 32 bits
    // can count) shows its first 57000 bytes, cut by the limit.
    void fileBeyondFourGigabytes()
    {
        const std::optional<TextHead> head = TextHeadOf(std::string(MaxTextBytes, 'a'), 5LL * 1024 * 1024 * 1024);
        QVERIFY(head);
        QCOMPARE(head->bytes.size(), MaxTextBytes);
        QVERIFY(head->cutByLimit);
    }
};

QTEST_APPLESS_MAIN(TextHeadTest)
#include "text_head_test.moc"
