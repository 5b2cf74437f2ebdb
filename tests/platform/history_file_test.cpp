// The calculation history in the real file, under the test's own data folder
// ($XDG_DATA_HOME): where it goes, lines it cannot read, what sits at its path
// instead of a file, and files it cannot go on with, which are set aside.
#include "history/calc_history.h"
#include "history/history_text.h"
#include "platform/history_file.h"
#include "tests/common/file_bytes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace poteden;
using namespace Qt::StringLiterals;

namespace {

QString historyFolder() { return qEnvironmentVariable("XDG_DATA_HOME") + u"/poteden"_s; }
QString historyFile() { return historyFolder() + u"/history.txt"_s; }

QString text(const std::vector<Notice>& notices) { return notices.empty() ? QString() : QString::fromStdString(notices[0].shownText()); }

qint64 sizeOf(const QString& path) { return QFileInfo(path).size(); }

// "history.txt.bad-20240506-070809": what a file set aside at that moment is called.
const QDateTime kSetAsideAt(QDate(2024, 5, 6), QTime(7, 8, 9));
QString setAsideName() { return historyFile() + u".bad-20240506-070809"_s; }

enum class Unusable { Fifo, Folder, LinkToNothing, LinkToDevice };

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

    // Lines of no entry (a hand edit, a stray write, an answer in another form than
    // the calculator's) cost only themselves and stay in the file as they were.
    void linesItCannotReadAreKept()
    {
        const QByteArray strange = "\xFF\xFE\x00 binary\nno tab here\n1+1=\tnot a number\n1+4=\t 5 \n"_ba;
        putFile(historyFile(), "7\xC3\x97" "6=\t42\n"_ba + strange + "1+1=\t2\n"_ba);
        HistoryFile file;
        CalcHistory history(file);
        QVERIFY(history.load().empty());
        QCOMPARE(history.entries().size(), std::size_t(2));
        QCOMPARE(history.entries().back(), (HistoryEntry{"1+1=", "2"}));

        QVERIFY(history.add({"2×2=", "4"}).empty());
        QCOMPARE(fileBytes(historyFile()), "7\xC3\x97" "6=\t42\n"_ba + strange + "1+1=\t2\n2\xC3\x97" "2=\t4\n"_ba);
    }

