// A picture file read for the picture box: JPEG, Windows bitmap, icon (its
// largest image) and whatever else Qt's image readers know, turned upright by its
// orientation tag.
//
// Only regular files are opened, without blocking, so a FIFO or a device is refused
// at once. A picture whose decoded size would pass kPictureMemoryLimitMB is refused
// before any memory is taken for it, so a small file that claims a huge picture
// (a decompression bomb) fails like a damaged one.
#pragma once

#include <QImage>
#include <optional>
#include <string>

namespace poteden {

inline constexpr int kPictureMemoryLimitMB = 128;

// Empty when the file cannot be opened or read as a picture.
std::optional<QImage> LoadPictureFile(const std::string& path);

}  // namespace poteden
