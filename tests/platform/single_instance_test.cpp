/*
 * Tests the program's guard against a second start: a lock file in a private folder, held with
 * flock(). The kernel drops that lock when the holding process dies. SingleInstance,
 * refuseSecondInstance and chooseLockFolder run in this process. The other process is either the
 * program itself (POTEDEN_PROGRAM) or a small probe (LOCK_PROBE), and who holds a lock is read
 * from /proc/locks. Folders and planted entries are built inside temporary folders, and snapshot
 * compares the tree before and after a claim to show that nothing was created, followed or
 * rewritten. Cases that give a file or folder to another user run only as root.
 */
#include "platform/single_instance.h"
#include "widgets/app_setup.h"
#include "app/second_start.h"

#include "tests/common/box_answerer.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Claim = poteden::SingleInstance::Claim;

namespace {

// What a test finds at the lock path in place of a lock file.
enum class Planted { LinkToFile, LinkToFolder, Folder, ForeignFile, Fifo };

// What a test makes of a folder the lock might go into.
enum class FolderState { Private, Missing, WorldWritable, GroupWritable, LinkToPrivate, Foreign };

}  // namespace

// QFETCH and QTest::addColumn can use these enums as column types only once they are declared as
// metatypes.
Q_DECLARE_METATYPE(Planted)
Q_DECLARE_METATYPE(FolderState)

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so refuseSecondInstance works with the application set up
    // the way the program sets it up.
    void initTestCase() { poteden::setupApplication(); }
    // The slots are only declared here; they are defined after the helpers below, which they use.
    void secondStartIsRefusedUntilTheFirstDies();
    void plantedLockPathIsLeftAlone_data();
    void plantedLockPathIsLeftAlone();
    void unsafeFolderGivesNoLock_data();
    void unsafeFolderGivesNoLock();
    void lockFolderChoice_data();
    void lockFolderChoice();
    void otherInstanceMeansAnotherProcess();
    void lockFileFromAnEarlierRunIsKept();
};

namespace {

// Owner user and group passed to chown for the "another user" cases. Only root may chown to it,
// which is why those rows skip for other users.
constexpr uid_t kNobody = 65534;

// Root passes every permission check and alone can chown, so several cases depend on this.
bool isRoot()
{
    return ::geteuid() == 0;
}

// Gives the path in the file system's encoding, for the POSIX calls that take a char pointer.
QByteArray local(const QString& path)
{
    return QFile::encodeName(path);
}

// An unreadable file yields a marker text instead of empty bytes, so a comparison with expected
// contents fails visibly.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Opening WriteOnly truncates an existing file. The result is true only when every byte was
// written.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The processes the kernel lists as holding a flock() lock on `path`; the lock file
// itself holds nothing.
QList<qint64> lockHolders(const QString& path)
{
    // The match is made by inode number, so the file has to exist; a missing path gives an empty
    // list.
    struct stat st {};
    if (::stat(local(path).constData(), &st) != 0)
        return {};
    QFile locks(u"/proc/locks"_s);
    if (!locks.open(QIODevice::ReadOnly))
        return {};
    // 1: FLOCK  ADVISORY  WRITE 4242 00:2f:1234 0 EOF
    const QByteArray inode = ':' + QByteArray::number(static_cast<quint64>(st.st_ino));
    QList<qint64> pids;
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5].endsWith(inode))
            pids.append(fields[4].toLongLong());
    }
    return pids;
}

