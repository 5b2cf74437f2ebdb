#include "area/help_program.h"

#include "platform/app_folder.h"
#include "platform/utf8_text.h"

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
        return qs("ヘルプファイルが見つかりません。");
    if (!start(program, {QStringLiteral("[A]")}))
        return qs("ヘルプファイルを起動できませんでした。");
    return {};
}

}  // namespace poteden
