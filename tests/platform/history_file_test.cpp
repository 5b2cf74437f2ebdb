// The calculation history in the real file, under the test's own data folder
// ($XDG_DATA_HOME): where it goes, lines it cannot read, and what sits at its path
// instead of a file.
#include "history/calc_history.h"
#include "history/history_text.h"
#include "platform/history_file.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace poteden;
using namespace Qt::StringLiterals;

namespace {

QString historyFolder() { return qEnvironmentVariable("XDG_DATA_HOME") + u"/poteden"_s; }
QString historyFile() { return historyFolder() + u"/history.txt"_s; }

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

enum class Unusable { Fifo, Oversized, Folder };

}  // namespace

Q_DECLARE_METATYPE(Unusable)

class HistoryFileTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QDir(historyFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(historyFolder()));
    }

    void inTheUsersDataFolder()
    {
        QCOMPARE(userHistoryFileName(), historyFile());
        QCOMPARE(HistoryFile().place(), historyFile().toStdString());

        // A first save makes the folder.
        QDir(historyFolder()).removeRecursively();
        HistoryFile file;
        CalcHistory history(file);
        QVERIFY(history.add({"7×6=", "42"}).empty());
        QCOMPARE(fileBytes(historyFile()), "7\xC3\x97" "6=\t42\n"_ba);
    }

    // Lines of no entry (a hand edit, a stray write) cost only themselves and stay in
    // the file as they were.
    void linesItCannotReadAreKept()
    {
        const QByteArray strange = "\xFF\xFE\x00 binary\nno tab here\n1+1=\tnot a number\n"_ba;
        putFile(historyFile(), "7\xC3\x97" "6=\t42\n"_ba + strange + "1+1=\t2\n"_ba);
        HistoryFile file;
        CalcHistory history(file);
        QVERIFY(history.load().empty());
        QCOMPARE(history.entries().size(), std::size_t(2));
        QCOMPARE(history.entries().back(), (HistoryEntry{"1+1=", "2"}));

        QVERIFY(history.add({"2×2=", "4"}).empty());
        QCOMPARE(fileBytes(historyFile()), "7\xC3\x97" "6=\t42\n"_ba + strange + "1+1=\t2\n2\xC3\x97" "2=\t4\n"_ba);
    }

    // Whatever sits at the path instead of a file of ours is neither waited on nor
    // read, and never replaced: the history says so once and saves nothing.
    void unusableFileIsLeftAlone_data()
    {
        QTest::addColumn<Unusable>("kind");
        QTest::newRow("FIFO") << Unusable::Fifo;
        QTest::newRow("file over the size cap") << Unusable::Oversized;
        QTest::newRow("folder") << Unusable::Folder;
    }
    void unusableFileIsLeftAlone()
    {
        QFETCH(Unusable, kind);
        const QByteArray path = QFile::encodeName(historyFile());
        switch (kind) {
        case Unusable::Fifo:
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
            break;
        case Unusable::Oversized:
            putFile(historyFile(), "1+1=\t2\n");
            QCOMPARE(::truncate(path.constData(), 2 << 20), 0);
            break;
        case Unusable::Folder:
            QVERIFY(QDir().mkpath(historyFile()));
            break;
        }
        struct stat before {};
        QCOMPARE(::lstat(path.constData(), &before), 0);

        HistoryFile file;
        CalcHistory history(file);
        QCOMPARE(history.add({"7×6=", "42"}).size(), std::size_t(1));
        QVERIFY(history.add({"1+1=", "2"}).empty());
        QCOMPARE(history.clear().size(), std::size_t(1));

        struct stat after {};
        QCOMPARE(::lstat(path.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }
};

QTEST_GUILESS_MAIN(HistoryFileTest)
#include "history_file_test.moc"
