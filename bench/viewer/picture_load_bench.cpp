// A picture dropped on the viewer, from the drop until it shows: JPEG photos of 10, 48
// and 100 megapixels and a PNG of 100. Besides the time each row reports
//   longest gap  the longest the event loop went unserved (a 5 ms timer's worst
//                delay), which is how long the window froze;
//   peak MB      how far the process's peak memory rose over what it held before
//                the drop, against one decoded copy ("picture MB").
// The pictures are made once, in a temporary folder, of noise over gradients so that
// they compress as photos do. Runs without a display (offscreen).
#include "platform/local_file_system.h"
#include "viewer/frm_view.h"
#include "viewer/view_controls.h"

#include "widgets/app_setup.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

std::unique_ptr<QTemporaryDir> gFolder;
std::map<QString, QString> gPictures;

QImage noisePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        quint32 seed = quint32(y) * 2654435761u;
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = qRgb(x * 255 / width, y * 255 / height, int(seed >> 26) * 4);
        }
    }
    return picture;
}

// The picture of `width` × `height` in `format`, made once.
QString pictureFile(int width, int height, const char* format)
{
    const QString name = QStringLiteral("%1x%2.%3").arg(width).arg(height).arg(format);
    QString& path = gPictures[name];
    if (path.isEmpty()) {
        path = gFolder->filePath(name);
        if (!noisePicture(width, height).save(path, format, 80))
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// VmHWM and VmRSS of /proc/self/status, in kB.
long long statusKilobytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key + ":") {
            long long value = 0;
            status >> value;
            return value;
        }
    }
    return 0;
}

// Lets the peak count from now (Linux: "5" resets VmHWM).
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

void dropOn(QWidget* target, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(5, 5);
    const Qt::DropActions offered = Qt::CopyAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

void loadPicture(benchmark::State& state, const char* format)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const QString path = pictureFile(width, height, format);

    poteden::LocalFileSystem files;
    poteden::frmView form({files});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("the viewer did not show");
    form.findChild<QRadioButton*>("optType_1")->click();
    auto* picture = form.findChild<poteden::PictureBox*>("PicView");
    auto* clear = form.findChild<QPushButton*>("cmdDummy");

    qint64 longestGap = 0;
    long long peakRise = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear->click();
        QCoreApplication::processEvents();
        const long long before = statusKilobytes("VmRSS");
        resetPeakMemory();
        state.ResumeTiming();

        QEventLoop loop;
        QElapsedTimer sinceTick;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, sinceTick.restart());
            if (!picture->picture().isNull())
                loop.quit();
        });
        sinceTick.start();
        tick.start();
        dropOn(picture, path);
        QTimer::singleShot(120'000, &loop, [&] {
            state.SkipWithError("the picture did not show");
            loop.quit();
        });
        loop.exec();

        state.PauseTiming();
        peakRise = std::max(peakRise, statusKilobytes("VmHWM") - before);
        state.ResumeTiming();
    }
    state.counters["longest gap ms"] = double(longestGap);
    state.counters["peak MB"] = double(peakRise) / 1024;
    state.counters["picture MB"] = double(width) * height * 4 / (1024 * 1024);
}

void jpeg(benchmark::State& state) { loadPicture(state, "jpg"); }
void png(benchmark::State& state) { loadPicture(state, "png"); }

BENCHMARK(jpeg)
    ->Args({3872, 2592})
    ->Args({8000, 6000})
    ->Args({10000, 10000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(png)->Args({10000, 10000})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    poteden::setupApplication();
    gFolder = std::make_unique<QTemporaryDir>();
    if (!gFolder->isValid())
        qFatal("no temporary folder");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gFolder.reset();
    return 0;
}
