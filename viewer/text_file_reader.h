// The head of a file as the viewer shows it: at most MaxTextBytes bytes, one
// fewer when the last of them is 1A hex, the end-of-file mark of old text files.
//
//   if (std::optional<TextHead> head = ReadTextFile("/home/u/memo.txt"))
//       show(head->bytes, head->cutByLimit);
//
// The promise: the file's length comes from the file system (a 64-bit size), and
// the read is a single request for the n bytes shown, so a 10 GB file costs what a
// 57 KB one does. Only regular files are opened, and they are opened without
// blocking, so a FIFO, a device or a folder is refused at once instead of hanging
// the window. A 1A byte before the last one is kept as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace poteden {

inline constexpr std::size_t MaxTextBytes = 57000;

// An open regular file; closed when it goes out of scope.
class RegularFile {
public:
    // Empty when the path cannot be opened for reading or names anything but a
    // regular file (after following links).
    static std::optional<RegularFile> open(const std::string& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    std::uint64_t size() const { return size_; }
    int descriptor() const { return fd_; }
    // Hands the descriptor over; the caller closes it.
    int release();

private:
    RegularFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}

    int fd_ = -1;
    std::uint64_t size_ = 0;
};

struct TextHead {
    std::string bytes;
    // The file goes on beyond MaxTextBytes, so the last character may be cut in two.
    bool cutByLimit = false;
};

// Empty when the file cannot be opened or read, is not a regular file, or is empty.
std::optional<TextHead> ReadTextFile(const std::string& path);

}  // namespace poteden
