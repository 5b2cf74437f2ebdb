// The entries of one folder, read in one pass of readdir: the kind of an entry comes
// with it on most file systems, so a folder of 10,000 files costs no 10,000 stat calls.
// A link counts as what it points to; a broken link as a file. "." and ".." are left
// out; every other name comes as the file system holds it, unsorted.
#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace poteden {

struct FolderEntries {
    std::vector<std::string> folders;
    std::vector<std::string> others;
};

// Empty when the folder cannot be opened or read; `why`, when given, then says why.
std::optional<FolderEntries> readFolder(const std::string& folder, std::errc* why = nullptr);

}  // namespace poteden
