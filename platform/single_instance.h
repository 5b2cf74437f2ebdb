// One calculator per user session. The first process holds an advisory lock on a
// file in the user's runtime folder for as long as it lives. The operating system
// drops the lock with the process however it ends, so a lock file left behind by a
// killed process never blocks the next start.
//
//   poteden::SingleInstance instance;          // keep it alive until the program ends
//   if (instance.claim() == poteden::SingleInstance::Claim::AlreadyRunning) ...
#pragma once

#include <QString>

namespace poteden {

class SingleInstance {
public:
    enum class Claim {
        Acquired,        // this process is the one instance
        AlreadyRunning,  // another live process holds the lock
        Unavailable,     // the lock file cannot be made (no runtime folder, no permission)
    };

    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Claim claim();

private:
    int fd_ = -1;
    bool held_ = false;
};

// Where the lock lives, for this user. While held, the file holds the holder's process id.
QString instanceLockPath();

}  // namespace poteden
