#include "area/help_program.h"

#include "platform/app_folder.h"

#include <QProcess>

namespace poteden {

ProgramStarter detachedStarter()
{
    return [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
}

QString startHelpProgram(const QString& programFolder, const ProgramStarter& start)
{
    const QString program = findApplicationFile(QStringLiteral("Help.exe"), programFolder);
    if (program.isEmpty())
        return QString::fromUtf8("ヘルプファイルが見つかりません。");
    if (!start(program, {QStringLiteral("[A]")}))
        return QString::fromUtf8("ヘルプファイルを起動できませんでした。");
    return {};
}

}  // namespace poteden
