// Text from a file's head: UTF-8 when the bytes are strictly UTF-8, code page 932
// otherwise, a character cut by the read limit left out, never a failure.
#include "platform/text_decoding.h"
#include "viewer/text_encoding.h"

#include <QTest>

using namespace poteden;

namespace {

// What the viewer shows for `bytes`: the encoding chosen, then the decoded text.
QString shown(const QByteArray& bytes, bool cutByLimit, TextEncoding* chosen = nullptr)
{
    // The view spans the whole array, including any NUL bytes inside it.
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const TextReading reading = ChooseTextEncoding(view, cutByLimit);
    if (chosen)
        *chosen = reading.encoding;
    // reading.length can stop short of the bytes: with cutByLimit set, a trailing character that
    // the read limit cut is left out before decoding.
    const std::string_view kept = view.substr(0, reading.length);
    return reading.encoding == TextEncoding::Utf8 ? decodeUtf8(kept) : decodeCodePage932(kept);
}

const QByteArray kNihongoSjis("\x93\xFA\x96\x7B\x8C\xEA");  // 日本語 in code page 932
const QByteArray kNihongoUtf8("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");

}  // namespace

// Lets TextEncoding serve as a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(poteden::TextEncoding)

class TextEncodingTest : public QObject {
    Q_OBJECT

private slots:
    void samples_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cutByLimit");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QString>("text");

        const auto utf8 = TextEncoding::Utf8;
        const auto sjis = TextEncoding::CodePage932;
        const QString nihongo = QString::fromUtf8("日本語");

        QTest::newRow("ASCII with line ends and a tab") << QByteArray("a\tb\r\nc\n") << false << utf8 << "a\tb\r\nc\n";
        QTest::newRow("UTF-8 Japanese") << kNihongoUtf8 << false << utf8 << nihongo;
        QTest::newRow("code page 932 Japanese") << kNihongoSjis << false << sjis << nihongo;
        QTest::newRow("code page 932 extras ① and ～")
            << QByteArray("\x87\x40\x81\x60") << false << sjis << QString::fromUtf8("①～");
        QTest::newRow("half-width katakana") << QByteArray("\xB1\xB2") << false << sjis << QString::fromUtf8("ｱｲ");

        // The trailing 0x8C is a lone lead byte. With cutByLimit it is dropped, while the same
        // bytes without the limit show it as U+FFFD.
        QTest::newRow("double-byte character cut by the limit is dropped")
            << kNihongoSjis + '\x8C' << true << sjis << nihongo;
        // 0x81 can open a double-byte character, but here it ends the one that 0x83 began. So the
        // cut check has to pair bytes from the start rather than judge the last byte alone.
        QTest::newRow("a trail byte that looks like a lead is kept")
            << QByteArray("\x83\x81") << true << sjis << QString::fromUtf8("メ");
        QTest::newRow("a file ending in half a character shows it as invalid")
            << kNihongoSjis + '\x8C' << false << sjis << nihongo + QChar(0xFFFD);

        QTest::newRow("UTF-8 sequence cut by the limit is dropped")
            << kNihongoUtf8 + "\xE8\xAA" << true << utf8 << nihongo;
        // Strict UTF-8 rejects these bytes, so the choice falls back to code page 932.
        QTest::newRow("overlong form is no UTF-8") << QByteArray("\xC0\xAF") << false << sjis << QString();
        QTest::newRow("surrogate is no UTF-8") << QByteArray("\xED\xA0\x80") << false << sjis << QString();

