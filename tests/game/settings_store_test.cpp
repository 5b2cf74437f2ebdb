// The game's entries in the real settings file, under the test's own configuration
// folder ($XDG_CONFIG_HOME): what a second process reads, corrupt and unreadable
// files, and writes that fail.
#include "game/ranking.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace poteden;

namespace {

QString configFolder() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }
QString storeFolder() { return configFolder() + QStringLiteral("/POTEDEN"); }
QString storeFile() { return storeFolder() + QStringLiteral("/POTEDEN.ini"); }

void removeAll(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QString read(SettingsStore& store, const char* key)
{
    const auto text = store.read(key);
    return text ? QString::fromStdString(*text) : QStringLiteral("<failed>");
}

// The six entries as a second process reads them.
QStringList readInAnotherProcess()
{
    QProcess reader;
    reader.start(QStringLiteral(POTEDEN_STORE_READER), {});
    if (!reader.waitForFinished(30000))
        return {QStringLiteral("<reader did not finish>")};
    return QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// A file that cannot be opened for writing, though it reads: read-only for a user,
// immutable for root, whom permissions do not stop.
bool setUnwritable(const QString& path, bool unwritable)
{
    if (geteuid() != 0) {
        const auto mode = QFile::ReadOwner | (unwritable ? QFile::Permissions() : QFile::WriteOwner);
        return QFile::setPermissions(path, mode);
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = unwritable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

}  // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!configFolder().isEmpty()); }

    void init()
    {
        QFile::setPermissions(configFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        removeAll(storeFolder());
    }

    void keptInTheUserConfigurationFolder()
    {
        SettingsStore store;
        QCOMPARE(store.fileName(), storeFile());
        QVERIFY(store.write("RankScore1", "12"));
        QVERIFY(fileBytes(storeFile()).contains("[PD_STORE]\nRankScore1=12\n"));
    }

    void missingEntriesReadEmpty()
    {
        SettingsStore store;
        QCOMPARE(read(store, "RankName2"), QString());
        QVERIFY(store.write("RankScore1", "1"));
        QCOMPARE(read(store, "RankName2"), QString());
    }

    void textsComeBackAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("negative score") << "-3";
        QTest::newRow("empty") << "";
        QTest::newRow("japanese") << QString::fromUtf8("ぽてこ");
        QTest::newRow("signs the file format uses") << QString::fromUtf8("@a, b;\"c\"=[d]\\e #f");
        QTest::newRow("blanks at the ends") << QString::fromUtf8("  名前　");
        QTest::newRow("longer than the name box") << QString::fromUtf8("あいうえおかきくけこさしすせそたちつてとなにぬねの");
    }
    void textsComeBackAsWritten()
    {
        QFETCH(QString, text);
        {
            SettingsStore store;
            QVERIFY(store.write("RankName1", text.toStdString()));
            QCOMPARE(read(store, "RankName1"), text);
        }
        QCOMPARE(readInAnotherProcess().value(3), QStringLiteral("RankName1=") + text);
    }

    void anotherProcessSeesEachSave()
    {
        Ranking table;
        SettingsStore store;
        table.LoadRanking(store);
        table.ShowRanking();
        table.LastScore = 7;
        table.PlayerName = "T";
        QVERIFY(table.InsertRanking(store).empty());
        QCOMPARE(readInAnotherProcess(), QString::fromUtf8("RankScore1=7 RankScore2=0 RankScore3=0 RankName1=T "
                                                           "RankName2=ぽてこ RankName3=ぽてこ")
                                             .split(u' '));
        table.LastScore = 3;
        table.PlayerName = "U";
        QVERIFY(table.InsertRanking(store).empty());
        QCOMPARE(readInAnotherProcess().value(1), QStringLiteral("RankScore2=3"));
    }

    // Files the store cannot make sense of read as failures, so the table keeps what it
    // had; and reading leaves them as they are.
    void corruptFileReadsAsFailure_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe garbage [[[ ==\n\x01\x02", 20);
        QTest::newRow("not UTF-8") << QByteArray("[PD_STORE]\nRankScore1=4\nRankName1=\x82\xDB\x82\xC4\n");
        QTest::newRow("unclosed section") << QByteArray("[PD_STORE\nRankScore1=4\n");
    }
    void corruptFileReadsAsFailure()
    {
        QFETCH(QByteArray, bytes);
        putFile(storeFile(), bytes);
        SettingsStore store;
        QCOMPARE(read(store, "RankScore1"), QStringLiteral("<failed>"));
        QCOMPARE(read(store, "RankName1"), QStringLiteral("<failed>"));

        Ranking table;
        table.RankScore = {9, 7, 2};
        table.RankName = {"x", "y", "z"};
        table.LoadRanking(store);
        QCOMPARE(table.RankScore, (std::array<std::int16_t, 3>{9, 7, 2}));
        QCOMPARE(table.RankName[0], std::string("x"));
        QCOMPARE(fileBytes(storeFile()), bytes);
        QCOMPARE(readInAnotherProcess().value(0), QStringLiteral("RankScore1?"));
    }

    // A folder where the file should be: it can be neither read nor written.
    void unreadableFile()
    {
        QDir().mkpath(storeFile());
        SettingsStore store;
        QCOMPARE(read(store, "RankScore1"), QStringLiteral("<failed>"));
        QVERIFY(!store.write("RankScore1", "5"));
        QVERIFY(QFileInfo(storeFile()).isDir());
    }

    // Qt keeps a failed write pending in its cache of the file, shared by every
    // QSettings of that file; the store takes it back, so neither the next read nor
    // the next write flushes it.
    void failedWriteIsNeverFlushedLater()
    {
        SettingsStore store;
        QVERIFY(store.write("RankScore1", "5"));
        if (!setUnwritable(storeFile(), true))
            QSKIP("this file system cannot make a file unwritable");
        auto writable = qScopeGuard([] { setUnwritable(storeFile(), false); });

        QVERIFY(!store.write("RankScore1", "99"));  // replacing an entry
        QVERIFY(!store.write("RankScore2", "98"));  // adding one
        QCOMPARE(read(store, "RankScore1"), QStringLiteral("5"));
        QCOMPARE(read(store, "RankScore2"), QString());

        QVERIFY(setUnwritable(storeFile(), false));
        QCOMPARE(read(store, "RankScore1"), QStringLiteral("5"));
        QVERIFY(store.write("RankName1", "x"));
        QCOMPARE(readInAnotherProcess().mid(0, 4),
                 (QStringList{"RankScore1=5", "RankScore2=", "RankScore3=", "RankName1=x"}));
    }

    // A configuration folder the store cannot be made in: the save reports it at the
    // first write and writes nothing.
    void unwritableConfigurationFolder()
    {
        if (geteuid() == 0) {
            // Permissions do not stop root; a file where the store's folder belongs does.
            putFile(storeFolder(), "not a folder");
        } else {
            QVERIFY(QFile::setPermissions(configFolder(), QFile::ReadOwner | QFile::ExeOwner));
        }
        Ranking table;
        SettingsStore store;
        table.LoadRanking(store);
        table.ShowRanking();
        table.LastScore = 3;
        table.PlayerName = "P";
        QCOMPARE(table.InsertRanking(store), (std::vector<Notice>{{kRankWriteError, ""}}));
        QCOMPARE(read(store, "RankScore1"), QString());
        QFile::setPermissions(configFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        removeAll(storeFolder());
        QVERIFY(store.write("RankName3", "later"));
        QCOMPARE(readInAnotherProcess().mid(0, 4),
                 (QStringList{"RankScore1=", "RankScore2=", "RankScore3=", "RankName1="}));
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