// Every entry under `root` without following links: name, type, owner, mode and, for
// regular files, the bytes. Equal snapshots mean nothing was created, changed or removed.
QStringList snapshot(const QString& root)
{
    QStringList entries;
    // Without QDirIterator::FollowSymlinks, a link to a folder is listed as a link and not
    // entered, so its target's contents stay out of the snapshot.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        // lstat describes the link itself, not what it points to. An entry that vanishes between
        // listing and lstat is skipped.
        if (::lstat(local(path).constData(), &st) != 0)
            continue;
        // The path is relative to root (it starts with "/"), so snapshots taken of the same tree
        // compare equal. The mode is written in octal, so type bits and permissions read as usual.
        QString entry = path.mid(root.size()) + u' ' + QString::number(st.st_mode, 8) + u' '
                        + QString::number(st.st_uid);
        // Only regular files are read: opening a FIFO for reading would block the test.
        if (S_ISREG(st.st_mode))
            entry += u' ' + QString::fromLatin1(contents(path).toHex());
        entries.append(entry);
    }
    // The iterator's order is not fixed, so sorting is what lets two snapshots be compared as
    // lists.
    entries.sort();
    return entries;
}

// What `action` writes on this process's standard error.
QByteArray standardErrorOf(const std::function<void()>& action)
{
    QTemporaryFile capture;
    if (!capture.open())
        return "(no capture file)";
    // Flushing first keeps output buffered before the call out of the capture.
    std::fflush(stderr);
    // Descriptor 2 is duplicated so it can be restored afterwards. Meanwhile dup2 points it at the
    // capture file, so writes to stderr from any layer land there.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(capture.handle(), STDERR_FILENO);
    action();
    // A second flush pushes the action's buffered stderr into the file before the descriptor is
    // switched back.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // The capture file's offset was moved by the writes through descriptor 2, so it is rewound
    // before reading.
    capture.seek(0);
    return capture.readAll();
}

// Starts a second process that claims the lock in `folder`; its answer.
QString startProbe(QProcess& probe, const QString& folder)
{
    // The probe writes one line of answer ("acquired", "running" or "unavailable"). One that
    // acquired keeps the lock until its input is closed; one that answered "running" is expected
    // to exit by itself.
    probe.start(QStringLiteral(LOCK_PROBE), {folder});
    if (!probe.waitForStarted())
        return probe.errorString();
    // An answer may arrive in pieces, so reading waits for a full line, allowing up to 10 seconds
    // per wait.
    while (!probe.canReadLine())
        if (!probe.waitForReadyRead(10000))
            return u"no answer"_s;
    return QString::fromUtf8(probe.readLine()).trimmed();
}

// Ends a probe the way a program ends; true when it went without trouble.
bool endProbe(QProcess& probe)
{
    probe.closeWriteChannel();
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

bool makeFolder(const QString& path, FolderState state)
{
    const QByteArray name = local(path);
    switch (state) {
    case FolderState::Private:
        // Every mkdir here asks for 0700. Where a looser mode is wanted, chmod sets it afterwards,
        // because mkdir's mode is reduced by the umask.
        return ::mkdir(name.constData(), 0700) == 0;
    case FolderState::Missing:
        // Nothing is made, so the folder is absent when the code under test looks for it.
        return true;
    case FolderState::WorldWritable:
        return ::mkdir(name.constData(), 0700) == 0 && ::chmod(name.constData(), 0777) == 0;
    case FolderState::GroupWritable:
        return ::mkdir(name.constData(), 0700) == 0 && ::chmod(name.constData(), 0770) == 0;
    case FolderState::LinkToPrivate: {
        // The link sits at the asked path and points to a real private folder beside it, e.g.
        // "lock" pointing to "lock-target". Only the link itself makes the folder unsafe.
        const QByteArray target = name + "-target";
        return ::mkdir(target.constData(), 0700) == 0 && ::symlink(target.constData(), name.constData()) == 0;
    }
    case FolderState::Foreign:
        return ::mkdir(name.constData(), 0700) == 0 && ::chown(name.constData(), kNobody, kNobody) == 0;
    }
    return false;
}

}  // namespace

