// Makes file permissions bind the calling thread as they bind an ordinary user, also
// when the tests run as root: while it lives, the thread's effective capabilities
// lack those that let root read and search any folder and open any file
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH). They come back when it goes out of
// scope. A user who never had them loses nothing.
//
//   QFile::setPermissions(folder, {});
//   PermissionsEnforced asAUser;
//   ... opening `folder` now fails with EACCES ...
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class PermissionsEnforced {
public:
    PermissionsEnforced()
    {
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionsEnforced()
    {
        if (lowered_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};
