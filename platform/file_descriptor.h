// An open file descriptor that closes itself: one owner, moved, never copied.
#pragma once

#include <utility>

#include <unistd.h>

namespace poteden {

// Owns one descriptor, with -1 meaning none, and closes it on destruction; moves hand it over and
// copies are refused.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        // Swapping hands this object's former descriptor to `other`, which closes it when `other`
        // is destroyed.
        std::swap(fd_, other.fd_);
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

}  // namespace poteden
