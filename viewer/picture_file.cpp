#include "viewer/picture_file.h"

#include "platform/regular_file.h"

#include <QFile>
#include <QImageReader>

namespace poteden {

namespace {

bool tooLarge(QSize size) { return size.isValid() && qint64(size.width()) * size.height() > kMostPicturePixels; }

// Each image of an icon has a 16-byte entry after the 6-byte header.
bool iconDirectoryFits(qint64 fileSize, int count) { return 6 + qint64(count) * 16 <= fileSize; }

// The image of an icon with the most pixels; the first when the reader cannot tell
// sizes without decoding.
int largestImage(QImageReader& reader, int count)
{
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

PictureLoad LoadPictureFile(const std::string& path)
{
    using Outcome = PictureLoad::Outcome;
    const std::optional<RegularFile> opened = RegularFile::open(path);
    if (!opened)
        return {};
    const auto fileSize = static_cast<qint64>(opened->size());
    // The descriptor stays the opened file's, which closes it after the reader is done.
    QFile file;
    if (!file.open(opened->descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};

    QImageReader reader(&file);
    reader.setAllocationLimit(kPictureMemoryLimitMB);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    // Other formats with several images (animations) show their first.
    if (format == "ico" || format == "cur") {
        const int count = reader.imageCount();
        if (count > 1) {
            if (!iconDirectoryFits(fileSize, count) || !reader.jumpToImage(largestImage(reader, count)))
                return {};
        }
    }
    if (tooLarge(reader.size()))
        return {Outcome::TooLarge, {}};
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    return {Outcome::Loaded, std::move(picture)};
}

}  // namespace poteden
