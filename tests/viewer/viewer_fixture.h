// What the viewer's window tests share: a folder of sample files made on the spot
// (text in two encodings, pictures, an icon of two sizes, a FIFO, picture bombs),
// the viewer opened on it with a file system of the sample's own, real drags, and a
// picture reader a test can hold back.
#pragma once

#include "platform/local_file_system.h"
#include "viewer/frm_view.h"

#include "viewer/view_controls.h"
#include "widgets/app_setup.h"
#include "widgets/twips.h"
#include "tests/common/box_answerer.h"
#include "tests/common/find_control.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtEndian>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <sys/stat.h>

namespace viewertest {

using poteden::frmView;

inline const QString kFailure = QString::fromUtf8("ファイルのオープンに失敗しました。");
inline const QString kTooLarge =
    QString::fromUtf8("画像が大きすぎるため表示できません。\n表示できるのは２億６千万画素までです。");
inline const QString kFailureTitle = QString::fromUtf8("オープンエラー");

inline QStringList rows(const QAbstractItemView* list)
{
    QStringList texts;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        texts << list->model()->index(i, 0).data().toString();
    return texts;
}

inline QByteArray png(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An icon file of two PNG images, the larger one second.
inline QByteArray twoSizeIcon()
{
    const QByteArray images[] = {png(16, 16, Qt::red), png(48, 48, Qt::blue)};
    QByteArray ico;
    const auto put16 = [&ico](quint16 v) { ico.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto put32 = [&](quint32 v) { put16(quint16(v & 0xFFFF)); put16(quint16(v >> 16)); };
    put16(0);
    put16(1);
    put16(2);
    quint32 offset = 6 + 2 * 16;
    for (int i = 0; i < 2; ++i) {
        const int side = i == 0 ? 16 : 48;
        ico.append(char(side)).append(char(side)).append(char(0)).append(char(0));
        put16(1);
        put16(32);
        put32(quint32(images[i].size()));
        put32(offset);
        offset += quint32(images[i].size());
    }
    return ico + images[0] + images[1];
}

// A small sound JPEG whose frame header claims `width` × `height`: what a
// decompression bomb declares, or the head of a photo too large to show.
inline QByteArray jpegDeclaring(quint16 width, quint16 height)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        qFatal("no JPEG frame header");
    qToBigEndian(height, bytes.data() + frame + 5);
    qToBigEndian(width, bytes.data() + frame + 7);
    return bytes;
}

// A small sound PNG whose header claims `width` × `height`, its checksum made right.
inline QByteArray pngDeclaring(quint32 width, quint32 height)
{
    QByteArray bytes = png(16, 16, Qt::gray);
    qToBigEndian(width, bytes.data() + 16);
    qToBigEndian(height, bytes.data() + 20);
    quint32 crc = 0xFFFFFFFF;
    for (int i = 12; i < 29; ++i) {
        crc ^= quint8(bytes[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    qToBigEndian(~crc, bytes.data() + 29);
    return bytes;
}

// An icon header whose directory claims 65535 images, followed by one real entry.
inline QByteArray iconOfManyImages()
{
    QByteArray ico = twoSizeIcon();
    ico[4] = char(0xFF);
    ico[5] = char(0xFF);
    return ico;
}

// A bitmap of `bytes` bytes whose header claims `side` × `side` pixels of 32 bits and
// that holds no pixels.
inline QByteArray bitmapBomb(quint32 side, int bytes = 54)
{
    QByteArray bmp(bytes, '\0');
    const auto put32 = [&bmp](int at, quint32 v) { qToLittleEndian(v, bmp.data() + at); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, quint32(bytes));
    put32(10, 54);
    put32(14, 40);
    put32(18, side);
    put32(22, side);
    qToLittleEndian<quint16>(1, bmp.data() + 26);
    qToLittleEndian<quint16>(32, bmp.data() + 28);
    return bmp;
}

inline QWidget* loadingNote(QWidget* anyControl)
{
    return anyControl->window()->findChild<QWidget*>(QStringLiteral("lblLoading"));
}

// Waits until the viewer of `anyControl` loads no picture; false if it never stops.
inline bool settled(QWidget* anyControl)
{
    QWidget* note = loadingNote(anyControl);
    return !note || QTest::qWaitFor([note] { return note->isHidden(); }, 30000);
}

// Sends a whole drag (enter, move, drop) of `data` to `target` and says whether the
// target took it; `copyAllowed` decides what the source offers. The data goes when the
// drag is over, as a real drag's does. A picture dropped has loaded when it returns.
inline bool drag(QWidget* target, std::unique_ptr<QMimeData> owned, bool copyAllowed = true)
{
    QMimeData* data = owned.get();
    const Qt::DropActions offered = copyAllowed ? (Qt::CopyAction | Qt::MoveAction) : Qt::MoveAction;
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, offered, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, offered, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    if (!move.isAccepted() || move.dropAction() != Qt::CopyAction)
        return false;
    QDropEvent drop(QPointF(at), offered, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted() && settled(target);
}

inline std::unique_ptr<QMimeData> files(const QStringList& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// A double click as the mouse makes it: the first click, then the second.
inline void doubleClick(QListWidget* list, QListWidgetItem* item)
{
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The widget Qt would hand a drag at `point` of the window: the deepest one there
// that takes drops.
inline QWidget* dropTargetAt(QWidget& form, QPoint point)
{
    QWidget* w = form.childAt(point);
    while (w && !w->acceptDrops())
        w = w == &form ? nullptr : w->parentWidget();
    return w;
}

// The file system of this computer with the sample folder's volumes, whose folders a
// test can make fail for a reason of its choice.
class SampleFileSystem : public poteden::LocalFileSystem {
public:
    std::vector<poteden::Volume> sampleVolumes;
    std::map<std::string, std::errc> failingFolders;

    std::vector<poteden::Volume> volumes() override { return sampleVolumes; }
    std::optional<poteden::FolderEntries> readFolder(const std::string& folder, std::errc& why) override
    {
        const auto failing = failingFolders.find(folder);
        if (failing == failingFolders.end())
            return LocalFileSystem::readFolder(folder, why);
        why = failing->second;
        return std::nullopt;
    }
};

// The sample folder: app/ is the application folder, volume/ a second volume whose
// inner folder is the process's current folder, missing/ a volume that cannot be read.
class SampleFolder {
public:
    SampleFolder()
    {
        if (!dir_.isValid())
            qFatal("no temporary folder");
        QDir(dir_.path()).mkpath("app/sub");
        QDir(dir_.path()).mkpath("volume/inner");
        write("a.txt", "Hello\tworld");
        write("B.LOG", "\x93\xFA\x96\x7B\x8C\xEA");  // 日本語 in code page 932
        write("utf8.txt", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
        write("empty.txt", "");
        write("notes.md", "not listed");
        write("broken.jpg", "no picture here");
        write("bomb.bmp", bitmapBomb(30000));
        write("bomb60000.bmp", bitmapBomb(60000, 58));
        write("hollow.bmp", bitmapBomb(100));
        write("big.jpg", jpegDeclaring(20000, 15000));
        // Pictures are known by their bytes, not their names: these are PNG files.
        write("bomb65535.jpg", pngDeclaring(65535, 65535));
        write("bomb100000.jpg", pngDeclaring(100000, 100000));
        write("bomb16384.jpg", pngDeclaring(16384, 16384));
        write("many.ico", iconOfManyImages());
        write("icon.ico", twoSizeIcon());
        write("sub/c.txt", "in sub");
        if (::mkfifo(QFile::encodeName(file("pipe.txt")).constData(), 0600) != 0)
            qFatal("no FIFO");
        writeImage("wide.JPG", 400, 200);   // 6000 × 3000 twips
        writeImage("large.bmp", 600, 400);  // 9000 × 6000 twips
        writeImage("small.bmp", 60, 40);
        QFile volumeFile(dir_.filePath("volume/v.txt"));
        if (!volumeFile.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(volumeFile.fileName()));
        system_.sampleVolumes = {{"/", ""}, {path("volume").toStdString(), "VOL"}, {path("missing").toStdString(), ""}};
    }

    QString file(const QString& name) const { return dir_.filePath("app/" + name); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    SampleFileSystem& system() { return system_; }

    // The viewer on the sample folder; its pictures read by `readPicture`, else from the
    // sample's file system.
    std::unique_ptr<frmView> open(poteden::PictureReader readPicture = {})
    {
        const frmView::Services services{system_, path("app").toStdString(), path("volume/inner").toStdString(),
                                         std::move(readPicture)};
        auto form = std::make_unique<frmView>(services);
        form->show();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("viewer not active");
        return form;
    }

private:
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(file(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
    }

    void writeImage(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        if (!image.save(file(name)))
            qFatal("cannot write %s", qPrintable(name));
    }

    QTemporaryDir dir_;
    SampleFileSystem system_;
};

// Clicks a file in the file list; a picture chosen has loaded when it returns,
// unless `wait` is false.
inline void choose(QWidget& form, const QString& name, bool wait = true)
{
    auto* list = control<QListView>(form, "FileSelect");
    const int row = rows(list).indexOf(name);
    QVERIFY2(row >= 0, qPrintable(name));
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    QVERIFY(!wait || settled(&form));
}

// The pool the viewer reads pictures on (made at its first read).
inline QThreadPool* picturePool()
{
    return QCoreApplication::instance()->findChild<QThreadPool*>(QStringLiteral("poteden pictures"),
                                                                  Qt::FindDirectChildrenOnly);
}

// A picture reader that holds every read of one file until released, and notes
// whether the read held was abandoned meanwhile. Reads of other files go through.
class HeldReader {
public:
    HeldReader(const QString& held, poteden::ViewerFileSystem& files)
        : held_(QFile::encodeName(held).toStdString()), files_(files)
    {
    }
    ~HeldReader() { releaseAndFinish(); }

    poteden::PictureReader reader()
    {
        return [this](const std::string& path, const std::atomic_bool& abandoned) {
            if (path == held_) {
                std::unique_lock lock(mutex_);
                ++holding_;
                changed_.wait(lock, [this] { return released_; });
                abandonedSeen_ = abandoned;
            }
            return poteden::LoadPictureFile(files_, path, abandoned);
        };
    }

    // Waits until a read of the file is held.
    bool holding()
    {
        return QTest::qWaitFor([this] {
            const std::lock_guard lock(mutex_);
            return holding_ > 0;
        });
    }

    // Lets the read held go on, waits until it is over and whatever it answered has
    // reached the window's thread; true when it had been abandoned meanwhile.
    bool releaseAndFinish()
    {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
        if (QThreadPool* pool = picturePool())
            pool->waitForDone();
        QCoreApplication::processEvents();
        const std::lock_guard lock(mutex_);
        return abandonedSeen_;
    }

private:
    const std::string held_;
    poteden::ViewerFileSystem& files_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int holding_ = 0;
    bool released_ = false;
    bool abandonedSeen_ = false;
};

inline void pictureMode(QWidget& form) { QTest::mouseClick(control<QRadioButton>(form, "optType_1"), Qt::LeftButton); }
inline void textMode(QWidget& form) { QTest::mouseClick(control<QRadioButton>(form, "optType_0"), Qt::LeftButton); }

}  // namespace viewertest
