#include "about/frm_about.h"
#include "app/command_line.h"
#include "app/second_start.h"
#include "game/frm_game.h"
#include "main_window/form_main.h"
#include "main_window/window_pair.h"
#include "platform/desktop_open.h"
#include "platform/display_choice.h"
#include "platform/history_file.h"
#include "platform/local_file_system.h"
#include "platform/program_starter.h"
#include "platform/settings_file.h"
#include "platform/settings_store.h"
#include "platform/x11_frames.h"
#include "utilities/form_sub.h"
#include "viewer/frm_view.h"
#include "widgets/app_setup.h"
#include "widgets/message_box.h"
#include "widgets/window_frames.h"

#include <QApplication>

using namespace poteden;

int main(int argc, char* argv[])
{
    if (const auto status = answerCommandLine(argc, argv))
        return *status;
    std::optional<ApplicationArguments> arguments = argumentsForDisplay(argc, argv);
    if (!arguments)
        return 1;
    QApplication app(arguments->count, arguments->values());
    // The user's options come first, since they choose the interface's language.
    SettingsFile optionsSection(kOptionsSection);
    const OptionsRead options = readUserOptions(optionsSection);
    if (!options.problem.isEmpty())
        warnOnStandardError("読めない設定があるため、その設定は既定の値で始めます", options.problem,
                            "Some settings could not be read; they start at their defaults.");
    setupApplication(options.options.language);

    SingleInstance instance;
    if (const int status = refuseSecondInstance(instance))
        return status;

    // Frames to the device pixel where the window system tells them (X11).
    const std::unique_ptr<placement::WindowSystem> windowSystem = x11::X11WindowSystem::make();
    frames::useWindowSystem(windowSystem.get());

    // What the windows work on, made once: the desktop, the game's best three with
    // its store, which outlive every opening of the game window, the history file, and
    // the file system the viewer reads, which outlives every picture read it starts.
    const Opener opener = desktopOpener();
    Ranking bestThree;
    SettingsStore store;
    SeededRandom random;
    SystemFineClock clock;
    HistoryFile historyFile;
    LocalFileSystem viewerFiles;

    FormMain::Services formServices;
    formServices.openFile = desktopFileOpener(watchedRunner());
    formServices.options = options.options;
    formServices.settings = &optionsSection;
    FormMain form(formServices);
    form.wireHistory(historyFile);
    form.wireModalWindow<SideWindow::Utilities, FormSub>();
    form.wireModalWindow<SideWindow::Viewer, frmView>(frmView::Services{viewerFiles});
    form.wireModalWindow<SideWindow::Game, frmGame>(frmGame::Services{bestThree, store, random, clock});
    form.wireModalWindow<SideWindow::Version, frmAbout>(opener);
    frmArea::Services areaServices;
    areaServices.otherInstanceRunning = [&instance] { return instance.otherInstanceRunning(); };
    areaServices.startProgram = detachedStarter();
    WindowPair pair(form, areaServices, windowSystem.get());
    form.show();
    return app.exec();
}
