#include "about/frm_about.h"
#include "app/command_line.h"
#include "game/frm_game.h"
#include "main_window/form_main.h"
#include "main_window/window_pair.h"
#include "platform/display_choice.h"
#include "platform/history_file.h"
#include "utilities/form_sub.h"
#include "viewer/frm_view.h"
#include "widgets/app_setup.h"
#include "widgets/second_start.h"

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
    setupApplication();

    SingleInstance instance;
    if (const int status = refuseSecondInstance(instance))
        return status;

    HistoryFile historyFile;
    FormMain form;
    form.wireHistory(historyFile);
    form.wireSideWindow(FormMain::SideWindow::Utilities, FormMain::modalWindow<FormSub>());
    form.wireSideWindow(FormMain::SideWindow::Viewer, FormMain::modalWindow<frmView>());
    form.wireSideWindow(FormMain::SideWindow::Game, FormMain::modalWindow<frmGame>());
    form.wireSideWindow(FormMain::SideWindow::Version, FormMain::modalWindow<frmAbout>());
    frmArea::Services areaServices;
    areaServices.otherInstanceRunning = [&instance] { return instance.otherInstanceRunning(); };
    WindowPair pair(form, areaServices);
    form.show();
    return app.exec();
}
