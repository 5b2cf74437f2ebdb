/*
 * Turns a folder's entries as read into the two lists. File names that match no mask of the
 * pattern are dropped; subfolders are not filtered. Both lists are then sorted with
 * lessIgnoringCase.
 */
#include "viewer/folder_listing.h"

#include "viewer/file_names.h"

#include <algorithm>

namespace poteden {

namespace {

int fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? u - 'A' + 'a' : u;
}

// Compares ASCII-folded bytes first, then puts the shorter name first, and uses plain byte order
// only for names equal apart from case, so "a" < "B" and "Ab" < "ab".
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

}  // namespace

FolderListing ListingOf(std::vector<std::string> subfolders, std::vector<std::string> others,
                        std::string_view pattern)
{
    FolderListing listing;
    listing.subfolders = std::move(subfolders);
    listing.files = std::move(others);
    std::erase_if(listing.files, [pattern](const std::string& name) { return !MatchesPattern(name, pattern); });
    std::sort(listing.subfolders.begin(), listing.subfolders.end(), lessIgnoringCase);
    std::sort(listing.files.begin(), listing.files.end(), lessIgnoringCase);
    return listing;
}

}  // namespace poteden
