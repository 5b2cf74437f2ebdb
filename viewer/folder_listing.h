// What the folder list and the file list show of one folder: its subfolders, and
// the names of its other entries that match the file list's pattern.
//
// Names starting with "." are hidden, as file managers hide them. A link counts as
// what it points to; a broken link as a file. Both lists are sorted by name without
// regard to case. One pass of readdir: the kind of an entry comes with it on most
// file systems, so a folder of 10,000 files costs no 10,000 stat calls.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace poteden {

struct FolderListing {
    std::vector<std::string> subfolders;
    std::vector<std::string> files;
};

// Empty when the folder cannot be opened or read.
std::optional<FolderListing> ListFolder(const std::string& folder, std::string_view pattern);

// True when `path` is a folder that can be listed.
bool IsReadableFolder(const std::string& path);

}  // namespace poteden
