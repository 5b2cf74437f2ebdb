#include "platform/app_setup.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    poteden::setupApplication();
    std::puts("poteden: the calculator window is not built yet.");
    return 0;
}
