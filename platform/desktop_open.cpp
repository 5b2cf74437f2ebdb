#include "platform/desktop_open.h"

#include <QDesktopServices>

namespace poteden {

Opener desktopOpener()
{
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

}  // namespace poteden
