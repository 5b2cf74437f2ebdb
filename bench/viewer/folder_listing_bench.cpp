// Listing a folder of 10,000 files, half of them text files: the Qt-free listing
// (one readdir pass, masks, sort) and the window refilling its folder and file
// lists, as a change of mode does. Runs without a display (offscreen).
#include "viewer/folder_listing.h"
#include "viewer/frm_view.h"

#include "widgets/app_setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kFiles = 10000;
QString gFolder;

void listCore(benchmark::State& state)
{
    std::size_t listed = 0;
    for (auto _ : state) {
        const auto listing = poteden::ListFolder(gFolder.toStdString(), "*.txt;*.lst;*.log");
        listed = listing ? listing->files.size() : 0;
        benchmark::DoNotOptimize(listed);
    }
    state.counters["files listed"] = static_cast<double>(listed);
}
BENCHMARK(listCore)->Unit(benchmark::kMillisecond);

// One round trip text → picture → text refills the lists twice.
void refillWindowLists(benchmark::State& state)
{
    poteden::frmView::Places places;
    places.applicationFolder = gFolder.toStdString();
    places.currentFolder = places.applicationFolder;
    places.volumes = {{"/", ""}};
    poteden::frmView form(nullptr, places);
    auto* textOption = form.findChild<QRadioButton*>("optType_0");
    auto* pictureOption = form.findChild<QRadioButton*>("optType_1");
    for (auto _ : state) {
        pictureOption->setChecked(true);
        textOption->setChecked(true);
    }
}
BENCHMARK(refillWindowLists)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    poteden::setupApplication();

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    gFolder = dir.path();
    for (int i = 0; i < kFiles; ++i) {
        QFile file(dir.filePath(QStringLiteral("file%1.%2").arg(i, 5, 10, QChar('0')).arg(i % 2 ? "txt" : "jpg")));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
