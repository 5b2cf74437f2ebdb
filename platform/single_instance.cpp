#include "platform/single_instance.h"

#include "platform/message_box.h"

#include <QDir>
#include <QStandardPaths>

namespace poteden {

QString instanceLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/poteden.lock");
}

SingleInstance::SingleInstance() : lock_(instanceLockPath()) {}

SingleInstance::Claim SingleInstance::claim()
{
    if (lock_.isLocked() || lock_.tryLock(0))
        return Claim::Acquired;
    return lock_.error() == QLockFile::LockFailedError ? Claim::AlreadyRunning : Claim::Unavailable;
}

int refuseSecondInstance(SingleInstance& instance)
{
    if (instance.claim() != SingleInstance::Claim::AlreadyRunning)
        return 0;
    showMessage(nullptr, QString::fromUtf8("既に起動されています"), QString::fromUtf8("起動エラー"));
    return 1;
}

}  // namespace poteden
