// Regular files opened for reading without ever blocking: the viewer's text files and
// pictures. Only a regular file is opened (after following links), and it is opened
// with O_NONBLOCK, so a FIFO, a device or a folder is refused at once instead of
// hanging the window. Its length comes from the file system as a 64-bit size.
//
//   if (std::optional<FileHead> head = readFileHead("/home/u/memo.txt", 57000))
//       use(head->bytes, head->size);
#pragma once

#include "platform/file_descriptor.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace poteden {

// An open regular file; closed when it goes out of scope.
class RegularFile {
public:
    // Empty when the path cannot be opened for reading or names anything but a
    // regular file.
    static std::optional<RegularFile> open(const std::string& path);

    std::uint64_t size() const { return size_; }
    // Stays this file's: it is closed with it.
    int descriptor() const { return fd_.get(); }

private:
    RegularFile(FileDescriptor fd, std::uint64_t size) : fd_(std::move(fd)), size_(size) {}

    FileDescriptor fd_;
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
