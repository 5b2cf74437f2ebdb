// Files opened for reading without ever blocking: the files the user keeps, the read-me
// and the viewer's files. The open is non-blocking (a FIFO would otherwise wait for a
// writer) and never makes a terminal the program's own; a file is then judged on the
// open descriptor, so nothing can be swapped in between the check and the read.
//
//   if (std::optional<RegularFile> file = RegularFile::open("/home/u/memo.txt"))
//       file->readAt(0, buffer, std::min<std::uint64_t>(file->size(), 57000));
#pragma once

#include "platform/file_descriptor.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace poteden {

enum class Links { Followed, Refused };

// `path` opened for reading without blocking; empty with errno set when it cannot be.
// With Links::Refused a link at `path` itself is not opened (ELOOP).
FileDescriptor openWithoutBlocking(const char* path, Links links = Links::Followed);

// Reads up to `most` bytes from `offset` into `into`, fewer only at the file's end:
// how many were read; nothing, with errno set, when a read failed.
std::optional<std::size_t> readAt(int fd, std::uint64_t offset, char* into, std::size_t most);

// An open regular file; closed when it goes out of scope.
class RegularFile {
public:
    // Empty when the path cannot be opened for reading or names anything but a
    // regular file (after following links).
    static std::optional<RegularFile> open(const char* path);

    // Its length from the file system when it was opened, a 64-bit size.
    std::uint64_t size() const { return size_; }
    // Stays this file's: it is closed with it.
    int descriptor() const { return fd_.get(); }

    std::optional<std::size_t> readAt(std::uint64_t offset, char* into, std::size_t most) const
    {
        return poteden::readAt(fd_.get(), offset, into, most);
    }

private:
    RegularFile(FileDescriptor fd, std::uint64_t size) : fd_(std::move(fd)), size_(size) {}

    FileDescriptor fd_;
    std::uint64_t size_ = 0;
};

}  // namespace poteden
