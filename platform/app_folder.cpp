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

namespace {

QString regularFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

}  // namespace

QString findApplicationFile(const QString& name, const QString& programFolder)
{
    for (const QString& folder : applicationFolders(programFolder)) {
        if (QString found = regularFile(QDir(folder).filePath(name)); !found.isEmpty())
            return found;
    }
    return {};
}

QString findHelpProgram(const QString& programFolder)
{
    // The program's folder for programs relative to the installed program, set by the build.
    return regularFile(QDir(programFolder).absoluteFilePath(QStringLiteral(POTEDEN_INSTALLED_HELP_PROGRAM)));
}

QString applicationFilesFolder(const QString& programFolder)
{
    const QString readme = findApplicationFile(QStringLiteral("Readme.txt"), programFolder);
    return readme.isEmpty() ? QDir::cleanPath(QDir(programFolder).absolutePath()) : QFileInfo(readme).absolutePath();
}

}  // namespace poteden
