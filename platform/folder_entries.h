// The entries of one folder, read in one pass of readdir: the kind of an entry comes
// with it on most file systems, so a folder of 10,000 files costs no 10,000 stat calls.
// A link counts as what it points to; a broken link as a file. Names starting with
// "." are hidden, as file managers hide them, and so are "." and ".."; every other
// name comes as the file system holds it, unsorted.
#pragma once

#include "viewer/viewer_file_system.h"

#include <optional>
#include <string>
#include <system_error>

namespace poteden {

// Empty when the folder cannot be opened or read; `why` then says why.
std::optional<FolderEntries> readFolder(const std::string& folder, std::errc& why);

}  // namespace poteden
