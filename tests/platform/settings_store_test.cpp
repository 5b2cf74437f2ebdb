// The game's best three in the real settings file, under the test's own configuration
// folder ($XDG_CONFIG_HOME): trouble elsewhere in the file, hand-edited lines, texts
// that QSettings must read the same, files that are not files, saves that fail
// part-way, and two processes saving at once.
#include "game/ranking.h"
#include "platform/settings_store.h"
#include "tests/common/settings_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace poteden;
using namespace Qt::StringLiterals;

namespace {

QString configFolder() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }
QByteArray local(const QString& path) { return QFile::encodeName(path); }

const QByteArray kStored = kBestThree;
// kStored after 85 was saved under the name P.
const QByteArray kStoredWith85 = "[PD_STORE]\nRankName1=a\nRankName2=P\nRankName3=b\n"
                                 "RankScore1=90\nRankScore2=85\nRankScore3=80\n";

// `table` with the names a, b and c thirty letters long.
QByteArray longNamed(QByteArray table)
{
    for (const char name : {'a', 'b', 'c'})
        table.replace(QByteArray("=") + name + '\n', '=' + QByteArray(30, name) + '\n');
    return table;
}
const QString kLongPlayer(40, u'P');

void removeAll(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// "90 a|80 b|70 c": the table after a load into one that held 1/1/1 x/y/z.
QString loadedTable()
{
    SettingsStore store;
    Ranking table;
    table.RankScore = {1, 1, 1};
    table.RankName = {"x", "y", "z"};
    table.LoadRanking(store);
    QStringList places;
    for (int i = 0; i < Ranking::kPlaces; ++i)
        places << QString::number(table.RankScore[i]) + u' ' + QString::fromStdString(table.RankName[i]);
    return places.join(u'|');
}

// What the save key does: load, show, insert `score` under `name`; true when saved.
bool saveScore(int score, const QString& name)
{
    SettingsStore store;
    Ranking table;
    table.LoadRanking(store);
    table.ShowRanking();
    table.LastScore = static_cast<std::int16_t>(score);
    table.PlayerName = name.toStdString();
    return table.InsertRanking(store).empty();
}

std::optional<std::string> entry(const char* key) { return SettingsStore().read().read(key); }

QByteArray percent(const QString& text) { return text.toUtf8().toPercentEncoding(); }

QStringList runClient(const QStringList& arguments)
{
    QProcess client;
    client.start(QStringLiteral(STORE_CLIENT), arguments);
    if (!client.waitForFinished(30000) || client.exitCode() != 0)
        return {u"<client failed>"_s};
    return QString::fromUtf8(client.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Starts a client that saves `score` under `name`, and waits until it has loaded the table.
bool startSaver(QProcess& saver, int score, const QString& name)
{
    saver.start(QStringLiteral(STORE_CLIENT), {u"save"_s, QString::number(score), QString::fromLatin1(percent(name))});
    if (!saver.waitForStarted())
        return false;
    while (!saver.canReadLine()) {
        if (!saver.waitForReadyRead(10000))
            return false;
    }
    return saver.readLine().trimmed() == "ready";
}

QByteArray finishSaver(QProcess& saver)
{
    saver.write("go\n");
    saver.closeWriteChannel();
    if (!saver.waitForFinished(30000))
        return "<did not finish>";
    return saver.readAllStandardOutput().trimmed();
}

// Bytes this process has read from files so far.
qint64 bytesRead()
{
    QFile io(u"/proc/self/io"_s);
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

// A file that cannot be opened for writing, though it reads: read-only for a user,
// immutable for root, whom permissions do not stop.
bool setUnwritable(const QString& path, bool unwritable)
{
    if (geteuid() != 0) {
        const auto mode = QFile::ReadOwner | (unwritable ? QFile::Permissions() : QFile::WriteOwner);
        return QFile::setPermissions(path, mode);
    }
    const int fd = ::open(local(path).constData(), O_RDONLY);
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

enum class Unusable { Fifo, LinkToDevZero, Oversized, Folder, LinkToNothing };

}  // namespace

Q_DECLARE_METATYPE(Unusable)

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
        QCOMPARE(SettingsStore().fileName(), storeFile());
        QCOMPARE(loadedTable(), u"0 |0 |0 "_s);
        QVERIFY(saveScore(12, u"T"_s));
        QCOMPARE(fileBytes(storeFile()), QByteArray("[PD_STORE]\nRankScore1=12\nRankScore2=0\nRankScore3=0\n"
                                                    "RankName1=T\nRankName2=\xE3\x81\xBD\xE3\x81\xA6\xE3\x81\x93\n"
                                                    "RankName3=\xE3\x81\xBD\xE3\x81\xA6\xE3\x81\x93\n"));
        struct stat st {};
        QCOMPARE(::stat(local(storeFile()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);
    }

    // Whatever else the file holds, the table loads, and a save changes its six
    // values and not one other byte.
    void tableSurvivesTroubleElsewhere_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("stray byte in another section") << QByteArray("[Other]\nnote=caf\xE9\n\n") << QByteArray();
        QTest::newRow("stray byte in another key of the section") << QByteArray() << QByteArray("note=caf\xE9\n");
        QTest::newRow("broken line before the table") << QByteArray("[broken\n") << QByteArray();
        QTest::newRow("broken line in the section") << QByteArray() << QByteArray("[broken\nmemo=1\n");
        QTest::newRow("unclosed quote above the table") << QByteArray("[Other]\nmemo=\"open\n") << QByteArray();
        QTest::newRow("binary line with NUL") << QByteArray("[Other]\ng\0\x01\xFF=\x80\n", 15) << QByteArray();
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF") << QByteArray();
        QTest::newRow("no line end at the end") << QByteArray() << QByteArray("[Other]\nlast=1");
    }
    void tableSurvivesTroubleElsewhere()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        putFile(storeFile(), before + kStored + after);
        QCOMPARE(loadedTable(), u"90 a|80 b|70 c"_s);
        QVERIFY(saveScore(85, u"P"_s));
        QCOMPARE(fileBytes(storeFile()), before + kStoredWith85 + after);
        QCOMPARE(loadedTable(), u"90 a|85 P|80 b"_s);
    }

    // A header line with stray bytes is the header of its section all the same: the
    // table is read from it and a save writes there, adding no second section. A line
    // that spells another name, or holds anything but stray bytes, is no header of it.
    void damagedHeaderLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ours");
        QTest::newRow("stray byte before") << QByteArray("\xFF[PD_STORE]") << true;
        QTest::newRow("replacement character before") << QByteArray("\xEF\xBF\xBD[PD_STORE]") << true;
        QTest::newRow("control character before") << QByteArray("\x01[PD_STORE]") << true;
        QTest::newRow("NUL before") << QByteArray("\0[PD_STORE]", 11) << true;
        QTest::newRow("byte-order mark before") << QByteArray("\xEF\xBB\xBF[PD_STORE]") << true;
        QTest::newRow("stray byte inside") << QByteArray("[PD_\xFFSTORE]") << true;
        QTest::newRow("stray byte after") << QByteArray("[PD_STORE]\xFF") << true;
        QTest::newRow("a letter before") << QByteArray("x[PD_STORE]") << false;
        QTest::newRow("a comment") << QByteArray("; [PD_STORE]") << false;
        QTest::newRow("another name that starts alike") << QByteArray("[PD_STORE2]") << false;
        QTest::newRow("another section, damaged") << QByteArray("\xFF[PD_STORE_OLD]") << false;
        QTest::newRow("another name with a stray byte") << QByteArray("[PD_\xFFSTORE\xE3\x81\x82]") << false;
        QTest::newRow("an entry that holds the name") << QByteArray("\xFFmemo=[PD_STORE]") << false;
    }
    void damagedHeaderLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, ours);
        const QByteArray before = "[Other]\nRankScore1=5\n" + line + "\nRankScore1=9\nRankName1=n\n";
        putFile(storeFile(), before);
        QCOMPARE(loadedTable(), ours ? u"9 n|0 |0 "_s : u"0 |0 |0 "_s);
        QVERIFY(saveScore(95, u"P"_s));
        QCOMPARE(loadedTable(), ours ? u"95 P|9 n|0 ぽてこ"_s : u"95 P|0 ぽてこ|0 ぽてこ"_s);
        const QByteArray after = fileBytes(storeFile());
        QVERIFY(after.startsWith("[Other]\nRankScore1=5\n" + line + '\n'));
        QCOMPARE(after.count("\n[PD_STORE]\n"), ours ? 0 : 1);
    }

    // An entry that cannot be read costs only itself; the save writes the table's
    // value in its place.
    void badEntryCostsOnlyItself_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("Latin-1 byte in the name") << QByteArray("RankName2=caf\xE9");
        QTest::newRow("value QSettings keeps as a type") << QByteArray("RankName2=@Invalid()");
        QTest::newRow("escape that makes half a character") << QByteArray("RankName2=\\xd800");
    }
    void badEntryCostsOnlyItself()
    {
        QFETCH(QByteArray, line);
        putFile(storeFile(), QByteArray(kStored).replace("RankName2=b", line));
        QVERIFY(!entry("RankName2"));
        QCOMPARE(loadedTable(), u"90 a|80 y|70 c"_s);
        QVERIFY(saveScore(95, u"P"_s));
        QCOMPARE(loadedTable(), u"95 P|90 a|80 ぽてこ"_s);
    }

    // Lines edited by hand read as they stand; a name among them comes back exactly
    // when it is saved again, and QSettings reads it the same.
    void handEditedLinesRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        QTest::newRow("commas and blanks, unquoted") << QByteArray("RankName1=a,b , c") << u"a,b , c"_s;
        QTest::newRow("blanks around the value") << QByteArray("RankName1 =  spaced out  ") << u"spaced out"_s;
        QTest::newRow("quoted blanks") << QByteArray("RankName1=\"  quoted  \"") << u"  quoted  "_s;
        QTest::newRow("escapes of older versions") << QByteArray("RankName1=\\x307d\\x3066\\x3053") << u"ぽてこ"_s;
        QTest::newRow("doubled at sign") << QByteArray("RankName1=@@at") << u"@at"_s;
        QTest::newRow("comment after the value") << QByteArray("RankName1=x ; note") << u"x"_s;
        QTest::newRow("the later of two lines") << QByteArray("RankName1=old\nRankName1=new") << u"new"_s;
    }
    void handEditedLinesRoundTrip()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        putFile(storeFile(), QByteArray(kStored).replace("RankName1=a", line));
        QCOMPARE(entry("RankName1"), std::optional(name.toStdString()));
        QVERIFY(saveScore(95, u"P"_s));
        QCOMPARE(entry("RankName2"), std::optional(name.toStdString()));
        QCOMPARE(runClient({u"qt-read"_s}).value(4), u"RankName2="_s + QString::fromLatin1(percent(name)));
    }

    // A text saved here reads back the same, here and in QSettings; a text QSettings
    // saved reads the same here.
    void textsRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("negative score") << u"-3"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("japanese") << u"ぽてこ"_s;
        QTest::newRow("commas and blanks") << u"a,b , c"_s;
        QTest::newRow("signs the file format uses") << u"@a, b;\"c\"=[d]\\e #f"_s;
        QTest::newRow("blanks at the ends") << u"  名前　"_s;
        QTest::newRow("control characters") << u"tab\there\nnext\x01" u"a\x7f"_s;
        QTest::newRow("outside the basic plane") << u"\U0001F600 \U00020B9F"_s;
        QTest::newRow("looks like an escape") << u"\\x41 \\0"_s;
        QTest::newRow("longer than the name box") << u"あいうえおかきくけこさしすせそたちつてとなにぬねの"_s;
    }
    void textsRoundTrip()
    {
        QFETCH(QString, text);
        SettingsStore store;
        QVERIFY(store.update([&](const StoredEntries&) {
            return std::vector<StoreEntry>{{"RankName1", text.toStdString()}};
        }));
        QCOMPARE(entry("RankName1"), std::optional(text.toStdString()));
        QCOMPARE(runClient({u"qt-read"_s}).value(3), u"RankName1="_s + QString::fromLatin1(percent(text)));

        removeAll(storeFile());
        QCOMPARE(runClient({u"qt-write"_s, u"RankName1"_s, QString::fromLatin1(percent(text))}), QStringList());
        QCOMPARE(entry("RankName1"), std::optional(text.toStdString()));
    }

    // Two processes that loaded 30/20/10 save 50 and 40 at the same moment: both land.
    void twoSavesAtOnceBothLand()
    {
        putFile(storeFile(), "[PD_STORE]\nRankScore1=30\nRankScore2=20\nRankScore3=10\n"
                             "RankName1=x\nRankName2=y\nRankName3=z\n");
        QProcess first, second;
        QVERIFY(startSaver(first, 50, u"A"_s));
        QVERIFY(startSaver(second, 40, u"B"_s));
        first.write("go\n");
        second.write("go\n");
        QCOMPARE(finishSaver(first), QByteArray("saved"));
        QCOMPARE(finishSaver(second), QByteArray("saved"));
        QCOMPARE(loadedTable(), u"50 A|40 B|30 x"_s);
    }

    // A save that stops part-way, here at a file-size limit somewhere in the new
    // table, leaves the old file whole and no trace of the new one. The new name is
    // longer than the one it moves down, so the new file outgrows the old.
    void interruptedSaveKeepsTheOldTable_data()
    {
        QTest::addColumn<int>("bytesWritten");
        const QByteArray next = longNamed(kStoredWith85).replace("=P\n", "=" + kLongPlayer.toUtf8() + "\n");
        QTest::newRow("nothing written") << 0;
        QTest::newRow("the header") << int(next.indexOf("RankName1"));
        QTest::newRow("between the names and the scores") << int(next.indexOf("RankScore1"));
        QTest::newRow("as much as the old file held") << int(longNamed(kStored).size());
        QTest::newRow("all but the last byte") << int(next.size()) - 1;
    }
    void interruptedSaveKeepsTheOldTable()
    {
        QFETCH(int, bytesWritten);
        const QByteArray old = longNamed(kStored);
        putFile(storeFile(), old);
        QProcess saver;
        saver.setChildProcessModifier([bytesWritten] {
            const rlimit limit{rlim_t(bytesWritten), rlim_t(bytesWritten)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, SIG_IGN);
        });
        QVERIFY(startSaver(saver, 85, kLongPlayer));
        QCOMPARE(finishSaver(saver), QByteArray("refused"));
        QCOMPARE(fileBytes(storeFile()), old);
        QCOMPARE(QDir(storeFolder()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u".POTEDEN.ini.lock"_s, u"POTEDEN.ini"_s}));

        QVERIFY(saveScore(85, kLongPlayer));
        const QString a(30, u'a'), b(30, u'b');
        QCOMPARE(loadedTable(), u"90 "_s + a + u"|85 "_s + kLongPlayer + u"|80 "_s + b);
    }

    // A save killed in the middle of writing, here by the signal of a file-size limit,
    // leaves its temporary file; the next save takes it away.
    void killedSaveLeavesNothingForLong()
    {
        putFile(storeFile(), kStored);
        QProcess saver;
        saver.setChildProcessModifier([] {
            const rlimit size{10, 10};
            const rlimit core{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &size);
            ::setrlimit(RLIMIT_CORE, &core);
            ::signal(SIGXFSZ, SIG_DFL);
        });
        QVERIFY(startSaver(saver, 85, u"P"_s));
        QCOMPARE(finishSaver(saver), QByteArray());
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
        const QStringList left = QDir(storeFolder()).entryList({u"POTEDEN.ini.saving-*"_s}, QDir::Files);
        QCOMPARE(left.size(), 1);
        QCOMPARE(fileBytes(storeFile()), kStored);

        QVERIFY(saveScore(85, u"P"_s));
        QCOMPARE(QDir(storeFolder()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u".POTEDEN.ini.lock"_s, u"POTEDEN.ini"_s}));
        QCOMPARE(fileBytes(storeFile()), kStoredWith85);
    }

    // Whatever sits at the path instead of a file of ours is neither waited on nor read
    // past the size cap, and never replaced: the load fails and every save is refused.
    void unusableFileRefusesTheSave_data()
    {
        QTest::addColumn<Unusable>("kind");
        QTest::addColumn<QString>("problem");
        QTest::newRow("FIFO") << Unusable::Fifo << u"ファイルではなく名前付きパイプ（FIFO）です"_s;
        QTest::newRow("link to /dev/zero") << Unusable::LinkToDevZero << u"ファイルではなくデバイスです"_s;
        QTest::newRow("64 MiB file") << Unusable::Oversized
                                     << u"大きすぎます（67,108,864 バイト。上限は 1,048,576 バイト）"_s;
        QTest::newRow("folder") << Unusable::Folder << u"ファイルではなくフォルダーです"_s;
        QTest::newRow("link that leads nowhere") << Unusable::LinkToNothing << u"リンクの先にファイルがありません"_s;
    }
    void unusableFileRefusesTheSave()
    {
        QFETCH(Unusable, kind);
        QFETCH(QString, problem);
        QVERIFY(QDir().mkpath(storeFolder()));
        const QByteArray path = local(storeFile());
        switch (kind) {
        case Unusable::Fifo:
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
            break;
        case Unusable::LinkToDevZero:
            QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
            break;
        case Unusable::Oversized:
            putFile(storeFile(), kStored);
            QCOMPARE(::truncate(path.constData(), 64 << 20), 0);
            break;
        case Unusable::Folder:
            QVERIFY(QDir().mkpath(storeFile()));
            break;
        case Unusable::LinkToNothing:
            QCOMPARE(::symlink(local(storeFolder() + u"/gone/POTEDEN.ini"_s).constData(), path.constData()), 0);
            break;
        }
        struct stat before {};
        QCOMPARE(::lstat(path.constData(), &before), 0);

        const qint64 readBefore = bytesRead();
        QCOMPARE(loadedTable(), u"1 x|1 y|1 z"_s);
        const StoredEntries loaded = SettingsStore().read();
        QVERIFY(!loaded.readable);
        QCOMPARE(QString::fromStdString(loaded.problem), problem);
        bool changeCalled = false;
        const StoreSaved saved = SettingsStore().update([&](const StoredEntries&) {
            changeCalled = true;
            return std::vector<StoreEntry>{{"RankScore1", "5"}};
        });
        QVERIFY(!saved);
        QCOMPARE(QString::fromStdString(saved.problem), problem);
        QVERIFY(!changeCalled);
        QVERIFY(bytesRead() - readBefore < UserFile::kMaxBytes);

        struct stat after {};
        QCOMPARE(::lstat(path.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QVERIFY(!QFile::exists(u"/dev/zero.lock"_s));
    }

    // A file the user made read-only keeps its table.
    void unwritableFileKeepsItsTable()
    {
        putFile(storeFile(), kStored);
        if (!setUnwritable(storeFile(), true))
            QSKIP("this file system cannot make a file unwritable");
        auto writable = qScopeGuard([] { setUnwritable(storeFile(), false); });
        QVERIFY(!saveScore(85, u"P"_s));
        QCOMPARE(fileBytes(storeFile()), kStored);
        QCOMPARE(loadedTable(), u"90 a|80 b|70 c"_s);
    }

    // A configuration folder the store cannot be made in: the save is refused and
    // leaves nothing behind.
    void unwritableConfigurationFolder()
    {
        if (geteuid() == 0) {
            // Permissions do not stop root; a file where the store's folder belongs does.
            putFile(storeFolder(), "not a folder");
        } else {
            QVERIFY(QFile::setPermissions(configFolder(), QFile::ReadOwner | QFile::ExeOwner));
        }
        QVERIFY(!saveScore(3, u"P"_s));
        QFile::setPermissions(configFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(fileBytes(storeFolder()), geteuid() == 0 ? QByteArray("not a folder") : QByteArray("<unreadable>"));
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
