#include "viewer/picture_file.h"

#include "platform/regular_file.h"
#include "viewer/picture_head.h"

#include <QFile>
#include <QImageReader>

namespace poteden {

namespace {

// The largest picture Qt's readers may allocate: kMostPicturePixels at 8 bytes a
// pixel, the deepest form they decode to (16 bits a channel).
constexpr int kAllocationLimitMB = int((kMostPicturePixels * 8 + (1 << 20) - 1) >> 20);

bool tooLarge(QSize size) { return size.isValid() && TooManyPixels(size.width(), size.height()); }

// A file whose reads fail once its read is abandoned.
class AbandonableFile : public QFile {
public:
    explicit AbandonableFile(const std::atomic_bool& abandoned) : abandoned_(abandoned) {}

protected:
    qint64 readData(char* data, qint64 most) override { return abandoned_ ? -1 : QFile::readData(data, most); }

private:
    const std::atomic_bool& abandoned_;
};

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

PictureLoad LoadPictureFile(const std::string& path, const std::atomic_bool& abandoned)
{
    using Outcome = PictureLoad::Outcome;
    if (abandoned)
        return {Outcome::Abandoned, {}};
    const std::optional<RegularFile> opened = RegularFile::open(path);
    if (!opened)
        return {};
    // The descriptor stays the opened file's, which closes it after the reader is done.
    AbandonableFile file(abandoned);
    if (!file.open(opened->descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    const QByteArray head = file.peek(kPictureHeadBytes);
    const std::string_view headBytes(head.constData(), static_cast<std::size_t>(head.size()));

    QImageReader reader(&file);
    reader.setAllocationLimit(kAllocationLimitMB);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format == "bmp" && BitmapClaimsTooMuch(headBytes))
        return {Outcome::TooLarge, {}};
    // Other formats with several images (animations) show their first.
    if (format == "ico" || format == "cur") {
        if (IconClaimsTooMuch(headBytes, opened->size()))
            return {Outcome::TooLarge, {}};
        const int count = reader.imageCount();
        if (count > 1 && !reader.jumpToImage(largestImage(reader, count)))
            return {};
    }
    if (tooLarge(reader.size()))
        return {Outcome::TooLarge, {}};
    QImage picture = reader.read();
    if (abandoned)
        return {Outcome::Abandoned, {}};
    if (picture.isNull())
        return {};
    return {Outcome::Loaded, std::move(picture)};
}

}  // namespace poteden