void SingleInstanceTest::secondStartIsRefusedUntilTheFirstDies()
{
    // This uses the program's own default lock path, not a temporary one, because the first
    // instance is the real program.
    const QString lock = poteden::instanceLockPath();
    if (lock.isEmpty())
        QSKIP("this user has no private folder for the lock");
    // If a calculator of this user already holds the lock, both starts below would be refused and
    // the test would prove nothing.
    if (!lockHolders(lock).isEmpty())
        QSKIP("a calculator of this user is running already");

    QProcess first;
    first.start(QStringLiteral(POTEDEN_PROGRAM), {});
    QVERIFY2(first.waitForStarted(), qPrintable(first.errorString()));
    // The program needs time to start and claim its lock, so the test waits up to 20 seconds for
    // the kernel to list its pid as a holder.
    QTRY_VERIFY_WITH_TIMEOUT(lockHolders(lock).contains(first.processId()), 20000);

    {
        // BoxAnswerer records the message boxes shown while it lives, so the refusal can be
        // checked without anyone clicking.
        BoxAnswerer boxes;
        poteden::SingleInstance second;
        QVERIFY(poteden::refuseSecondInstance(second) != 0);
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen()[0].text, u"既に起動されています"_s);
        QCOMPARE(boxes.seen()[0].title, u"起動エラー"_s);
        QVERIFY(second.otherInstanceRunning());
    }

    // A killed first instance leaves its lock file behind; it must not block the next start.
    first.kill();
    QVERIFY(first.waitForFinished());
    // Killing the process frees the flock() lock but leaves the file, so the next claim has to
    // lock an existing file.
    QVERIFY(QFile::exists(lock));

    BoxAnswerer boxes;
    poteden::SingleInstance next;
    QCOMPARE(poteden::refuseSecondInstance(next), 0);
    QVERIFY(boxes.seen().isEmpty());
    // Only this test process is listed as a holder, through next, which lives until the end of the
    // function.
    QCOMPARE(lockHolders(lock), QList<qint64>{QCoreApplication::applicationPid()});
}

void SingleInstanceTest::plantedLockPathIsLeftAlone_data()
{
    QTest::addColumn<Planted>("planted");
    QTest::newRow("link to a file of the user") << Planted::LinkToFile;
    QTest::newRow("link to a folder") << Planted::LinkToFolder;
    QTest::newRow("folder") << Planted::Folder;
    QTest::newRow("file of another user") << Planted::ForeignFile;
    QTest::newRow("FIFO, which must not block the start") << Planted::Fifo;
}

// Whatever sits at the lock path instead of our lock file is neither followed nor
// written, and the program starts without a lock.
void SingleInstanceTest::plantedLockPathIsLeftAlone()
{
    QFETCH(Planted, planted);
    if (planted == Planted::ForeignFile && !isRoot())
        QSKIP("only root can give a file to another user");

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.filePath(u"lock"_s);
    const QString lock = folder + u"/poteden.lock"_s;
    const QString outside = home.filePath(u"outside"_s);
    // The notes are 28 bytes that snapshot records in hex, so any truncation or write through the
    // link would show.
    const QByteArray notes = "the user's own notes, 28 b.\n";
    QVERIFY(makeFolder(folder, FolderState::Private));
    const QByteArray lockName = local(lock);
    switch (planted) {
    case Planted::LinkToFile:
        QVERIFY(writeFile(outside, notes));
        QCOMPARE(::symlink(local(outside).constData(), lockName.constData()), 0);
        break;
    case Planted::LinkToFolder:
        QVERIFY(makeFolder(outside, FolderState::Private));
        QCOMPARE(::symlink(local(outside).constData(), lockName.constData()), 0);
        break;
    case Planted::Folder:
        QVERIFY(makeFolder(lock, FolderState::Private));
        break;
    case Planted::ForeignFile:
        QVERIFY(writeFile(lock, notes));
        QCOMPARE(::chown(lockName.constData(), kNobody, kNobody), 0);
        break;
    case Planted::Fifo:
        QCOMPARE(::mkfifo(lockName.constData(), 0600), 0);
        break;
    }
    // The snapshot is taken after planting, so it includes the planted entry and any link target.
    const QStringList before = snapshot(home.path());

    QProcess probe;
    // The probe goes first as a separate process, so that both a fresh process and this one are
    // shown to start unchecked.
    QCOMPARE(startProbe(probe, folder), u"unavailable"_s);
    QVERIFY(endProbe(probe));
    {
        BoxAnswerer boxes;
        poteden::SingleInstance here(folder);
        int status = -1;
        // Standard error is captured around the call, so the single warning line can be checked.
        const QByteArray said = standardErrorOf([&] { status = poteden::refuseSecondInstance(here); });
        QCOMPARE(status, 0);
        QVERIFY(boxes.seen().isEmpty());
        QVERIFY(!here.otherInstanceRunning());
        // One line says why the start goes unchecked, naming what is in the way.
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.startsWith("poteden: ") && said.contains(local(lock)), said.constData());
    }

    // An equal snapshot means no lock was created beside the planted entry and nothing it points
    // to was changed.
    QCOMPARE(snapshot(home.path()), before);
}

