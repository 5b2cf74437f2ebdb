#include "viewer/folder_listing.h"

#include "viewer/file_names.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace poteden {

namespace {

int fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? u - 'A' + 'a' : u;
}

// Case decides only between names that are otherwise equal, so the order is total.
bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (fold(a[i]) != fold(b[i]))
            return fold(a[i]) < fold(b[i]);
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool isFolderEntry(DIR* dir, const dirent* entry)
{
    if (entry->d_type == DT_DIR)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    return ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::optional<FolderListing> ListFolder(const std::string& folder, std::string_view pattern)
{
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir)
        return std::nullopt;
    FolderListing listing;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (!entry) {
            if (errno != 0)
                return std::nullopt;
            break;
        }
        const std::string_view name = entry->d_name;
        if (name.empty() || name.front() == '.')
            continue;
        if (isFolderEntry(dir.get(), entry))
            listing.subfolders.emplace_back(name);
        else if (MatchesPattern(name, pattern))
            listing.files.emplace_back(name);
    }
    std::sort(listing.subfolders.begin(), listing.subfolders.end(), lessIgnoringCase);
    std::sort(listing.files.begin(), listing.files.end(), lessIgnoringCase);
    return listing;
}

bool IsReadableFolder(const std::string& path)
{
    std::unique_ptr<DIR, DirCloser> dir(::opendir(path.c_str()));
    return dir != nullptr;
}

}  // namespace poteden
