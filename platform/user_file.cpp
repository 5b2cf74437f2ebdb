#include "platform/user_file.h"

#include "platform/file_descriptor.h"
#include "platform/private_folders.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace poteden {

namespace {

// Long enough for any save of ours to finish, short enough that a lock held by
// something else costs the user a moment, not a frozen window.
constexpr auto kLockWait = std::chrono::seconds(3);
constexpr auto kLockPoll = std::chrono::milliseconds(10);

enum class Found { File, Nothing, Unusable };

// Opens `name` for reading without blocking: a FIFO would otherwise wait for a writer.
// O_NOCTTY keeps a terminal from becoming ours. Nothing there at all is Found::Nothing;
// a link that leads nowhere is Unusable.
Found openForReading(const QByteArray& name, bool followLinks, FileDescriptor& fd)
{
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW);
    fd = FileDescriptor(::open(name.constData(), flags));
    if (fd)
        return Found::File;
    struct stat st {};
    return errno == ENOENT && ::lstat(name.constData(), &st) != 0 ? Found::Nothing : Found::Unusable;
}

// The bytes of the open file when it is a regular file of at most kMaxBytes, judged on
// the open file itself, so nothing can be swapped in between the check and the read.
std::optional<QByteArray> readRegularFile(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > UserFile::kMaxBytes)
        return std::nullopt;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return std::nullopt;
    const QByteArray bytes = file.read(st.st_size);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    // A file that changed its size while we read it is being written in place by
    // someone else: what we hold may be half of it.
    if (::fstat(fd, &st) != 0 || st.st_size != bytes.size())
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> readFile(const QByteArray& name)
{
    FileDescriptor fd;
    switch (openForReading(name, true, fd)) {
    case Found::Nothing:
        return QByteArray();
    case Found::Unusable:
        return std::nullopt;
    case Found::File:
        break;
    }
    return readRegularFile(fd.get());
}

// True when nothing is at `name` yet or a regular file that read() would take.
bool mayHoldUserFile(const QByteArray& name)
{
    FileDescriptor fd;
    switch (openForReading(name, false, fd)) {
    case Found::Nothing:
        return true;
    case Found::Unusable:
        return false;
    case Found::File:
        break;
    }
    struct stat st {};
    return ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= UserFile::kMaxBytes;
}

// Where a change is written: the file itself, or what its link leads to, so that a
// file kept elsewhere and linked here stays where the user put it.
std::optional<QByteArray> writeTarget(const QByteArray& name)
{
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT ? std::optional(name) : std::nullopt;
    if (!S_ISLNK(st.st_mode))
        return name;
    char* real = ::realpath(name.constData(), nullptr);
    if (!real)
        return std::nullopt;
    QByteArray resolved(real);
    std::free(real);
    return resolved;
}

QByteArray folderOf(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : name.left(slash);
}

// ".<name>.lock" beside the file. Not "<name>.lock": QSettings, which kept the store
// in earlier versions, takes a file of that name as a lock held for as long as it exists.
QByteArray lockFileFor(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + ".lock";
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The exclusive lock on `name`, waiting at most kLockWait for another holder.
FileDescriptor takeLock(const QByteArray& name)
{
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    for (;;) {
        FileDescriptor fd(::open(name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                             0600));
        struct stat held {};
        if (!fd || ::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode))
            return FileDescriptor();
        while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline)
                return FileDescriptor();
            std::this_thread::sleep_for(kLockPoll);
        }
        // Someone may have removed the lock file and made a new one while we waited;
        // a lock on the old one keeps nobody out.
        struct stat named {};
        if (::stat(name.constData(), &named) == 0 && sameFile(held, named))
            return fd;
        if (std::chrono::steady_clock::now() >= deadline)
            return FileDescriptor();
    }
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t r = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        done += r;
    }
    return true;
}

// Writes `bytes` to a new file beside `target`, flushes it to disk and renames it over
// `target`. The temporary file is removed again when anything fails.
bool replaceFile(const QByteArray& target, const QByteArray& bytes, mode_t mode)
{
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool written = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const FileDescriptor folder(::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder)
        ::fsync(folder.get());
    return true;
}

}  // namespace

UserFile::UserFile(QString path) : path_(std::move(path)) {}

std::optional<QByteArray> UserFile::read() const { return readFile(QFile::encodeName(path_)); }

bool UserFile::update(const std::function<std::optional<QByteArray>(const QByteArray& current)>& change)
{
    const std::optional<QByteArray> target = writeTarget(QFile::encodeName(path_));
    if (!target)
        return false;
    // Judged before anything is made beside it: a link to a device gets no lock file
    // in /dev.
    if (!mayHoldUserFile(*target) || !makePrivateFolders(folderOf(*target)))
        return false;
    const FileDescriptor lock = takeLock(lockFileFor(*target));
    if (!lock)
        return false;

    FileDescriptor fd;
    const Found found = openForReading(*target, false, fd);
    if (found == Found::Unusable)
        return false;
    std::optional<QByteArray> current = found == Found::Nothing ? QByteArray() : readRegularFile(fd.get());
    if (!current)
        return false;
    mode_t mode = 0600;
    if (found == Found::File) {
        struct stat st {};
        // A file the user made read-only is left alone, as an editor would.
        if (::fstat(fd.get(), &st) != 0 || ::faccessat(AT_FDCWD, target->constData(), W_OK, AT_EACCESS) != 0)
            return false;
        mode = st.st_mode & 07777;
    }

    const std::optional<QByteArray> next = change(*current);
    if (!next || next->size() > kMaxBytes)
        return false;
    return replaceFile(*target, *next, mode);
}

}  // namespace poteden
