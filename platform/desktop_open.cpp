#include "platform/desktop_open.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace poteden {

Opener desktopOpener()
{
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

FileOpener desktopFileOpener(ProgramRunner run)
{
    return [run = std::move(run)](const QString& path, std::function<void(bool)> done) {
        // An absolute path never reads as one of xdg-open's options.
        run(QStringLiteral("xdg-open"), {QFileInfo(path).absoluteFilePath()}, std::move(done));
    };
}

}  // namespace poteden