void SingleInstanceTest::unsafeFolderGivesNoLock_data()
{
    QTest::addColumn<FolderState>("state");
    QTest::newRow("writable by all") << FolderState::WorldWritable;
    QTest::newRow("writable by the group") << FolderState::GroupWritable;
    QTest::newRow("link to a private folder") << FolderState::LinkToPrivate;
    QTest::newRow("of another user") << FolderState::Foreign;
    QTest::newRow("missing") << FolderState::Missing;
}

// A folder given to the lock gets the checks of the default one: naming it weakens nothing.
void SingleInstanceTest::unsafeFolderGivesNoLock()
{
    QFETCH(FolderState, state);
    if (state == FolderState::Foreign && !isRoot())
        QSKIP("only root can give a folder to another user");

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.filePath(u"lock"_s);
    // When the folder is Missing it is not created, and the snapshot comparison below also shows
    // that the claim did not create it.
    QVERIFY(makeFolder(folder, state));
    const QStringList before = snapshot(home.path());

    poteden::SingleInstance instance(folder);
    QCOMPARE(instance.claim(), Claim::Unavailable);
    QVERIFY(instance.problem().contains(folder));
    QVERIFY(!instance.otherInstanceRunning());
    QCOMPARE(snapshot(home.path()), before);
}

void SingleInstanceTest::lockFolderChoice_data()
{
    QTest::addColumn<FolderState>("runtime");
    QTest::addColumn<FolderState>("fallback");
    // The chosen folder is given relative to the temporary home. An empty value means no folder is
    // usable.
    QTest::addColumn<QString>("chosen");  // "run", "state/poteden" or none

    const QString state = u"state/poteden"_s;
    QTest::newRow("private runtime folder") << FolderState::Private << FolderState::Missing << u"run"_s;
    QTest::newRow("no runtime folder") << FolderState::Missing << FolderState::Missing << state;
    QTest::newRow("runtime folder writable by all") << FolderState::WorldWritable << FolderState::Missing << state;
    QTest::newRow("runtime folder is a link") << FolderState::LinkToPrivate << FolderState::Missing << state;
    QTest::newRow("runtime folder of another user") << FolderState::Foreign << FolderState::Missing << state;
    QTest::newRow("fallback from an earlier start") << FolderState::Missing << FolderState::Private << state;
    QTest::newRow("fallback planted as a link") << FolderState::Missing << FolderState::LinkToPrivate << QString();
    QTest::newRow("fallback writable by all") << FolderState::Missing << FolderState::WorldWritable << QString();
    QTest::newRow("fallback writable by the group") << FolderState::Missing << FolderState::GroupWritable << QString();
    QTest::newRow("fallback of another user") << FolderState::Missing << FolderState::Foreign << QString();
}

