#include "platform/user_file.h"

#include "platform/file_descriptor.h"
#include "platform/file_problem.h"
#include "platform/private_folders.h"
#include "platform/regular_file.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>
#include <variant>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace poteden {

namespace {

using State = UserFile::Contents::State;

// Long enough for any save of ours to finish, short enough that a lock held by
// something else costs the user a moment, not a frozen window.
constexpr auto kLockWait = std::chrono::seconds(3);
constexpr auto kLockPoll = std::chrono::milliseconds(10);

// The temporary file of a change is "<file>" + kTemporaryMark + six letters or digits.
constexpr char kTemporaryMark[] = ".saving-";
constexpr int kTemporaryRandom = 6;
// Names tried for a file set aside: "<file><suffix>", then "-2" up to this.
constexpr int kAsideNames = 99;

enum class Found { File, Nothing, Unusable };

struct Opened {
    Found found = Found::Nothing;
    FileDescriptor fd;
    QString problem;  // Unusable: why
};

// Why `name` could not be opened, from the errno of the failed open.
QString openProblem(const QByteArray& name, int error)
{
    struct stat st {};
    if (error == ENOENT && ::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return danglingLinkProblem();
    // A socket cannot be opened as a file at all.
    if (error == ENXIO && ::stat(name.constData(), &st) == 0)
        return notAFileProblem(st.st_mode);
    return systemProblem(error);
}

// Opens `name` for reading without blocking (regular_file.h). Nothing there at all is
// Found::Nothing; a link that leads nowhere is Unusable.
Opened openForReading(const QByteArray& name, bool followLinks)
{
    Opened opened;
    opened.fd = openWithoutBlocking(name.constData(), followLinks ? Links::Followed : Links::Refused);
    if (opened.fd) {
        opened.found = Found::File;
        return opened;
    }
    const int error = errno;
    struct stat st {};
    if (error == ENOENT && ::lstat(name.constData(), &st) != 0)
        return opened;
    opened.found = Found::Unusable;
    opened.problem = openProblem(name, error);
    return opened;
}

UserFile::Contents unusable(QString problem) { return {State::Unusable, {}, std::move(problem)}; }

// Reads `size` bytes at `offset`; false when a read failed, or with errno 0 when the
// file ended early.
bool readWhole(int fd, QByteArray& bytes, qint64 offset, qint64 size)
{
    bytes.resize(size);
    const std::optional<std::size_t> got =
        readAt(fd, static_cast<std::uint64_t>(offset), bytes.data(), static_cast<std::size_t>(size));
    if (!got)
        return false;
    if (*got != static_cast<std::size_t>(size)) {
        errno = 0;
        return false;
    }
    return true;
}

// The contents of the open file, judged on the open file itself, so nothing can be
// swapped in between the check and the read.
UserFile::Contents readOpenFile(int fd, UserFile::Large large)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return unusable(systemProblem(errno));
    if (!S_ISREG(st.st_mode))
        return unusable(notAFileProblem(st.st_mode));
    UserFile::Contents contents;
    qint64 offset = 0;
    qint64 size = st.st_size;
    if (size > UserFile::kMaxBytes) {
        contents.state = State::TooLarge;
        contents.problem = tooLargeProblem(size, UserFile::kMaxBytes);
        if (large == UserFile::Large::Refused)
            return contents;
        offset = size - UserFile::kMaxBytes;
        size = UserFile::kMaxBytes;
    }
    if (!readWhole(fd, contents.bytes, offset, size))
        return unusable(errno ? systemProblem(errno) : changingProblem());
    // A file that changed its size while we read it is being written in place by
    // someone else: what we hold may be half of it.
    const off_t sizeBefore = st.st_size;
    if (::fstat(fd, &st) != 0 || st.st_size != sizeBefore)
        return unusable(changingProblem());
    return contents;
}

UserFile::Contents readFile(const QByteArray& name, UserFile::Large large)
{
    Opened opened = openForReading(name, true);
    switch (opened.found) {
    case Found::Nothing:
        return {};
    case Found::Unusable:
        return unusable(opened.problem);
    case Found::File:
        break;
    }
    return readOpenFile(opened.fd.get(), large);
}

UserFile::Outcome refused(State found, QString problem)
{
    UserFile::Outcome outcome;
    outcome.found = found;
    outcome.problem = std::move(problem);
    return outcome;
}

// Nothing when nothing is at `name` yet or a regular file that update() may take;
// else why not. Judged before anything is made beside it: a link to a device gets no
// lock file in /dev.
std::optional<UserFile::Outcome> refusedUnread(const QByteArray& name, UserFile::Large large)
{
    const Opened opened = openForReading(name, false);
    if (opened.found == Found::Nothing)
        return std::nullopt;
    if (opened.found == Found::Unusable)
        return refused(State::Unusable, opened.problem);
    struct stat st {};
    if (::fstat(opened.fd.get(), &st) != 0)
        return refused(State::Unusable, systemProblem(errno));
    if (!S_ISREG(st.st_mode))
        return refused(State::Unusable, notAFileProblem(st.st_mode));
    if (st.st_size > UserFile::kMaxBytes && large == UserFile::Large::Refused)
        return refused(State::TooLarge, tooLargeProblem(st.st_size, UserFile::kMaxBytes));
    return std::nullopt;
}

// Where a change is written: the file itself, or what its link leads to, so that a
// file kept elsewhere and linked here stays where the user put it. Else why not.
std::variant<QByteArray, QString> writeTarget(const QByteArray& name)
{
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        if (errno == ENOENT)
            return name;
        return systemProblem(errno);
    }
    if (!S_ISLNK(st.st_mode))
        return name;
    char* real = ::realpath(name.constData(), nullptr);
    if (!real)
        return errno == ENOENT ? danglingLinkProblem() : systemProblem(errno);
    QByteArray resolved(real);
    std::free(real);
    return resolved;
}

