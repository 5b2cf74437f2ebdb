#include "viewer/file_names.h"

namespace poteden {

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Wildcard matching by the usual two-pointer walk: on a mismatch, go back to the
// last "*" and let it swallow one more character. Linear in practice, never exponential.
bool matchesMask(std::string_view name, std::string_view mask)
{
    std::size_t n = 0, m = 0;
    std::size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || lower(mask[m]) == lower(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

}  // namespace

std::string FullPath(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    std::size_t start = 0;
    while (start <= pattern.size()) {
        std::size_t end = pattern.find(';', start);
        if (end == std::string_view::npos)
            end = pattern.size();
        const std::string_view mask = pattern.substr(start, end - start);
        if (!mask.empty() && matchesMask(name, mask))
            return true;
        start = end + 1;
    }
    return false;
}

bool IsUnder(std::string_view path, std::string_view root)
{
    if (root == "/")
        return !path.empty() && path.front() == '/';
    return path.substr(0, root.size()) == root && (path.size() == root.size() || path[root.size()] == '/');
}

std::vector<FolderLink> FolderChain(std::string_view volumeRoot, std::string_view folder)
{
    std::vector<FolderLink> chain{{std::string(volumeRoot), std::string(volumeRoot)}};
    if (!IsUnder(folder, volumeRoot))
        return chain;
    std::string path(volumeRoot);
    std::size_t at = volumeRoot.size();
    while (at < folder.size()) {
        if (folder[at] == '/') {
            ++at;
            continue;
        }
        std::size_t end = folder.find('/', at);
        if (end == std::string_view::npos)
            end = folder.size();
        const std::string_view name = folder.substr(at, end - at);
        path = FullPath(path, name);
        chain.push_back({std::string(name), path});
        at = end;
    }
    return chain;
}

}  // namespace poteden
