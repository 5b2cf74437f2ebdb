#include "about/frm_about.h"
#include "main_window/form_main.h"
#include "widgets/app_setup.h"
#include "widgets/second_start.h"
#include "utilities/form_sub.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    poteden::setupApplication();

    poteden::SingleInstance instance;
    if (const int status = poteden::refuseSecondInstance(instance))
        return status;

    FormMain form;
    form.wireSideWindow(FormMain::SideWindow::Utilities, FormMain::modalWindow<poteden::FormSub>());
    form.wireSideWindow(FormMain::SideWindow::Version, FormMain::modalWindow<frmAbout>());
    form.show();
    return app.exec();
}
