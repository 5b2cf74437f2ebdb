#include "viewer/picture_file.h"

#include "viewer/picture_head.h"

#include <QImageReader>

namespace poteden {

namespace {

// The largest picture Qt's readers may allocate: kMostPicturePixels at 8 bytes a
// pixel, the deepest form they decode to (16 bits a channel).
constexpr int kAllocationLimitMB = int((kMostPicturePixels * 8 + (1 << 20) - 1) >> 20);

bool tooLarge(QSize size) { return size.isValid() && TooManyPixels(size.width(), size.height()); }

// The file as Qt's image readers read it, whose reads fail once its read is
// abandoned. Unbuffered, so that each read asks the file for the bytes at the
// reader's own position.
class PictureDevice : public QIODevice {
public:
    PictureDevice(ReadableFile& file, const std::atomic_bool& abandoned) : file_(file), abandoned_(abandoned) {}

    bool isSequential() const override { return false; }
    qint64 size() const override { return static_cast<qint64>(file_.size()); }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        if (abandoned_ || most < 0)
            return -1;
        const std::optional<std::size_t> got =
            file_.readAt(static_cast<std::uint64_t>(pos()), data, static_cast<std::size_t>(most));
        return got ? static_cast<qint64>(*got) : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    ReadableFile& file_;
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

PictureLoad LoadPictureFile(ViewerFileSystem& files, const std::string& path, const std::atomic_bool& abandoned)
{
    using Outcome = PictureLoad::Outcome;
    if (abandoned)
        return {Outcome::Abandoned, {}};
    const std::unique_ptr<ReadableFile> opened = files.openFile(path);
    if (!opened)
        return {};
    PictureDevice file(*opened, abandoned);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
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
