// The head of a text file as the viewer shows it: at most MaxTextBytes bytes, one
// fewer when the last of them is 1A hex, the end-of-file mark of old text files. A
// 1A byte before the last one is kept as it is.
//
//   const std::optional<FileHead> file = ReadFileHead(files, path, MaxTextBytes);   // viewer_file_system.h
//   if (std::optional<TextHead> head = file ? TextHeadOf(file->bytes, file->size) : std::nullopt)
//       show(head->bytes, head->cutByLimit);
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace poteden {

inline constexpr std::size_t MaxTextBytes = 57000;

struct TextHead {
    std::string bytes;
    // The file goes on beyond MaxTextBytes, so the last character may be cut in two.
    bool cutByLimit = false;
};

// `bytes`: the first bytes of a file of `fileSize` bytes, as read. Empty when there
// are none: an empty file shows nothing.
std::optional<TextHead> TextHeadOf(std::string bytes, std::uint64_t fileSize);

}  // namespace poteden
