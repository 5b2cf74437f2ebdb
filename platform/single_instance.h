// One calculator per user. The first process holds an advisory lock on a file in a
// folder private to this user for as long as it lives. The operating system drops
// the lock with the process however it ends, so a lock file left behind by a killed
// process never blocks the next start.
//
// The folder is the same whatever the environment says: /run/user/<uid> when it is
// private to us, else /tmp/poteden-<uid>, made with mode 0700. "Private" means a real
// folder (not a link), owned by this user, writable by no group and no one else, so
// no other user can plant anything in it. The lock file is opened without following
// links and used only when it is a regular file of ours; the lock never writes into
// it. When no safe place exists the claim is Unavailable and the program starts anyway:
// a second instance is a lesser harm than a calculator that never starts.
//
//   poteden::SingleInstance instance;          // keep it alive until the program ends
//   if (instance.claim() == poteden::SingleInstance::Claim::AlreadyRunning) ...
#pragma once

#include <QString>

namespace poteden {

class SingleInstance {
public:
    enum class Claim {
        Acquired,        // this object holds the lock
        AlreadyRunning,  // a live process holds the lock
        Unavailable,     // no safe folder, or something that is not our lock file sits at the lock path
    };

    // The lock in instanceLockFolder().
    SingleInstance();
    // The lock in `folder`, which gets the same checks as the default one; an empty
    // folder means there is no safe place. Tests use it to keep off the user's own folders.
    explicit SingleInstance(QString folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock unless a live process holds it. Taking it again is harmless.
    Claim claim();

    // True only when a process other than this one holds the lock. False while this
    // process holds it, through this object or another one. An object that does not
    // hold the lock yet claims it on the way: the process asking is a running
    // calculator, so with no one else holding the lock it becomes the one instance.
    // False when the lock is Unavailable, so a missing safe place never ends the program.
    bool otherInstanceRunning();

    // The lock file of this object; empty when there is no safe folder.
    QString lockPath() const;

private:
    QString folder_;
    int fd_ = -1;
    bool held_ = false;
};

// The folder for the lock: `runtimeFolder` when it is private to this user, else
// `fallbackFolder`, made with mode 0700 when missing and used when private; empty when
// neither is. Neither name comes from the environment.
QString chooseLockFolder(const QString& runtimeFolder, const QString& fallbackFolder);

// chooseLockFolder("/run/user/<uid>", "/tmp/poteden-<uid>").
QString instanceLockFolder();

// Where this user's lock lives; empty when there is no safe folder.
QString instanceLockPath();

}  // namespace poteden
