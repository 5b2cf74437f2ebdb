// What the folder list and the file list show of one folder: its subfolders, and
// the names of its other entries that match the file list's pattern.
//
//   std::optional<FolderEntries> entries = files.readFolder(folder, why);   // viewer_file_system.h
//   FolderListing listing = ListingOf(std::move(entries->folders), std::move(entries->others), "*.txt");
//
// The entries are those a user would see: what the system hides is left out before.
// Both lists are sorted by name without regard to case; case decides only between
// names that are otherwise equal, so the order is total.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace poteden {

struct FolderListing {
    std::vector<std::string> subfolders;
    std::vector<std::string> files;
};

// `subfolders` and `others`: a folder's entries as read, in any order.
FolderListing ListingOf(std::vector<std::string> subfolders, std::vector<std::string> others,
                        std::string_view pattern);

}  // namespace poteden
