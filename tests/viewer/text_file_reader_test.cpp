// The head of a file as the viewer reads it: how many bytes, and which files are refused.
#include "viewer/text_file_reader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace poteden;

namespace {

// `size` bytes cycling through the printable letters, with `last` as the final byte.
QByteArray bytesEndingIn(qsizetype size, char last)
{
    // Every byte is overwritten by the loop, so the 'a' fill only sets the length; for size 3 and
    // last 'z' the result is "abz".
    QByteArray bytes(size, 'a');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    // The guard lets size 0 give an empty array instead of writing at index -1.
    if (size > 0)
        bytes[size - 1] = last;
    return bytes;
}

}  // namespace

// All test functions share one temporary folder, so rows that write the same name replace the file
// an earlier row left there.
class TextFileReaderTest : public QObject {
    Q_OBJECT

private slots:
    // init runs before each test function, so a folder that could not be made fails the test
    // instead of letting every write call qFatal.
    void init() { QVERIFY(dir_.isValid()); }

    void byteRule_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<bool>("cutByLimit");

        const QByteArray ten = bytesEndingIn(10, 'z');
        const QByteArray tenMark = bytesEndingIn(10, '\x1A');
        QTest::newRow("10 bytes, last not 1A: all 10") << ten << ten << false;
        // The 1A byte is dropped only because it is the last byte read, leaving 9 of the 10.
        QTest::newRow("10 bytes, last 1A: first 9") << tenMark << tenMark.left(9) << false;

        const QByteArray exact = bytesEndingIn(57000, 'z');
        const QByteArray exactMark = bytesEndingIn(57000, '\x1A');
        QTest::newRow("exactly 57000: all") << exact << exact << false;
        // A file of exactly 57000 bytes is not cut by the limit, because no byte lies beyond it.
        QTest::newRow("exactly 57000, byte 57000 is 1A: 56999") << exactMark << exactMark.left(56999) << false;

        QByteArray longer = bytesEndingIn(60000, 'z');
        QTest::newRow("60000: first 57000") << longer << longer.left(57000) << true;
        // Index 56999 is the 57000th byte, the last one inside the limit; each earlier row keeps
        // the value `longer` had when that row was added.
        longer[56999] = '\x1A';
        QTest::newRow("60000, byte 57000 is 1A: first 56999") << longer << longer.left(56999) << true;
        longer[56999] = 'q';
        // Index 59999 lies past the 57000 bytes read, so the head stays whole at 57000.
        longer[59999] = '\x1A';
        QTest::newRow("60000, 1A beyond the limit is not looked at") << longer << longer.left(57000) << true;

        // The literal is split so that \x1A is not read together with "cd" as one longer hex
        // escape, and the length of 5 is given explicitly.
        const QByteArray inside = QByteArray("ab\x1A" "cd", 5);
        QTest::newRow("1A before the last byte shows as it is") << inside << inside << false;
        // A lone 1A still yields a head with no bytes, unlike an empty file, which is refused.
        QTest::newRow("the mark alone: no bytes, no failure") << QByteArray("\x1A") << QByteArray() << false;
    }

    void byteRule()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, shown);
        QFETCH(bool, cutByLimit);
        const std::optional<TextHead> head = ReadTextFile(write("file.txt", content));
        QVERIFY(head);
        QCOMPARE(QByteArray::fromStdString(head->bytes), shown);
        QCOMPARE(head->cutByLimit, cutByLimit);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("empty file") << "empty";
        QTest::newRow("missing file") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("device") << "device";
        QTest::newRow("FIFO without a writer") << "fifo";
    }

    // Each refused at once: a FIFO opened for reading would wait for a writer forever.
    void refusals()
    {
        QFETCH(QString, what);
        // The "missing" row keeps this path, which is never created.
        std::string path = dir_.filePath(what).toStdString();
        if (what == "empty")
            path = write("empty.txt", {});
        else if (what == "folder")
            path = dir_.path().toStdString();
        else if (what == "device")
            path = "/dev/zero";
        else if (what == "fifo")
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!ReadTextFile(path));
        // An empty file may open as a regular file, yet ReadTextFile still refuses it.
        QVERIFY(!RegularFile::open(path) || what == "empty");
        // A refusal that blocked, for example on opening the FIFO, would exceed this 5-second
        // bound.
        QVERIFY2(clock.elapsed() < 5000, "the refusal waited");
    }

    // The length comes from the file system as a 64-bit size: a sparse file of 5 GB
    // (more than 32 bits can count) gives its first 57000 bytes.
    void fileBeyondFourGigabytes()
    {
        const std::string path = write("huge.log", "head");
        // 5LL keeps the product in 64 bits, and truncate makes the file sparse, so no 5 GB are
        // written.
        QVERIFY(::truncate(path.c_str(), 5LL * 1024 * 1024 * 1024) == 0);
        const std::optional<TextHead> head = ReadTextFile(path);
        QVERIFY(head);
        QCOMPARE(head->bytes.size(), MaxTextBytes);
        QCOMPARE(head->bytes.substr(0, 4), std::string("head"));
        QVERIFY(head->cutByLimit);
    }

private:
    // WriteOnly truncates an existing file of the same name, and a short write ends the whole run
    // through qFatal.
    std::string write(const QString& name, const QByteArray& content)
    {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName().toStdString();
    }

    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(TextFileReaderTest)
#include "text_file_reader_test.moc"
