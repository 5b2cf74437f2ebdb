// Regular files opened for reading without ever blocking: the viewer's text files and
// pictures. Only a regular file is opened (after following links), and it is opened
// with O_NONBLOCK, so a FIFO, a device or a folder is refused at once instead of
// hanging the window. Its length comes from the file system as a 64-bit size.
//
//   if (std::optional<FileHead> head = readFileHead("/home/u/memo.txt", 57000))
//       use(head->bytes, head->size);
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace poteden {

// An open regular file; closed when it goes out of scope.
class RegularFile {
public:
    // Empty when the path cannot be opened for reading or names anything but a
    // regular file.
    static std::optional<RegularFile> open(const std::string& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    std::uint64_t size() const { return size_; }
    // Stays this file's: it is closed with it.
    int descriptor() const { return fd_; }

private:
    RegularFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}

    int fd_ = -1;
    std::uint64_t size_ = 0;
};

struct FileHead {
    std::string bytes;      // the first bytes of the file, at most as many as asked for
    std::uint64_t size = 0;  // the whole file's length
};

// The first `most` bytes of a regular file (all of it when shorter), read in a
// single request, so a 10 GB file costs what a 57 KB one does. Empty when the file
// cannot be opened or read, or is no regular file.
std::optional<FileHead> readFileHead(const std::string& path, std::size_t most);

}  // namespace poteden
