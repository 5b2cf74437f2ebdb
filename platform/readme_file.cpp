#include "platform/readme_file.h"

#include <QDir>
#include <QFileInfo>

namespace poteden {

QString findReadme(const QString& programFolder)
{
    const QDir folder(programFolder);
    // The documentation folder relative to the installed program, set by the build.
    const QString candidates[] = {
        folder.filePath(QStringLiteral("Readme.txt")),
        folder.filePath(QStringLiteral(POTEDEN_INSTALLED_DOC_DIR "/Readme.txt")),
    };
    for (const QString& path : candidates) {
        const QFileInfo info(path);
        if (info.isFile())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return {};
}

}  // namespace poteden
