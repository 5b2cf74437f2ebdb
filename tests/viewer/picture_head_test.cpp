// What a picture file's head claims: a bitmap's declared size against the limit,
// which the message names, and an icon's directory against its file's size.
#include "viewer/picture_head.h"

#include <QTest>
#include <QtEndian>

using namespace poteden;

namespace {

// The first 26 bytes of a bitmap: file header, then an info header of `infoSize`
// bytes declaring `width` × `height` (16-bit fields in the 12-byte core header).
QByteArray bitmapHead(quint32 infoSize, qint32 width, qint32 height)
{
    // Twenty-six bytes reach just past the 40-byte header's height field at offsets 22 to 25; the
    // core header's fields end earlier, at offset 22.
    QByteArray head(26, '\0');
    head[0] = 'B';
    head[1] = 'M';
    // The info header starts right after the 14-byte file header with its own size, and that size
    // tells where the dimensions lie and how wide they are.
    qToLittleEndian(infoSize, head.data() + 14);
    // A 12-byte core header holds width and height as unsigned 16-bit values, so 65535 fits; every
    // other size gets signed 32-bit fields, where a negative height stays negative.
    if (infoSize == 12) {
        qToLittleEndian(quint16(width), head.data() + 18);
        qToLittleEndian(quint16(height), head.data() + 20);
    } else {
        qToLittleEndian(width, head.data() + 18);
        qToLittleEndian(height, head.data() + 22);
    }
    return head;
}

// Only the 6-byte directory header: reserved bytes, type 1 at offset 2, then the count. No entries
// follow, so the count is weighed against the file size given separately.
QByteArray iconHead(quint16 count)
{
    QByteArray head(6, '\0');
    head[2] = 1;
    qToLittleEndian(count, head.data() + 4);
    return head;
}

}  // namespace

class PictureHeadTest : public QObject {
    Q_OBJECT

private slots:
    void bitmaps_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("tooMuch");
        // 16250 × 16000 is 260,000,000 and still passes; 16001 rows make 260,016,250. The negative
        // height fails the same way, so its magnitude is what counts.
        QTest::newRow("260,000,000 pixels: the most that shows") << bitmapHead(40, 16250, 16000) << false;
        QTest::newRow("one row more") << bitmapHead(40, 16250, 16001) << true;
        QTest::newRow("stored top down, one row more") << bitmapHead(40, 16250, -16001) << true;
        QTest::newRow("16384 × 16384") << bitmapHead(124, 16384, 16384) << true;
        QTest::newRow("60000 × 60000") << bitmapHead(40, 60000, 60000) << true;
        QTest::newRow("core header, 65535 × 65535") << bitmapHead(12, 65535, 65535) << true;
        QTest::newRow("core header, 16000 × 16000") << bitmapHead(12, 16000, 16000) << false;
        // A header size other than the known ones is not judged, however large its fields read.
        QTest::newRow("an info header of no known size") << bitmapHead(20, 60000, 60000) << false;
        // At 25 bytes the height's last byte is missing, so no claim is made.
        QTest::newRow("cut before the sizes") << bitmapHead(40, 60000, 60000).left(25) << false;
    }
    void bitmaps()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, tooMuch);
        QCOMPARE(BitmapClaimsTooMuch(std::string_view(head.constData(), std::size_t(head.size()))), tooMuch);
    }

    void icons_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<bool>("tooMuch");
        // Each entry takes 16 bytes after the 6-byte header. So 38 bytes hold two entries, three
        // need 54, and 65535 need 1,048,566.
        QTest::newRow("two entries, nothing more") << 2 << 6 + 2 * 16 << false;
        QTest::newRow("three entries in the room of two") << 3 << 6 + 2 * 16 << true;
        QTest::newRow("65535 images in a small file") << 65535 << 1000 << true;
    }
    void icons()
    {
        QFETCH(int, count);
        QFETCH(int, fileSize);
        QFETCH(bool, tooMuch);
        const QByteArray head = iconHead(quint16(count));
        QCOMPARE(IconClaimsTooMuch(std::string_view(head.constData(), std::size_t(head.size())), quint64(fileSize)),
                 tooMuch);
    }
};

QTEST_MAIN(PictureHeadTest)
#include "picture_head_test.moc"
