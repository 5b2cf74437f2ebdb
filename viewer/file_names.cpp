#include "viewer/file_names.h"

#include "viewer/text_encoding.h"

namespace poteden {

namespace {

// One character of a name: a whole UTF-8 sequence, or a single byte where the
// name is no UTF-8 there, kept apart from every real character (0xDC00 + byte, as
// surrogates never appear in valid UTF-8). Letters A-Z fold to lower case.
std::u32string characters(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const Utf8Scan scan = ScanUtf8(text.substr(i, 4));
        std::size_t length = 1;
        if (lead >= 0xC2 && lead <= 0xF4 && scan.validLength > 0)
            length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 1 && lead >= 0x80) {
            out += static_cast<char32_t>(0xDC00 + lead);
        } else if (length == 1) {
            out += static_cast<char32_t>((lead >= 'A' && lead <= 'Z') ? lead - 'A' + 'a' : lead);
        } else {
            char32_t c = lead & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            out += c;
        }
        i += length;
    }
    return out;
}

// Wildcard matching by the usual two-pointer walk: on a mismatch, go back to the
// last "*" and let it swallow one more character. A "*" in the mask is always a
// wildcard, also where the name holds a "*". Linear in practice, never exponential.
bool matchesMask(std::u32string_view name, std::u32string_view mask)
{
    std::size_t n = 0, m = 0;
    std::size_t starMask = std::u32string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == U'*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == U'?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (starMask != std::u32string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == U'*')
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
    const std::u32string folded = characters(name);
    std::size_t start = 0;
    while (start <= pattern.size()) {
        std::size_t end = pattern.find(';', start);
        if (end == std::string_view::npos)
            end = pattern.size();
        const std::string_view mask = pattern.substr(start, end - start);
        if (!mask.empty() && matchesMask(folded, characters(mask)))
            return true;
        start = end + 1;
    }
    return false;
}

bool IsUnder(std::string_view path, std::string_view root)
{
    if (root.empty() || path.substr(0, root.size()) != root)
        return false;
    // A root that ends in "/" ("/", "C:/") has its separator already.
    return path.size() == root.size() || root.back() == '/' || path[root.size()] == '/';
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
