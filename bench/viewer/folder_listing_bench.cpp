// Folders of 10,000 and 100,000 files, half of them text files: the Qt-free listing
// (one readdir pass, masks, sort), the viewer opening on the folder until it is on
// screen, and the viewer refilling its lists as a change of mode does. Each row
// reports its time per file, which stays flat when the cost grows with the count.
// Runs without a display (offscreen).
#include "platform/local_file_system.h"
#include "viewer/folder_listing.h"
#include "viewer/frm_view.h"

#include "widgets/app_setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

std::map<int, std::unique_ptr<QTemporaryDir>> gFolders;
poteden::LocalFileSystem gFiles;

// A folder of `count` empty files, made once.
std::string folderOf(int count)
{
    std::unique_ptr<QTemporaryDir>& dir = gFolders[count];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        for (int i = 0; i < count; ++i) {
            QFile file(dir->filePath(QStringLiteral("file%1.%2").arg(i, 6, 10, QChar('0')).arg(i % 2 ? "txt" : "jpg")));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(file.fileName()));
        }
    }
    return dir->path().toStdString();
}

poteden::frmView::Services servicesIn(const std::string& folder) { return {gFiles, folder, folder, {}}; }

void perFile(benchmark::State& state, int filesPerRun)
{
    state.counters["per file"] =
        benchmark::Counter(filesPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void listCore(benchmark::State& state)
{
    const std::string folder = folderOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::errc why{};
        auto entries = gFiles.readFolder(folder, why);
        const auto listing =
            poteden::ListingOf(std::move(entries->folders), std::move(entries->others), "*.txt;*.lst;*.log");
        benchmark::DoNotOptimize(listing);
    }
    perFile(state, static_cast<int>(state.range(0)));
}
BENCHMARK(listCore)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// From making the viewer to its first painting, as opening it from the menu does.
void openViewer(benchmark::State& state)
{
    const std::string folder = folderOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        poteden::frmView form(servicesIn(folder));
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            state.SkipWithError("the viewer did not show");
        QCoreApplication::processEvents();
    }
    perFile(state, static_cast<int>(state.range(0)));
}
BENCHMARK(openViewer)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One round trip text → picture → text refills the lists twice.
void refillWindowLists(benchmark::State& state)
{
    poteden::frmView form(servicesIn(folderOf(static_cast<int>(state.range(0)))));
    form.show();
    auto* textOption = form.findChild<QRadioButton*>("optType_0");
    auto* pictureOption = form.findChild<QRadioButton*>("optType_1");
    for (auto _ : state) {
        pictureOption->setChecked(true);
        QCoreApplication::processEvents();
        textOption->setChecked(true);
        QCoreApplication::processEvents();
    }
    perFile(state, 2 * static_cast<int>(state.range(0)));
}
BENCHMARK(refillWindowLists)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    poteden::setupApplication();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gFolders.clear();
    return 0;
}
