// A picture file read for the picture box: JPEG, Windows bitmap, icon (its
// largest image) and whatever else Qt's image readers know (PNG, GIF, and with
// Qt's extra image formats WebP, TIFF, SVG...), turned upright by its orientation
// tag. Made to run off the GUI thread: it touches no widget and gives a QImage.
//
// The file is read through the viewer's file system (viewer_file_system.h), which
// opens only regular files, without blocking, so a FIFO or a device is refused at once. A picture that declares more than kMostPicturePixels, or a head that
// claims more than its file holds (picture_head.h), is refused as too large before
// any memory is taken for it; the one picture decoded is the only copy made.
//
// A read can be abandoned from another thread: from then on the reader gets no
// more of the file, which ends most decoders at once (a JPEG decoder still runs its
// remaining rows, on nothing), and the read answers Abandoned.
#pragma once

#include "viewer/viewer_file_system.h"

#include <QImage>
#include <atomic>
#include <functional>
#include <string>

namespace poteden {

struct PictureLoad {
    enum class Outcome { Loaded, Unreadable, TooLarge, Abandoned };
    Outcome outcome = Outcome::Unreadable;
    QImage picture;  // only when loaded
};

PictureLoad LoadPictureFile(ViewerFileSystem& files, const std::string& path, const std::atomic_bool& abandoned = false);

// How the viewer reads a picture; LoadPictureFile from its file system unless a test
// puts in its own.
using PictureReader = std::function<PictureLoad(const std::string& path, const std::atomic_bool& abandoned)>;

}  // namespace poteden
