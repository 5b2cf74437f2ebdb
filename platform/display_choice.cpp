/*
 * Picks the Qt platform before QApplication exists. argumentsForDisplay gathers DisplayFacts by
 * probing the environment, an X server and the Wayland socket; ChooseDisplay turns those facts
 * into a platform name or a message; ApplicationArguments then splices "-platform <name>" into a
 * copy of argv. Probing stops early: nothing is probed once the user chose a platform, and Wayland
 * only when X11 gave no answer. ChooseDisplay holds the whole precedence and touches no system, so
 * it can be checked with any set of facts.
 */
#include "platform/display_choice.h"

#include <QDir>
#include <QLibraryInfo>
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace poteden {

namespace {

bool hasPlatformArgument(int argc, char** argv)
{
    // Starts at 1 to skip the program name. Both dash forms count, either alone ("-platform xcb")
    // or joined ("--platform=xcb"); 10 and 11 are the lengths of the two prefixes that end in "=".
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0 ||
            std::strncmp(argv[i], "-platform=", 10) == 0 || std::strncmp(argv[i], "--platform=", 11) == 0)
            return true;
    }
    return false;
}

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    // An empty value counts as unset, the same as a missing one.
    return value && *value;
}

// A DISPLAY left over from another session names no server; only one that
// answers counts.
bool x11Answers()
{
    if (!isSet("DISPLAY"))
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

bool waylandAnswers()
{
    if (!isSet("WAYLAND_DISPLAY"))
        return false;
    std::string path = std::getenv("WAYLAND_DISPLAY");
    // A relative WAYLAND_DISPLAY such as "wayland-0" names a socket in XDG_RUNTIME_DIR. isSet has
    // refused an empty value, so front() has a byte to read.
    if (path.front() != '/') {
        if (!isSet("XDG_RUNTIME_DIR"))
            return false;
        path = std::string(std::getenv("XDG_RUNTIME_DIR")) + '/' + path;
    }
    sockaddr_un address{};
    // The path and its terminating zero must fit in sun_path, because the copy below writes
    // size()+1 bytes.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Only whether the compositor accepts a connection matters; the socket is closed at once
    // either way.
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

bool waylandPlatformInstalled()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

}  // namespace

DisplayChoice ChooseDisplay(const DisplayFacts& facts)
{
    // An empty choice leaves the user's -platform or QT_QPA_PLATFORM in force.
    if (facts.platformChosen)
        return {};
    // X11 comes first, even inside a Wayland session.
    if (facts.x11Answers)
        return {"xcb", {}};
    if (facts.waylandAnswers && facts.waylandPlatformInstalled)
        return {"wayland", {}};
    if (facts.waylandAnswers)
        return {{}, "poteden: この Wayland デスクトップで開くには qt6-wayland か XWayland を入れてください"
                    "（apt install qt6-wayland xwayland）。 To run on this Wayland desktop, install"
                    " qt6-wayland or xwayland."};
    return {{}, "poteden: 画面に接続できません。X11 か Wayland のデスクトップで起動してください。"
                " No display: start it on an X11 or Wayland desktop."};
}

ApplicationArguments::ApplicationArguments(int argc, char** argv, const std::string& platform)
    : count(argc)
{
    texts_.assign(argv, argv + argc);
    if (!platform.empty()) {
        // Inserted right after the program name; std::min keeps the position at 0 when argc is 0.
        // For example, {"poteden", "a.txt"} with "xcb" becomes {"poteden", "-platform", "xcb",
        // "a.txt"}, and count goes from 2 to 4.
        texts_.insert(texts_.begin() + std::min(argc, 1), {"-platform", platform});
        count += 2;
    }
    // The pointers aim into texts_, so texts_ must never grow or move afterwards; this is why
    // copying is deleted.
    for (std::string& text : texts_)
        pointers_.push_back(text.data());
    // A trailing null, as argv has, which count leaves out.
    pointers_.push_back(nullptr);
}

std::optional<ApplicationArguments> argumentsForDisplay(int argc, char** argv)
{
    DisplayFacts facts;
    facts.platformChosen = hasPlatformArgument(argc, argv) || isSet("QT_QPA_PLATFORM");
    if (!facts.platformChosen) {
        facts.x11Answers = x11Answers();
        if (!facts.x11Answers) {
            facts.waylandAnswers = waylandAnswers();
            facts.waylandPlatformInstalled = waylandPlatformInstalled();
        }
    }
    const DisplayChoice choice = ChooseDisplay(facts);
    if (!choice.problem.empty()) {
        std::fprintf(stderr, "%s\n", choice.problem.c_str());
        return std::nullopt;
    }
    // Built in place, because the class can be neither copied nor moved.
    return std::optional<ApplicationArguments>(std::in_place, argc, argv, choice.platform);
}

}  // namespace poteden
