// What the viewer reads of the system, as it sees it: the volumes a user would call
// drives, the entries of a folder, regular files, and text in the system's code page.
// platform/local_file_system.h reads the real ones and main() hands it to the viewer;
// tests hand the viewer one of their own.
//
//   std::optional<FileHead> head = ReadFileHead(files, "/home/u/memo.txt", MaxTextBytes);
//
// Paths are in the viewer's form (file_names.h). Pictures are read on other threads
// than the window's, so a file system answers on any thread, and it outlives every
// read the viewer starts.
#pragma once

#include "viewer/text_encoding.h"
#include "viewer/volumes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace poteden {

// The entries of one folder a user would see, unsorted; a link counts as what it
// leads to, a broken link as a file.
struct FolderEntries {
    std::vector<std::string> folders;
    std::vector<std::string> others;
};

// A regular file, open for reading.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;

    // Its length when it was opened.
    virtual std::uint64_t size() const = 0;

    // Reads up to `most` bytes from `offset` into `into`, fewer only at the file's end:
    // how many were read; nothing when the read failed.
    virtual std::optional<std::size_t> readAt(std::uint64_t offset, char* into, std::size_t most) = 0;
};

class ViewerFileSystem {
public:
    virtual ~ViewerFileSystem() = default;

    // The mounted volumes a user would call drives, sorted by root ("/" first).
    virtual std::vector<Volume> volumes() = 0;

    // Nothing when the folder cannot be opened or read; `why` then says why.
    virtual std::optional<FolderEntries> readFolder(const std::string& folder, std::errc& why) = 0;

    // A regular file, after links; nothing for anything else, or when it cannot be
    // opened for reading. Opening never waits: a FIFO or a device is refused at once.
    virtual std::unique_ptr<ReadableFile> openFile(const std::string& path) = 0;

    // `bytes` as UTF-8 text. Never fails: what does not decode becomes U+FFFD, and
    // control characters pass unchanged.
    virtual std::string decode(std::string_view bytes, TextEncoding encoding) = 0;
};

struct FileHead {
    std::string bytes;       // the first bytes of the file, at most as many as asked for
    std::uint64_t size = 0;  // the whole file's length
};

// The first `most` bytes of a regular file (all of it when shorter), read in a single
// request, so a 10 GB file costs what a 57 KB one does. Nothing when the file cannot
// be opened or read.
std::optional<FileHead> ReadFileHead(ViewerFileSystem& files, const std::string& path, std::size_t most);

}  // namespace poteden
