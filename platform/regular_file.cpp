#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace poteden {

std::optional<RegularFile> RegularFile::open(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!fd || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return RegularFile(std::move(fd), static_cast<std::uint64_t>(info.st_size));
}

std::optional<FileHead> readFileHead(const std::string& path, std::size_t most)
{
    const std::optional<RegularFile> file = RegularFile::open(path);
    if (!file)
        return std::nullopt;

    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(file->size(), most));
    FileHead head;
    head.size = file->size();
    head.bytes.resize(n);
    std::size_t got = 0;
    // One request; a regular file answers it whole unless it shrank meanwhile,
    // and then the loop ends at its new end.
    while (got < n) {
        const ssize_t r = ::pread(file->descriptor(), head.bytes.data() + got, n - got, static_cast<off_t>(got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return std::nullopt;
        if (r == 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    head.bytes.resize(got);
    return head;
}

}  // namespace poteden
