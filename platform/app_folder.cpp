#include "platform/app_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace poteden {

QString applicationFolder() { return QCoreApplication::applicationDirPath(); }

QStringList applicationFolders(const QString& programFolder)
{
    const QDir folder(programFolder);
    // The data folder relative to the installed program, set by the build.
    return {QDir::cleanPath(folder.absolutePath()),
            QDir::cleanPath(folder.absoluteFilePath(QStringLiteral(POTEDEN_INSTALLED_DATA_DIR)))};
}

QString findApplicationFile(const QString& name, const QString& programFolder)
{
    for (const QString& folder : applicationFolders(programFolder)) {
        const QFileInfo info(QDir(folder).filePath(name));
        if (info.isFile())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return {};
}

QString applicationFilesFolder(const QString& programFolder)
{
    const QString readme = findApplicationFile(QStringLiteral("Readme.txt"), programFolder);
    return readme.isEmpty() ? QDir::cleanPath(QDir(programFolder).absolutePath()) : QFileInfo(readme).absolutePath();
}

}  // namespace poteden
