// The adapter for files a user keeps, on what the store tests do not reach: the size
// cap at its edge and the last part of a larger file, what sits at the path instead
// of a file and how that is told, a file kept elsewhere behind a link, the permissions
// of new and replaced files, changes that give up, leftovers of killed changes, and
// a file set aside.
#include "platform/user_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace poteden;
using namespace Qt::StringLiterals;
using State = UserFile::Contents::State;

namespace {

QByteArray local(const QString& path) { return QFile::encodeName(path); }

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(local(path).constData(), &st) == 0 ? st.st_mode : 0;
}

UserFile::Change append(const QByteArray& line)
{
    return [line](const UserFile::Contents& now) { return std::optional<UserFile::Replacement>(now.bytes + line); };
}

// A socket bound at `path`, as a program that listens there leaves it.
bool makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = local(path);
    if (fd < 0 || name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

enum class Thing { Fifo, Folder, LinkToNothing, LinkToDevice, Socket, Oversized };

}  // namespace

Q_DECLARE_METATYPE(Thing)
Q_DECLARE_METATYPE(State)

class UserFileTest : public QObject {
    Q_OBJECT

private slots:
    void sizeCap_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<State>("state");
        QTest::newRow("empty") << qint64(0) << State::Read;
        QTest::newRow("at the cap") << UserFile::kMaxBytes << State::Read;
        QTest::newRow("one byte over") << UserFile::kMaxBytes + 1 << State::TooLarge;
    }
    void sizeCap()
    {
        QFETCH(qint64, size);
        QFETCH(State, state);
        QTemporaryDir home;
        const QString path = home.filePath(u"kept.txt"_s);
        QVERIFY(writeFile(path, QByteArray(size, 'x')));
        UserFile file(path);
        const UserFile::Contents now = file.read();
        QCOMPARE(now.state, state);
        QCOMPARE(now.bytes.size(), state == State::Read ? size : 0);
        const UserFile::Outcome outcome = file.update(append(""));
        QCOMPARE(outcome.saved, state == State::Read);
        QCOMPARE(outcome.found, state);
        QCOMPARE(QFileInfo(path).size(), size);
    }

    // A larger file read for its last part: the newest bytes, and the size in the reason.
    void lastPartOfALargerFile()
    {
        QTemporaryDir home;
        const QString path = home.filePath(u"kept.txt"_s);
        const QByteArray bytes = QByteArray(10, 'a') + QByteArray(UserFile::kMaxBytes, 'b');
        QVERIFY(writeFile(path, bytes));
        const UserFile::Contents now = UserFile(path).read(UserFile::Large::Tail);
        QCOMPARE(now.state, State::TooLarge);
        QCOMPARE(now.bytes, QByteArray(UserFile::kMaxBytes, 'b'));
        QCOMPARE(now.problem, u"大きすぎます（1,048,586 バイト。上限は 1,048,576 バイト）"_s);
    }

    // Whatever sits at the path instead of a file is judged without waiting and told
    // in words; it is read as nothing, changed never, and stays as it was.
    void whatSitsThereIsTold_data()
    {
        QTest::addColumn<Thing>("thing");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("problem");
        QTest::newRow("FIFO") << Thing::Fifo << State::Unusable << u"ファイルではなく名前付きパイプ（FIFO）です"_s;
        QTest::newRow("folder") << Thing::Folder << State::Unusable << u"ファイルではなくフォルダーです"_s;
        QTest::newRow("link that leads nowhere") << Thing::LinkToNothing << State::Unusable
                                                 << u"リンクの先にファイルがありません"_s;
        QTest::newRow("link to a device") << Thing::LinkToDevice << State::Unusable << u"ファイルではなくデバイスです"_s;
        QTest::newRow("socket") << Thing::Socket << State::Unusable << u"ファイルではなくソケットです"_s;
        QTest::newRow("50 MB file") << Thing::Oversized << State::TooLarge
                                    << u"大きすぎます（52,428,800 バイト。上限は 1,048,576 バイト）"_s;
    }
    void whatSitsThereIsTold()
    {
        QFETCH(Thing, thing);
        QFETCH(State, state);
        QFETCH(QString, problem);
        QTemporaryDir home;
        const QString path = home.filePath(u"kept.txt"_s);
        const QByteArray name = local(path);
        switch (thing) {
        case Thing::Fifo: QCOMPARE(::mkfifo(name.constData(), 0600), 0); break;
        case Thing::Folder: QVERIFY(QDir().mkdir(path)); break;
        case Thing::LinkToNothing: QCOMPARE(::symlink("gone/kept.txt", name.constData()), 0); break;
        case Thing::LinkToDevice: QCOMPARE(::symlink("/dev/null", name.constData()), 0); break;
        case Thing::Socket: QVERIFY(makeSocket(path)); break;
        case Thing::Oversized:
            QVERIFY(writeFile(path, "x"));
            QCOMPARE(::truncate(name.constData(), 50 << 20), 0);
            break;
        }
        struct stat before {};
        QCOMPARE(::lstat(name.constData(), &before), 0);

        UserFile file(path);
        const UserFile::Contents now = file.read();
        QCOMPARE(now.state, state);
        QCOMPARE(now.problem, problem);
        QVERIFY(now.bytes.isEmpty());
        bool changeCalled = false;
        const UserFile::Outcome outcome = file.update([&](const UserFile::Contents&) {
            changeCalled = true;
            return std::optional<UserFile::Replacement>("new");
        });
        QVERIFY(!outcome.saved);
        QVERIFY(!changeCalled);
        QCOMPARE(outcome.found, state);
        QCOMPARE(outcome.problem, problem);

        struct stat after {};
        QCOMPARE(::lstat(name.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
    }

    // A change that would take the file over the cap is refused: the file would
    // otherwise be lost to the next read.
    void changeOverTheCapIsRefused()
    {
        QTemporaryDir home;
        const QString path = home.filePath(u"kept.txt"_s);
        QVERIFY(writeFile(path, "old\n"));
        UserFile file(path);
        QVERIFY(!file.update([](const UserFile::Contents&) {
                         return std::optional<UserFile::Replacement>(QByteArray(UserFile::kMaxBytes + 1, 'x'));
                     }).saved);
        QVERIFY(!file.update([](const UserFile::Contents&) { return std::optional<UserFile::Replacement>(); }).saved);
        QCOMPARE(contents(path), QByteArray("old\n"));
    }

    // The first change makes the missing folders and the file, for this user alone.
    void newFileIsTheUsersAlone()
    {
        QTemporaryDir home;
        const QString path = home.filePath(u"a/b/kept.txt"_s);
        UserFile file(path);
        QCOMPARE(file.read().state, State::Read);
        QVERIFY(file.read().bytes.isEmpty());
        QVERIFY(file.update(append("one\n")).saved);
        QVERIFY(file.update(append("two\n")).saved);
        QCOMPARE(file.read().bytes, QByteArray("one\ntwo\n"));
        QCOMPARE(modeOf(path) & 07777, mode_t(0600));
        QCOMPARE(modeOf(home.filePath(u"a"_s)) & 07777, mode_t(0700));
        QCOMPARE(modeOf(home.filePath(u"a/b"_s)) & 07777, mode_t(0700));
    }

    // A file the user keeps elsewhere, linked into place, is changed where it lies:
    // the link stays, and the file keeps its permissions.
    void linkedFileIsChangedWhereItLies()
    {
        QTemporaryDir home;
        const QString target = home.filePath(u"elsewhere/kept.txt"_s);
        const QString link = home.filePath(u"kept.txt"_s);
        QVERIFY(QDir().mkpath(home.filePath(u"elsewhere"_s)));
        QVERIFY(writeFile(target, "old\n"));
        QCOMPARE(::chmod(local(target).constData(), 0640), 0);
        QCOMPARE(::symlink(local(target).constData(), local(link).constData()), 0);

        UserFile file(link);
        QVERIFY(file.update(append("new\n")).saved);
        QVERIFY(S_ISLNK(modeOf(link)));
        QCOMPARE(contents(target), QByteArray("old\nnew\n"));
        QCOMPARE(modeOf(target) & 07777, mode_t(0640));
    }

    // What killed changes left beside the file goes with the next change; nothing
    // else does, whatever its name looks like.
    void leftoversOfKilledChangesGo()
    {
        QTemporaryDir home;
        const QString path = home.filePath(u"kept.txt"_s);
        QVERIFY(writeFile(path, "old\n"));
        const QStringList ours{u"kept.txt.saving-Ab3dE9"_s, u"kept.txt.saving-000000"_s};
        for (const QString& name : ours)
            QVERIFY(writeFile(home.filePath(name), "half a fi"));
        QStringList others{u"kept.txt.backup"_s,           u"kept.txt.saving-Ab3dE"_s,  u"kept.txt.saving-Ab3dE9x"_s,
                           u"kept.txt.saving-Ab-dE9"_s,    u"other.txt.saving-Ab3dE9"_s, u".kept.txt.saving-Ab3dE9"_s,
                           u"kept.txt.bad-20240101-000000"_s};
        for (const QString& name : others)
            QVERIFY(writeFile(home.filePath(name), "the user's"));
        // Our pattern, but no regular file: a folder with the user's things, a link.
        QVERIFY(QDir().mkpath(home.filePath(u"kept.txt.saving-Folder/inside"_s)));
        QCOMPARE(::symlink("kept.txt.backup", local(home.filePath(u"kept.txt.saving-LinkTo"_s)).constData()), 0);
        others << u"kept.txt.saving-Folder"_s << u"kept.txt.saving-LinkTo"_s;
        // Our pattern, but someone else's file: only root can make one here.
        if (::geteuid() == 0) {
            const QString foreign = home.filePath(u"kept.txt.saving-Nobody"_s);
            QVERIFY(writeFile(foreign, "someone else's"));
            QCOMPARE(::chown(local(foreign).constData(), 65534, 65534), 0);
            others << u"kept.txt.saving-Nobody"_s;
        }
        // Beside another file of the same name further down: not beside this one.
        QVERIFY(QDir().mkpath(home.filePath(u"sub"_s)));
        QVERIFY(writeFile(home.filePath(u"sub/kept.txt.saving-Ab3dE9"_s), "elsewhere"));

        QVERIFY(UserFile(path).update(append("new\n")).saved);
        QDir folder(home.path());
        const QStringList left = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : ours)
            QVERIFY2(!left.contains(name), qPrintable(name));
        for (const QString& name : others)
            QVERIFY2(left.contains(name), qPrintable(name));
        QVERIFY(QFile::exists(home.filePath(u"sub/kept.txt.saving-Ab3dE9"_s)));
        QVERIFY(QFile::exists(home.filePath(u"kept.txt.saving-Folder/inside"_s)));
        QCOMPARE(contents(path), QByteArray("old\nnew\n"));
    }

    // While another holds the lock, a temporary file may be its change in progress:
    // the change waits, gives up saying why, and leaves it.
    void leftoversWaitForTheLock()
    {
        QTemporaryDir home;
        const QString path = home.filePath(u"kept.txt"_s);
        QVERIFY(writeFile(path, "old\n"));
        const QString writing = home.filePath(u"kept.txt.saving-Ab3dE9"_s);
        QVERIFY(writeFile(writing, "being writ"));
        const int held = ::open(local(home.filePath(u".kept.txt.lock"_s)).constData(), O_RDONLY | O_CREAT, 0600);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX), 0);

        const UserFile::Outcome outcome = UserFile(path).update(append("new\n"));
        ::close(held);
        QVERIFY(!outcome.saved);
        QCOMPARE(outcome.problem, u"ほかのプログラムが使用中です"_s);
        QVERIFY(QFile::exists(writing));
        QCOMPARE(contents(path), QByteArray("old\n"));
    }

    // A file set aside keeps its bytes under the first free name, and a new file with
    // the same permissions takes its place.
    void setAsideNeverWritesOverAFile()
    {
        QTemporaryDir home;
        const QString path = home.filePath(u"kept.txt"_s);
        QVERIFY(writeFile(path, "old\n"));
        QCOMPARE(::chmod(local(path).constData(), 0640), 0);
        QVERIFY(writeFile(path + u".bad-1"_s, "set aside before\n"));
        QVERIFY(writeFile(path + u".bad-1-2"_s, "and again\n"));

        const UserFile::Outcome outcome = UserFile(path).update([](const UserFile::Contents& now) {
            return std::optional<UserFile::Replacement>({"fresh from " + now.bytes, u".bad-1"_s});
        });
        QVERIFY(outcome.saved);
        QCOMPARE(outcome.setAsideAs, path + u".bad-1-3"_s);
        QCOMPARE(contents(path + u".bad-1-3"_s), QByteArray("old\n"));
        QCOMPARE(contents(path + u".bad-1"_s), QByteArray("set aside before\n"));
        QCOMPARE(contents(path + u".bad-1-2"_s), QByteArray("and again\n"));
        QCOMPARE(contents(path), QByteArray("fresh from old\n"));
        QCOMPARE(modeOf(path) & 07777, mode_t(0640));
    }
};

QTEST_GUILESS_MAIN(UserFileTest)
#include "user_file_test.moc"
