#include "viewer/text_head.h"

#include <algorithm>

namespace poteden {

std::optional<TextHead> TextHeadOf(std::string bytes, std::uint64_t fileSize)
{
    const std::size_t shown = static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, MaxTextBytes));
    if (bytes.size() > shown)
        bytes.resize(shown);
    if (bytes.empty())
        return std::nullopt;
    // Only the file's own last byte, or the last within the limit, is the mark: a
    // file that shrank while it was read ends before it.
    const bool whole = bytes.size() == shown;
    TextHead head{std::move(bytes), fileSize > MaxTextBytes};
    if (whole && head.bytes.back() == '\x1A')
        head.bytes.pop_back();
    return head;
}

}  // namespace poteden