    // Whatever sits at the path instead of a file is neither waited on nor read, and
    // never replaced: the history says once where and why, keeps the session's
    // entries, and promises no save.
    void unusableFileIsLeftAlone_data()
    {
        QTest::addColumn<Unusable>("kind");
        QTest::addColumn<QString>("problem");
        QTest::newRow("FIFO") << Unusable::Fifo << u"ファイルではなく名前付きパイプ（FIFO）です"_s;
        QTest::newRow("folder") << Unusable::Folder << u"ファイルではなくフォルダーです"_s;
        QTest::newRow("link that leads nowhere") << Unusable::LinkToNothing << u"リンクの先にファイルがありません"_s;
        QTest::newRow("link to a device") << Unusable::LinkToDevice << u"ファイルではなくデバイスです"_s;
    }
    void unusableFileIsLeftAlone()
    {
        QFETCH(Unusable, kind);
        QFETCH(QString, problem);
        const QByteArray path = QFile::encodeName(historyFile());
        switch (kind) {
        case Unusable::Fifo: QCOMPARE(::mkfifo(path.constData(), 0600), 0); break;
        case Unusable::Folder: QVERIFY(QDir().mkpath(historyFile())); break;
        case Unusable::LinkToNothing: QCOMPARE(::symlink("gone/history.txt", path.constData()), 0); break;
        case Unusable::LinkToDevice: QCOMPARE(::symlink("/dev/null", path.constData()), 0); break;
        }
        struct stat before {};
        QCOMPARE(::lstat(path.constData(), &before), 0);

        HistoryFile file;
        CalcHistory history(file);
        const std::vector<Notice> told = history.add({"7×6=", "42"});
        QCOMPARE(told.size(), std::size_t(1));
        QVERIFY(text(told).startsWith(u"計算履歴のファイルを使えないため、計算履歴を保存できません。"_s));
        QVERIFY(text(told).endsWith(u'\n' + historyFile() + u": "_s + problem));
        QVERIFY(!text(told).contains(u"もう一度保存します"_s));
        QVERIFY(history.add({"1+1=", "2"}).empty());
        QCOMPARE(history.entries().size(), std::size_t(2));
        QCOMPARE(history.clear().size(), std::size_t(1));

        struct stat after {};
        QCOMPARE(::lstat(path.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(QDir(historyFolder()).entryList({u"history.txt.*"_s}, QDir::AllEntries | QDir::System), QStringList());
    }

    // A 50 MB file, mostly nothing, with calculations at its end: they are listed, the
    // file goes aside whole under a name that nothing had, and the history goes on in
    // a new file. Told once, with both places and why.
    void oversizedFileIsSetAside()
    {
        const QByteArray path = QFile::encodeName(historyFile());
        putFile(historyFile(), "1+1=\t2\n");
        QCOMPARE(::truncate(path.constData(), 50 << 20), 0);
        {
            QFile file(historyFile());
            QVERIFY(file.open(QIODevice::Append));
            file.write("\n" + QByteArray::fromStdString(poteden::savedLine({"2+0=", "2"}) + "\n3+0=\t3\n"));
        }
        const qint64 size = sizeOf(historyFile());
        putFile(setAsideName(), "set aside before\n");

        HistoryFile file(historyFile(), [] { return kSetAsideAt; });
        CalcHistory history(file);
        const std::vector<Notice> told = history.load();
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(text(told), u"計算履歴のファイルを使い続けられないため、別の名前にして残し、新しいファイルを始めました。\n"
                             u"理由: 大きすぎます（%1 バイト。上限は 1,048,576 バイト）\n"
                             u"残したファイル: %2-2\n新しいファイル: %3"_s
                                 .arg(QLocale(QLocale::Japanese).toString(size), setAsideName(), historyFile()));
        QCOMPARE(history.entries().size(), std::size_t(2));
        QCOMPARE(history.entries().back(), (HistoryEntry{"3+0=", "3"}));

        QCOMPARE(sizeOf(setAsideName() + u"-2"_s), size);
        QCOMPARE(fileBytes(setAsideName()), "set aside before\n"_ba);
        QCOMPARE(fileBytes(historyFile()), "2+0=\t2\n3+0=\t3\n"_ba);
        QVERIFY(history.add({"4+0=", "4"}).empty());
        QCOMPARE(fileBytes(historyFile()), "2+0=\t2\n3+0=\t3\n4+0=\t4\n"_ba);
    }

    // A file at the size cap, all but two of its lines unreadable: the next save
    // cannot add to it, so it goes aside whole and the entries go on in a new file.
    void fileFullOfUnreadableLinesIsSetAside()
    {
        QByteArray full = "1+0=\t1\n"_ba;
        while (full.size() + 1000 <= UserFile::kMaxBytes - 8)
            full += QByteArray(999, '\x01') + '\n';
        full += "2+0=\t2\n";
        full += QByteArray(UserFile::kMaxBytes - full.size() - 1, '?') + '\n';
        QCOMPARE(full.size(), UserFile::kMaxBytes);
        putFile(historyFile(), full);

        HistoryFile file(historyFile(), [] { return kSetAsideAt; });
        CalcHistory history(file);
        const std::vector<Notice> told = history.add({"7×6=", "42"});
        QCOMPARE(told.size(), std::size_t(1));
        QVERIFY(text(told).contains(u"\n残したファイル: "_s + setAsideName() + u'\n'));
        QVERIFY(!text(told).contains(u"もう一度保存します"_s));
        QCOMPARE(fileBytes(setAsideName()), full);
        QCOMPARE(fileBytes(historyFile()), "1+0=\t1\n2+0=\t2\n7\xC3\x97" "6=\t42\n"_ba);
        QVERIFY(history.add({"1+1=", "2"}).empty());
        QVERIFY(fileBytes(historyFile()).endsWith("1+1=\t2\n"));
    }
};

QTEST_GUILESS_MAIN(HistoryFileTest)
#include "history_file_test.moc"