        // 0x1A does not end the text in either encoding.
        QTest::newRow("1A inside shows as it is") << QByteArray("a\x1A" "b") << false << utf8 << "a\x1A" "b";
        QTest::newRow("1A inside code page 932 text shows as it is")
            << kNihongoSjis + "\x1A" "x" << false << sjis << nihongo + QChar(0x1A) + 'x';
    }

    void samples()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cutByLimit);
        QFETCH(TextEncoding, encoding);
        QFETCH(QString, text);
        TextEncoding chosen{};
        const QString result = shown(bytes, cutByLimit, &chosen);
        QCOMPARE(chosen, encoding);
        // Rows with an empty expected text check only the chosen encoding, not the decoded result.
        if (!text.isEmpty())
            QCOMPARE(result, text);
    }

    // Code page 932 shares bytes 00-7F with ASCII: each one, control codes
    // included, comes through as its own character, also right after a
    // double-byte character.
    void codePage932KeepsEveryAsciiByte()
    {
        const QString nichi = QString::fromUtf8("日");
        // Each of the 128 bytes sits between two double-byte characters. A decoder that swallowed
        // the byte after a trail byte would fail here.
        for (int byte = 0; byte < 0x80; ++byte) {
            const QByteArray bytes = QByteArray("\x93\xFA") + char(byte) + "\x93\xFA";
            QCOMPARE(decodeCodePage932(std::string_view(bytes.constData(), std::size_t(bytes.size()))),
                     nichi + QChar(byte) + nichi);
        }
        const QByteArray swapped("\x93\xFA\x1C\x7F");
        // Through shown, the leading 0x93 is no valid UTF-8 start, so code page 932 is chosen, and
        // 0x1C and 0x7F still come through unchanged.
        QCOMPARE(shown(swapped, false), QString::fromUtf8("日") + QChar(0x1C) + QChar(0x7F));
    }

    // Bytes that are neither UTF-8 nor code page 932 still give text, one
    // replacement character or more where they fail, and the readable rest intact.
    void invalidBytesAreReplaced_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("bytes no code page uses") << QByteArray("ok\xFD\xFE\xFFok");
        QTest::newRow("lead byte with a bad trail") << QByteArray("ok\x81\x20ok");
        // The length is given because the bytes hold NULs: four bytes, two length bytes, JFIF, a
        // NUL and ok make 13.
        QTest::newRow("the head of a JPEG file") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00ok", 13);
    }

    void invalidBytesAreReplaced()
    {
        QFETCH(QByteArray, bytes);
        const QString text = shown(bytes, false);
        // At least one replacement appears and 0x1A never marks a failed byte. The ending ok shows
        // that decoding picks up again after the failure.
        QVERIFY(text.contains(QChar(QChar::ReplacementCharacter)));
        QVERIFY(!text.contains(QChar(0x1A)));
        QVERIFY(text.endsWith(QStringLiteral("ok")));
    }

    // The scan itself: where valid UTF-8 ends, and whether the rest is a cut sequence.
    void utf8Scan_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("validLength");
        QTest::addColumn<bool>("restIsCut");
        QTest::newRow("all valid") << QByteArray("a\xC3\xA9") << 3 << false;
        // A lead byte that the bytes end before completing counts as a cut; validLength stops
        // before it, at 1.
        QTest::newRow("cut after the lead") << QByteArray("a\xE3") << 1 << true;
        QTest::newRow("cut after two of four") << QByteArray("a\xF0\x9F") << 1 << true;
        // 0x41 cannot continue a sequence, so the bytes are invalid rather than cut.
        QTest::newRow("wrong continuation is not a cut") << QByteArray("a\xE3\x41") << 1 << false;
        // F4 90 would encode past U+10FFFF, so the sequence is invalid although all four bytes are
        // present.
        QTest::newRow("past U+10FFFF") << QByteArray("a\xF4\x90\x80\x80") << 1 << false;
        // A continuation byte with no lead is invalid, not a cut.
        QTest::newRow("stray continuation") << QByteArray("a\x80") << 1 << false;
    }

    void utf8Scan()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, validLength);
        QFETCH(bool, restIsCut);
        // ScanUtf8 reports how many leading bytes are valid UTF-8 and whether the remainder is
        // only the start of a sequence that the end cut off.
        const Utf8Scan scan = ScanUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QCOMPARE(int(scan.validLength), validLength);
        QCOMPARE(scan.restIsCutSequence, restIsCut);
    }
};

QTEST_GUILESS_MAIN(TextEncodingTest)
#include "text_encoding_test.moc"
