// poteden-help: the help program of the area window, which starts it with the
// argument "[A]" (and its own language, when that is not Japanese). It shows the operating guide named by its argument in a window
// of its own and ends when that window is closed. Any other command line is
// refused with one line on standard error and status 2, before a display is sought.
#include "help/help_arguments.h"
#include "help/help_texts.h"
#include "help/text_window.h"
#include "platform/display_choice.h"
#include "widgets/app_setup.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

using namespace poteden;

int main(int argc, char* argv[])
{
    constexpr int kUsageError = 2;
    const HelpRequest request = ReadHelpArguments({argv + std::min(argc, 1), argv + argc});
    if (!request.topic) {
        std::fprintf(stderr, "%s\n", request.problem.c_str());
        return kUsageError;
    }
    std::optional<ApplicationArguments> arguments = argumentsForDisplay(argc, argv);
    if (!arguments)
        return 1;
    QApplication app(arguments->count, arguments->values());
    setupApplication(languageOfCode(request.language).value_or(InterfaceLanguage::Japanese));

    const HelpText guide = guideFor(*request.topic);
    TextWindow window(guide.title, guide.text);
    window.show();
    return app.exec();
}
