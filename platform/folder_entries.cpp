/*
 * Lists one folder with opendir and readdir, sorting each name into folders or others as it comes.
 * DirCloser closes the DIR on every return, error paths included. The type readdir reports settles
 * most entries; only links and unknown types cost an fstatat.
 */
#include "platform/folder_entries.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>

namespace poteden {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool isFolderEntry(DIR* dir, const dirent* entry)
{
    if (entry->d_type == DT_DIR)
        return true;
    // A link or an unknown type is resolved by fstatat relative to the open folder. Flags 0 follow
    // links, so a broken link fails and lands among the others.
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    return ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::optional<FolderEntries> readFolder(const std::string& folder, std::errc& why)
{
    const auto failed = [&why] {
        why = static_cast<std::errc>(errno);
        return std::nullopt;
    };
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir)
        return failed();
    FolderEntries entries;
    for (;;) {
        // readdir returns null both at the end and on error; clearing errno first tells the two
        // apart.
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (!entry) {
            if (errno != 0)
                return failed();
            break;
        }
        const std::string_view name = entry->d_name;
        if (name.empty() || name.front() == '.')
            continue;
        (isFolderEntry(dir.get(), entry) ? entries.folders : entries.others).emplace_back(name);
    }
    return entries;
}

}  // namespace poteden
