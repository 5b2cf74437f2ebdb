// Reading the head of a file without blocking, as the viewer reads it from this
// computer: what is read, and which files are refused.
#include "platform/local_file_system.h"
#include "platform/regular_file.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace poteden;

class RegularFileTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void refusals_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("device") << "device";
        QTest::newRow("FIFO without a writer") << "fifo";
    }

    // Each refused at once: a FIFO opened for reading would wait for a writer forever.
    void refusals()
    {
        QFETCH(QString, what);
        std::string path = dir_.filePath(what).toStdString();
        if (what == "folder")
            path = dir_.path().toStdString();
        else if (what == "device")
            path = "/dev/zero";
        else if (what == "fifo")
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!ReadFileHead(files_, path, 100));
        QVERIFY(!RegularFile::open(path.c_str()));
        QVERIFY2(clock.elapsed() < 5000, "the refusal waited");
    }

    void heads_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("most");
        QTest::newRow("empty file: nothing read, no failure") << QByteArray() << 100;
        QTest::newRow("shorter than asked: all of it") << QByteArray("head") << 100;
        QTest::newRow("longer than asked: the first bytes") << QByteArray("head and more") << 4;
    }

    void heads()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, most);
        const std::optional<FileHead> head = ReadFileHead(files_, write("file.txt", content), most);
        QVERIFY(head);
        QCOMPARE(QByteArray::fromStdString(head->bytes), content.left(most));
        QCOMPARE(head->size, std::uint64_t(content.size()));
    }

    // The length comes from the file system as a 64-bit size: a sparse file of 5 GB
    // (more than 32 bits can count) gives the bytes asked for and its whole size.
    void fileBeyondFourGigabytes()
    {
        const std::string path = write("huge.log", "head");
        const std::uint64_t size = 5ULL * 1024 * 1024 * 1024;
        QVERIFY(::truncate(path.c_str(), static_cast<off_t>(size)) == 0);
        const std::optional<FileHead> head = ReadFileHead(files_, path, 57000);
        QVERIFY(head);
        QCOMPARE(head->bytes.size(), std::size_t(57000));
        QCOMPARE(head->bytes.substr(0, 4), std::string("head"));
        QCOMPARE(head->size, size);
    }

private:
    std::string write(const QString& name, const QByteArray& content)
    {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName().toStdString();
    }

    QTemporaryDir dir_;
    LocalFileSystem files_;
};

QTEST_GUILESS_MAIN(RegularFileTest)
#include "regular_file_test.moc"
