// How large a picture the viewer shows, and what the first bytes of a picture file
// claim before any of it is decoded.
//
// Pictures of up to kMostPicturePixels show (a 250-megapixel scan or panorama); one
// that declares more is refused as too large before any memory is taken for it, so
// a small file that claims a huge picture (a decompression bomb) costs nothing. Most
// readers say the declared size themselves; two claims are read here because Qt's
// readers hide them behind a plain failure:
//   - a Windows bitmap whose header declares more than kMostPicturePixels (Qt
//     refuses it as unreadable);
//   - an icon or cursor whose directory claims more images than the file can hold
//     (16 bytes a directory entry): a claim of more than the file is.
//
//   if (reader.format() == "bmp" && BitmapClaimsTooMuch(file.peek(kPictureHeadBytes))) refuse as too large;
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace poteden {

inline constexpr std::int64_t kMostPicturePixels = 260'000'000;

// Enough of a file's head for the claims above.
inline constexpr std::size_t kPictureHeadBytes = 26;

// True when a picture of `width` × `height` is more than the viewer shows.
constexpr bool TooManyPixels(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width * height > kMostPicturePixels;
}

// For a file read as a Windows bitmap: whether `head`, its first bytes, declares
// more pixels than the viewer shows. A head too damaged to tell is left to the reader.
bool BitmapClaimsTooMuch(std::string_view head);

// For a file read as an icon or cursor: whether `head`, its first bytes, claims more
// images than its `fileSize` bytes can hold.
bool IconClaimsTooMuch(std::string_view head, std::uint64_t fileSize);

}  // namespace poteden