QByteArray folderOf(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : name.left(slash);
}

QByteArray baseNameOf(const QByteArray& name) { return name.mid(name.lastIndexOf('/') + 1); }

// ".<name>.lock" beside the file. Not "<name>.lock": QSettings, which kept the store
// in earlier versions, takes a file of that name as a lock held for as long as it exists.
QByteArray lockFileFor(const QByteArray& target)
{
    return target.left(target.lastIndexOf('/') + 1) + '.' + baseNameOf(target) + ".lock";
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The exclusive lock on `name`, waiting at most kLockWait for another holder; on
// failure, empty with errno set (EWOULDBLOCK when someone else held it throughout).
FileDescriptor takeLock(const QByteArray& name)
{
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    for (;;) {
        FileDescriptor fd(::open(name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                             0600));
        if (!fd)
            return fd;
        struct stat held {};
        if (::fstat(fd.get(), &held) != 0)
            return FileDescriptor();
        if (!S_ISREG(held.st_mode)) {
            errno = EISDIR;
            return FileDescriptor();
        }
        while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
                errno = errno == EINTR ? EWOULDBLOCK : errno;
                return FileDescriptor();
            }
            std::this_thread::sleep_for(kLockPoll);
        }
        // Someone may have removed the lock file and made a new one while we waited;
        // a lock on the old one keeps nobody out.
        struct stat named {};
        if (::stat(name.constData(), &named) == 0 && sameFile(held, named))
            return fd;
        if (std::chrono::steady_clock::now() >= deadline) {
            errno = EWOULDBLOCK;
            return FileDescriptor();
        }
    }
}

bool isTemporaryName(const QByteArray& entry, const QByteArray& prefix)
{
    if (entry.size() != prefix.size() + kTemporaryRandom || !entry.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// Removes the temporary files that killed changes of `target` left beside it. Called
// under the lock: no change of ours is writing one now.
void removeLeftovers(const QByteArray& target)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(folderOf(target).constData()), ::closedir);
    if (!folder)
        return;
    const int dirFd = ::dirfd(folder.get());
    const QByteArray prefix = baseNameOf(target) + kTemporaryMark;
    while (const dirent* entry = ::readdir(folder.get())) {
        if (!isTemporaryName(QByteArray(entry->d_name), prefix))
            continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid())
            ::unlinkat(dirFd, entry->d_name, 0);
    }
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t r = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return false;
        if (r == 0) {
            errno = EIO;
            return false;
        }
        done += r;
    }
    return true;
}

