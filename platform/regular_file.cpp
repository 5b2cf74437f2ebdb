#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace poteden {

FileDescriptor openWithoutBlocking(const char* path, Links links)
{
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::Refused ? O_NOFOLLOW : 0);
    return FileDescriptor(::open(path, flags));
}

std::optional<std::size_t> readAt(int fd, std::uint64_t offset, char* into, std::size_t most)
{
    std::size_t got = 0;
    // A regular file answers in one request unless it ends first; a read cut short by
    // a signal goes on where it stopped.
    while (got < most) {
        const ssize_t r = ::pread(fd, into + got, most - got, static_cast<off_t>(offset + got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return std::nullopt;
        if (r == 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    return got;
}

std::optional<RegularFile> RegularFile::open(const char* path)
{
    FileDescriptor fd = openWithoutBlocking(path);
    struct stat info {};
    if (!fd || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return RegularFile(std::move(fd), static_cast<std::uint64_t>(info.st_size));
}

}  // namespace poteden
