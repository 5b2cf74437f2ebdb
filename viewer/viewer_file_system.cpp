/*
 * Reads a file's first bytes through ViewerFileSystem with one readAt call, keeping the length the
 * open file reported.
 */
#include "viewer/viewer_file_system.h"

#include <algorithm>

namespace poteden {

std::optional<FileHead> ReadFileHead(ViewerFileSystem& files, const std::string& path, std::size_t most)
{
    const std::unique_ptr<ReadableFile> file = files.openFile(path);
    if (!file)
        return std::nullopt;
    FileHead head;
    head.size = file->size();
    // The buffer takes the smaller of the two sizes: a 100-byte file asked for 4096 bytes gets a
    // 100-byte buffer.
    head.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(head.size, most)));
    // A file that shrank since it was opened ends early.
    const std::optional<std::size_t> got = file->readAt(0, head.bytes.data(), head.bytes.size());
    if (!got)
        return std::nullopt;
    head.bytes.resize(*got);
    return head;
}

}  // namespace poteden
