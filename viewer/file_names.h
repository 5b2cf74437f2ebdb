// Names in the viewer's three lists: the full path of a chosen file, the
// wildcard patterns of the two modes, and the chain of folders the folder list
// shows from a volume's root down to the current folder.
//
// Paths are in the one form Qt gives them on every system: "/" between names, and
// a volume's root that ends in one ("/", "C:/"). Names are bytes, UTF-8 where they
// can be read as such. Masks know "*" (any run of characters, also none) and "?" (one
// character); letters match without regard to case, so photo.JPG is a picture.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace poteden {

inline constexpr char kTextPattern[] = "*.txt;*.lst;*.log";
inline constexpr char kPicturePattern[] = "*.jpg;*.bmp;*.ico";

// The folder followed by the name, with one "/" between them: none is added when
// the folder already ends in one, as the root "/" does.
std::string FullPath(std::string_view folder, std::string_view name);

// True when `name` matches any of the ";"-separated masks of `pattern`.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// One row of the folder list above the current folder's subfolders.
struct FolderLink {
    std::string name;  // the volume's root shows its whole path
    std::string path;
};

// The volume's root, then each folder down to and including `folder`. A folder
// outside the volume gives the root alone.
std::vector<FolderLink> FolderChain(std::string_view volumeRoot, std::string_view folder);

// True when `path` is `root` or lies under it, name by name ("/media/u" is not under "/media/us").
bool IsUnder(std::string_view path, std::string_view root);

}  // namespace poteden
