#include "viewer/picture_file.h"

#include "viewer/text_file_reader.h"

#include <QFile>
#include <QImageReader>
#include <unistd.h>

namespace poteden {

namespace {

// The image of a multi-image file (an icon's sizes) with the most pixels; the
// first when the reader cannot tell sizes without decoding.
int largestImage(QImageReader& reader)
{
    const int count = reader.imageCount();
    int best = 0;
    qint64 bestArea = -1;
    for (int i = 0; i < count; ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QSize size = reader.size();
        const qint64 area = qint64(size.width()) * size.height();
        if (size.isValid() && area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace

std::optional<QImage> LoadPictureFile(const std::string& path)
{
    std::optional<RegularFile> opened = RegularFile::open(path);
    if (!opened)
        return std::nullopt;
    QFile file;
    const int descriptor = opened->release();
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }

    QImageReader reader(&file);
    reader.setAllocationLimit(kPictureMemoryLimitMB);
    reader.setAutoTransform(true);
    if (reader.imageCount() > 1) {
        const int best = largestImage(reader);
        if (!reader.jumpToImage(best))
            return std::nullopt;
    }
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

}  // namespace poteden
