// Reading a file's head for the viewer: a 10 GB sparse file against a 1 KB file and
// a file of exactly 57000 bytes. The length comes from the file system and the read
// is one request of at most 57000 bytes, so the 10 GB file costs what the 57000-byte
// one does (the same within noise); against the 1 KB file it pays only for copying
// 56 KB more. The last lines give the ratios. The files are sparse, take next to no
// disk space and are removed afterwards.
#include "platform/local_file_system.h"
#include "viewer/text_head.h"

#include "bench/common/ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>

namespace {

std::string gFolder;

std::string makeFile(const char* name, long long size)
{
    const std::string path = gFolder + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string line = "a line of text for the viewer's benchmark\n";
    bool ok = fd >= 0;
    for (long long written = 0; ok && written + static_cast<long long>(line.size()) <= 1024; written += line.size())
        ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ok = ok && ::ftruncate(fd, size) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!ok) {
        std::fprintf(stderr, "cannot make %s\n", path.c_str());
        std::exit(1);
    }
    return path;
}

void readHead(benchmark::State& state, const std::string& path)
{
    poteden::LocalFileSystem files;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto file = poteden::ReadFileHead(files, path, poteden::MaxTextBytes);
        const auto head = file ? poteden::TextHeadOf(file->bytes, file->size) : std::nullopt;
        bytes = head ? head->bytes.size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes shown"] = static_cast<double>(bytes);
}

}  // namespace

int main(int argc, char** argv)
{
    char folder[] = "/tmp/poteden-text-read-XXXXXX";
    if (!::mkdtemp(folder))
        return 1;
    gFolder = folder;
    const std::string small = makeFile("small.txt", 1024);
    const std::string limit = makeFile("limit.txt", 57000);
    const std::string huge = makeFile("huge.log", 10LL * 1024 * 1024 * 1024);
    benchmark::RegisterBenchmark("head of a 1 KB file", readHead, small)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("head of a 57000-byte file", readHead, limit)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("head of a 10 GB sparse file", readHead, huge)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    ::unlink(small.c_str());
    ::unlink(limit.c_str());
    ::unlink(huge.c_str());
    ::rmdir(folder);

    const double kilobyte = reporter.seconds["head of a 1 KB file"];
    const double atLimit = reporter.seconds["head of a 57000-byte file"];
    const double huge10 = reporter.seconds["head of a 10 GB sparse file"];
    if (kilobyte > 0 && atLimit > 0 && huge10 > 0) {
        std::printf("10 GB / 57000-byte time: %.2f\n", huge10 / atLimit);
        std::printf("10 GB / 1 KB time: %.2f (57000 bytes shown against 1024)\n", huge10 / kilobyte);
    }
    return 0;
}
