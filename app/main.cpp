#include "main_window/form_main.h"
#include "platform/app_setup.h"
#include "platform/single_instance.h"
#include "utilities/form_sub.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    poteden::setupApplication();
    // With a display name set, X11 window titles get it appended ("… — ぽてこ電卓２"),
    // which would break the caption clock's exact text.
    QGuiApplication::setApplicationDisplayName(QString());

    poteden::SingleInstance instance;
    if (const int status = poteden::refuseSecondInstance(instance))
        return status;

    FormMain form;
    form.wireSideWindow(FormMain::SideWindow::Utilities, FormMain::modalWindow<poteden::FormSub>());
    form.show();
    return app.exec();
}
