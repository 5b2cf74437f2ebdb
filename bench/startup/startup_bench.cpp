// Starts two programs in turn, ROUNDS times each, and times each start from
// fork to the X server's MapNotify of the program's first top-level window; half
// a second later it reads the process's resident memory and kills it. Prints
// every run, then the medians and the ratio of the first program to the second.
//
//   startup_bench ROUNDS PROGRAM_A PROGRAM_B      (DISPLAY must be set)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double mapMs;
    double rssMiB;
};

long windowPid(Display* display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

double residentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

// Drops what earlier runs left in the queue, so that no old MapNotify is taken for a new one.
void drain(Display* display)
{
    XSync(display, False);
    XEvent event;
    while (XPending(display))
        XNextEvent(display, &event);
}

bool runOnce(Display* display, const char* program, Run& run)
{
    drain(display);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }

    bool mapped = false;
    const int fd = ConnectionNumber(display);
    while (!mapped && Clock::now() - start < std::chrono::seconds(20)) {
        if (!XPending(display)) {
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(fd, &fds);
            timeval wait{0, 100000};
            select(fd + 1, &fds, nullptr, nullptr, &wait);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && windowPid(display, event.xmap.window) == pid) {
            run.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            mapped = true;
        }
    }
    if (mapped) {
        usleep(500000);
        run.rssMiB = residentMiB(pid);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return mapped;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM_A PROGRAM_B\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const char* programs[2] = {argv[2], argv[3]};
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<Run> runs[2];
    // One unmeasured start of each fills the font and file caches.
    for (int round = -1; round < rounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            // Alternate which program goes first, so neither always follows the other.
            const int p = (round % 2 == 0) ? k : 1 - k;
            Run run{};
            if (!runOnce(display, programs[p], run)) {
                std::fprintf(stderr, "%s: no window mapped\n", programs[p]);
                return 1;
            }
            if (round >= 0) {
                runs[p].push_back(run);
                std::printf("%-40s %8.1f ms %8.1f MiB\n", programs[p], run.mapMs, run.rssMiB);
            }
        }
    }

    double mapMedian[2], rssMedian[2];
    for (int p = 0; p < 2; ++p) {
        std::vector<double> maps, rss;
        for (const Run& r : runs[p]) {
            maps.push_back(r.mapMs);
            rss.push_back(r.rssMiB);
        }
        mapMedian[p] = median(maps);
        rssMedian[p] = median(rss);
        std::printf("median %-33s %8.1f ms %8.1f MiB\n", programs[p], mapMedian[p], rssMedian[p]);
    }
    std::printf("ratio first/second: start %.2f, resident memory %.2f\n", mapMedian[0] / mapMedian[1],
                rssMedian[0] / rssMedian[1]);
    XCloseDisplay(display);
    return 0;
}
