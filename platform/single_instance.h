// One calculator per user. The first process holds an advisory lock on a file in a
// folder private to this user for as long as it lives. The operating system drops
// the lock with the process however it ends, so a lock file left behind by a killed
// process never blocks the next start.
//
// The folder is the user's runtime folder ($XDG_RUNTIME_DIR, else /run/user/<uid>)
// when it is private to us, else poteden's folder in the user's state folder
// ($XDG_STATE_HOME, else ~/.local/state), made with mode 0700, never a folder that
// another user could name first. "Private" means a real folder (not a link), owned by
// this user, writable by no group and no one else, so no other user can plant
// anything in it. The lock file is opened without following links and used only
// when it is a regular file of ours; the lock never writes into it. When no safe
// place exists the claim is Unavailable, with the reason in problem(), and the
// program starts anyway: a second instance is a lesser harm than a calculator that
// never starts.
//
//   poteden::SingleInstance instance;          // keep it alive until the program ends
//   if (instance.claim() == poteden::SingleInstance::Claim::AlreadyRunning) ...
#pragma once

#include <QString>
#include <QStringList>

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

    // Why the last claim was Unavailable, in one line for the user.
    QString problem() const { return problem_; }

private:
    QString folder_;
    QString problem_;
    int fd_ = -1;
    bool held_ = false;
};

// The folder for the lock: the first of `runtimeFolders` that is private to this user,
// else `fallbackFolder`, made with mode 0700 (and its missing parents with it) and used
// when private; empty when none is.
QString chooseLockFolder(const QStringList& runtimeFolders, const QString& fallbackFolder);

// chooseLockFolder({$XDG_RUNTIME_DIR, "/run/user/<uid>"}, "<state folder>/poteden"), the
// variables taken only when they name an absolute path.
QString instanceLockFolder();

// Where this user's lock lives; empty when there is no safe folder.
QString instanceLockPath();

}  // namespace poteden
