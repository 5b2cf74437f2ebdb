#include "platform/single_instance.h"

#include "platform/private_folders.h"
#include "platform/utf8_text.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace poteden {

namespace {

constexpr char kLockFileName[] = "poteden.lock";

// A descriptor of `path` when it is a folder private to this user, else -1. O_NOFOLLOW
// refuses a link planted at the folder's own name, and checking the opened folder rather
// than the name leaves no moment in which it could be swapped for another.
int openPrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return -1;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool isPrivateFolder(const QString& path)
{
    const int fd = openPrivateFolder(path);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The lock file in the private folder `folderFd`, or -1 when it cannot be opened or
// something else sits there; `problem` then says which.
// Opened read-only and never written: the lock lives in the kernel, not in the file, so
// the file needs no content, and a lock that writes nothing cannot damage a file that
// was there before. O_NOFOLLOW refuses links, O_NONBLOCK keeps a FIFO from blocking the
// start, O_NOCTTY keeps a terminal from becoming ours; the type and owner are checked on
// the open file itself.
int openLockFile(int folderFd, const QString& path, QString& problem)
{
    const int fd = ::openat(folderFd, kLockFileName,
                            O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd < 0 && errno != ELOOP && errno != EISDIR) {
        problem = path + QStringLiteral(": ") + qs(std::strerror(errno));
        return -1;
    }
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        if (fd >= 0)
            ::close(fd);
        problem = path + qs(" はこのユーザーのロック用ファイルではありません");
        return -1;
    }
    return fd;
}

// The folder an environment variable names, when it names an absolute path.
QString absoluteFolderIn(const char* variable)
{
    const QString value = qEnvironmentVariable(variable);
    return value.startsWith(u'/') ? value : QString();
}

QString homeFolder()
{
    if (const QString home = absoluteFolderIn("HOME"); !home.isEmpty())
        return home;
    const passwd* user = ::getpwuid(::geteuid());
    return user && user->pw_dir ? QFile::decodeName(user->pw_dir) : QString();
}

// flock() locks belong to an open file description, so another open of the same file in
// this process is refused by our own lock; this list tells our own lock from another's.
using FileId = std::pair<dev_t, ino_t>;

std::vector<FileId>& locksHeldHere()
{
    static std::vector<FileId> held;
    return held;
}

FileId fileId(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return {};
    return {st.st_dev, st.st_ino};
}

}  // namespace

QString chooseLockFolder(const QStringList& runtimeFolders, const QString& fallbackFolder)
{
    for (const QString& folder : runtimeFolders) {
        if (isPrivateFolder(folder))
            return folder;
    }
    if (fallbackFolder.isEmpty())
        return {};
    // A folder that is already there, made by us earlier or by anyone else, passes the
    // same check as a new one.
    makePrivateFolders(QFile::encodeName(fallbackFolder));
    return isPrivateFolder(fallbackFolder) ? fallbackFolder : QString();
}

QString instanceLockFolder()
{
    QStringList runtime;
    if (const QString folder = absoluteFolderIn("XDG_RUNTIME_DIR"); !folder.isEmpty())
        runtime << folder;
    runtime << QStringLiteral("/run/user/") + QString::number(::geteuid());
    QString state = absoluteFolderIn("XDG_STATE_HOME");
    if (state.isEmpty() && !homeFolder().isEmpty())
        state = homeFolder() + QStringLiteral("/.local/state");
    return chooseLockFolder(runtime, state.isEmpty() ? QString() : state + QStringLiteral("/poteden"));
}

QString instanceLockPath()
{
    const QString folder = instanceLockFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + QLatin1String(kLockFileName);
}

SingleInstance::SingleInstance() : SingleInstance(instanceLockFolder()) {}

SingleInstance::SingleInstance(QString folder) : folder_(std::move(folder)) {}

SingleInstance::~SingleInstance()
{
    if (held_) {
        auto& held = locksHeldHere();
        const auto it = std::find(held.begin(), held.end(), fileId(fd_));
        if (it != held.end())
            held.erase(it);
    }
    if (fd_ >= 0)
        ::close(fd_);
}

QString SingleInstance::lockPath() const
{
    return folder_.isEmpty() ? QString() : folder_ + u'/' + QLatin1String(kLockFileName);
}

// flock() rather than a lock file whose owner must be checked: the kernel releases
// it the moment the holder dies, and taking it needs no write to disk.
SingleInstance::Claim SingleInstance::claim()
{
    if (held_)
        return Claim::Acquired;
    if (fd_ < 0) {
        const int folderFd = openPrivateFolder(folder_);
        if (folderFd < 0) {
            problem_ = folder_.isEmpty() ? qs("ロックを置ける自分専用のフォルダがありません")
                                         : folder_ + qs(" は自分専用のフォルダではありません");
            return Claim::Unavailable;
        }
        fd_ = openLockFile(folderFd, lockPath(), problem_);
        ::close(folderFd);
        if (fd_ < 0)
            return Claim::Unavailable;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return Claim::AlreadyRunning;
        problem_ = lockPath() + QStringLiteral(": ") + qs(std::strerror(errno));
        return Claim::Unavailable;
    }
    held_ = true;
    locksHeldHere().push_back(fileId(fd_));
    return Claim::Acquired;
}

bool SingleInstance::otherInstanceRunning()
{
    if (claim() != Claim::AlreadyRunning)
        return false;
    const auto& held = locksHeldHere();
    return std::find(held.begin(), held.end(), fileId(fd_)) == held.end();
}

}  // namespace poteden
