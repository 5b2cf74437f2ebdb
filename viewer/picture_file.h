// A picture file read for the picture box: JPEG, Windows bitmap, icon (its
// largest image) and whatever else Qt's image readers know, turned upright by its
// orientation tag.
//
// Only regular files are opened, without blocking, so a FIFO or a device is refused
// at once. Pictures of up to kMostPicturePixels show (a 250-megapixel scan or
// panorama, 32 bits a pixel); one that declares more is refused as too large
// before any memory is taken for it, so a small file that claims a huge picture
// (a decompression bomb) costs nothing. An icon whose directory claims more
// images than the file can hold is damaged and refused without looking at them.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>

namespace poteden {

inline constexpr int kPictureMemoryLimitMB = 1024;
inline constexpr std::int64_t kMostPicturePixels = std::int64_t(kPictureMemoryLimitMB) * 1024 * 1024 / 4;
static_assert(kMostPicturePixels >= 250'000'000);

struct PictureLoad {
    enum class Outcome { Loaded, Unreadable, TooLarge };
    Outcome outcome = Outcome::Unreadable;
    QImage picture;  // only when loaded
};

PictureLoad LoadPictureFile(const std::string& path);

}  // namespace poteden