void syncFolderOf(const QByteArray& target)
{
    const FileDescriptor folder(::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder)
        ::fsync(folder.get());
}

// Writes `bytes` to a new file beside `target`, flushes it to disk and renames it over
// `target`. The temporary file is removed again when anything fails, and errno tells
// what did.
bool replaceFile(const QByteArray& target, const QByteArray& bytes, mode_t mode)
{
    QByteArray temporary = target + kTemporaryMark + QByteArray(kTemporaryRandom, 'X');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool written = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.constData(), target.constData()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.constData());
        errno = error;
        return false;
    }
    // The rename itself reaches the disk with the folder.
    syncFolderOf(target);
    return true;
}

// Renames `from` to `to` only while nothing has that name; errno EEXIST when something has.
bool renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a new link fails where the name is taken.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

// Renames `target` to the first free name of "<target><suffix>", "<target><suffix>-2" ...
std::optional<QByteArray> setAside(const QByteArray& target, const QByteArray& suffix)
{
    for (int n = 1; n <= kAsideNames; ++n) {
        const QByteArray name = target + suffix + (n == 1 ? QByteArray() : '-' + QByteArray::number(n));
        if (renameWithoutReplacing(target, name)) {
            syncFolderOf(target);
            return name;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

}  // namespace

UserFile::UserFile(QString path) : path_(std::move(path)) {}

UserFile::Contents UserFile::read(Large large) const { return readFile(QFile::encodeName(path_), large); }

UserFile::Outcome UserFile::update(const Change& change, Large large)
{
    const std::variant<QByteArray, QString> where = writeTarget(QFile::encodeName(path_));
    if (const QString* problem = std::get_if<QString>(&where))
        return refused(State::Unusable, *problem);
    const QByteArray& target = std::get<QByteArray>(where);
    if (std::optional<Outcome> outcome = refusedUnread(target, large))
        return *outcome;
    if (!makePrivateFolders(folderOf(target)))
        return refused(State::Unusable, systemProblem(errno));
    const FileDescriptor lock = takeLock(lockFileFor(target));
    if (!lock)
        return refused(State::Read, systemProblem(errno));
    removeLeftovers(target);

    const Opened opened = openForReading(target, false);
    if (opened.found == Found::Unusable)
        return refused(State::Unusable, opened.problem);
    Contents current;
    mode_t mode = 0600;
    if (opened.found == Found::File) {
        current = readOpenFile(opened.fd.get(), large);
        if (current.state == State::Unusable || (current.state == State::TooLarge && large == Large::Refused))
            return refused(current.state, current.problem);
        struct stat st {};
        if (::fstat(opened.fd.get(), &st) != 0)
            return refused(State::Unusable, systemProblem(errno));
        // A file the user made read-only is left alone, as an editor would.
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            return refused(current.state, errno == EACCES ? readOnlyProblem() : systemProblem(errno));
        mode = st.st_mode & 07777;
    }

    const std::optional<Replacement> next = change(current);
    if (!next)
        return refused(current.state, {});
    if (next->bytes.size() > kMaxBytes)
        return refused(current.state, tooLargeProblem(next->bytes.size(), kMaxBytes));
    Outcome outcome = refused(current.state, {});
    if (!next->asideSuffix.isEmpty() && opened.found == Found::File) {
        const std::optional<QByteArray> aside = setAside(target, QFile::encodeName(next->asideSuffix));
        if (!aside)
            return refused(current.state, systemProblem(errno));
        outcome.setAsideAs = QFile::decodeName(*aside);
    }
    outcome.saved = replaceFile(target, next->bytes, mode);
    if (!outcome.saved)
        outcome.problem = systemProblem(errno);
    return outcome;
}

}  // namespace poteden
