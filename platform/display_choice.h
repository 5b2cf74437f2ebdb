// Which of Qt's platforms this process asks for, chosen before QApplication is made.
//
//   std::optional<ApplicationArguments> arguments = argumentsForDisplay(argc, argv);
//   if (!arguments)
//       return 1;   // one line on standard error said what to install
//   QApplication app(arguments->count, arguments->values());
//
// Only a program on X11 can place its windows, and the main and area windows keep
// together by placing each other. So when the user chose no platform (no
// -platform argument, no QT_QPA_PLATFORM) and an X server answers, also the
// XWayland of a Wayland session, X11 is asked for; else Wayland when its
// compositor answers and Qt's Wayland platform is installed. The choice is an
// argument of this process alone: programs it starts inherit no changed
// environment. When neither can start, the program ends with one plain line saying
// what to install, instead of Qt's abort.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace poteden {

// What argumentsForDisplay found about this desktop.
struct DisplayFacts {
    bool platformChosen = false;  // by -platform or QT_QPA_PLATFORM
    bool x11Answers = false;
    bool waylandAnswers = false;
    bool waylandPlatformInstalled = false;
};

struct DisplayChoice {
    std::string platform;  // empty: Qt's own choice
    std::string problem;   // not empty: nothing can start, and this says what to install
};

DisplayChoice ChooseDisplay(const DisplayFacts& facts);

// The program's arguments with the platform added, kept alive for QApplication.
class ApplicationArguments {
public:
    ApplicationArguments(int argc, char** argv, const std::string& platform);
    ApplicationArguments(const ApplicationArguments&) = delete;
    ApplicationArguments& operator=(const ApplicationArguments&) = delete;

    int count;
    char** values() { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
};

// Looks at the desktop, and writes the problem to standard error when there is one.
std::optional<ApplicationArguments> argumentsForDisplay(int argc, char** argv);

}  // namespace poteden
