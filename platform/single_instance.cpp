#include "platform/single_instance.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace poteden {

QString instanceLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/poteden.lock");
}

SingleInstance::~SingleInstance()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// flock() rather than a lock file whose owner must be checked: the kernel releases
// it the moment the holder dies, and taking it needs no write to disk.
SingleInstance::Claim SingleInstance::claim()
{
    if (held_)
        return Claim::Acquired;
    if (fd_ < 0) {
        fd_ = ::open(QFile::encodeName(instanceLockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0)
            return Claim::Unavailable;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? Claim::AlreadyRunning : Claim::Unavailable;
    held_ = true;
    // The process id is for people looking at the file; the lock holds without it.
    const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd_, pid.constData(), static_cast<size_t>(pid.size()), 0);
    }
    return Claim::Acquired;
}

}  // namespace poteden