void SingleInstanceTest::lockFolderChoice()
{
    QFETCH(FolderState, runtime);
    QFETCH(FolderState, fallback);
    QFETCH(QString, chosen);
    if ((runtime == FolderState::Foreign || fallback == FolderState::Foreign) && !isRoot())
        QSKIP("only root can give a folder to another user");

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString missingRuntime = home.filePath(u"missing"_s);
    const QString runtimeFolder = home.filePath(u"run"_s);
    const QString fallbackFolder = home.filePath(u"state/poteden"_s);
    QVERIFY(makeFolder(runtimeFolder, runtime));
    // The fallback's parent is made beforehand only when the fallback itself is made; with a
    // Missing fallback both are left for chooseLockFolder to create.
    if (fallback != FolderState::Missing)
        QVERIFY(makeFolder(home.filePath(u"state"_s), FolderState::Private));
    QVERIFY(makeFolder(fallbackFolder, fallback));

    // The first candidate never exists, so a missing runtime folder has to be passed over for the
    // next one. For example, with runtime Private the result is "run", and the fallback is never
    // touched.
    const QString folder = poteden::chooseLockFolder({missingRuntime, runtimeFolder}, fallbackFolder);
    QCOMPARE(folder, chosen.isEmpty() ? QString() : home.filePath(chosen));

    // A missing fallback is made, its missing parent with it, for this user alone.
    struct stat st {};
    if (fallback == FolderState::Missing && runtime != FolderState::Private) {
        for (const QString& made : {home.filePath(u"state"_s), fallbackFolder}) {
            QCOMPARE(::lstat(local(made).constData(), &st), 0);
            QCOMPARE(st.st_mode & 0777, 0700u);
        }
    }
    if (runtime == FolderState::Private)
        QCOMPARE(::lstat(local(fallbackFolder).constData(), &st), -1);

    // A claim succeeds exactly when a folder was chosen, and a problem is reported exactly when
    // none was.
    poteden::SingleInstance instance(folder);
    QCOMPARE(instance.claim(), folder.isEmpty() ? Claim::Unavailable : Claim::Acquired);
    QCOMPARE(instance.problem().isEmpty(), !folder.isEmpty());
}

void SingleInstanceTest::otherInstanceMeansAnotherProcess()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.filePath(u"lock"_s);
    QVERIFY(makeFolder(folder, FolderState::Private));

    {
        poteden::SingleInstance mine(folder);
        QVERIFY(!mine.otherInstanceRunning());
        QCOMPARE(mine.claim(), Claim::Acquired);
        QVERIFY(!mine.otherInstanceRunning());

        // flock() sets another object of this process against our own lock.
        poteden::SingleInstance sibling(folder);
        QVERIFY(!sibling.otherInstanceRunning());

        QProcess second;
        // This process holds the lock through mine, so a separate process must see it as running.
        QCOMPARE(startProbe(second, folder), u"running"_s);
        QVERIFY(second.waitForFinished());
    }

    // By now mine has been destroyed and its lock released, so the probe can acquire it.
    QProcess holder;
    QCOMPARE(startProbe(holder, folder), u"acquired"_s);
    poteden::SingleInstance late(folder);
    QVERIFY(late.otherInstanceRunning());
    QCOMPARE(late.claim(), Claim::AlreadyRunning);

    QVERIFY(endProbe(holder));
    // Once the holder has exited its lock is gone, and the kernel then lists this process as the
    // only holder, through late.
    QVERIFY(!late.otherInstanceRunning());
    QCOMPARE(lockHolders(late.lockPath()), QList<qint64>{QCoreApplication::applicationPid()});
}

// A lock file left by an earlier run is locked as it is, never truncated or rewritten.
void SingleInstanceTest::lockFileFromAnEarlierRunIsKept()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.filePath(u"lock"_s);
    QVERIFY(makeFolder(folder, FolderState::Private));
    // The earlier contents are arbitrary text; the claim must lock the file without changing a
    // byte of it.
    const QByteArray earlier = "4242\nwhatever an earlier version left here\n";
    QVERIFY(writeFile(folder + u"/poteden.lock"_s, earlier));

    poteden::SingleInstance instance(folder);
    QCOMPARE(instance.claim(), Claim::Acquired);
    QCOMPARE(contents(instance.lockPath()), earlier);
}

// QTEST_MAIN is used rather than the GUI-less variant, because refuseSecondInstance shows a
// message box that BoxAnswerer has to catch.
QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
