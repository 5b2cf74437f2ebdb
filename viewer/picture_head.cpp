#include "viewer/picture_head.h"

#include <cstdlib>

namespace poteden {

namespace {

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

// The BITMAPCOREHEADER (12 bytes) holds 16-bit sizes; the later headers 32-bit
// ones, the height negative for a picture stored top down.
bool BitmapClaimsTooMuch(std::string_view head)
{
    if (head.size() < 26 || head.substr(0, 2) != "BM")
        return false;
    const std::uint32_t infoSize = littleEndian(head, 14, 4);
    if (infoSize == 12)
        return TooManyPixels(littleEndian(head, 18, 2), littleEndian(head, 20, 2));
    if (infoSize < 40)
        return false;
    const auto width = static_cast<std::int32_t>(littleEndian(head, 18, 4));
    const auto height = static_cast<std::int32_t>(littleEndian(head, 22, 4));
    return TooManyPixels(std::llabs(width), std::llabs(height));
}

// Header: 0, type (1 icon, 2 cursor), image count; then a 16-byte entry an image.
bool IconClaimsTooMuch(std::string_view head, std::uint64_t fileSize)
{
    return head.size() >= 6 && 6 + std::uint64_t(littleEndian(head, 4, 2)) * 16 > fileSize;
}

}  // namespace poteden
