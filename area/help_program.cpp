#include "area/help_program.h"

#include "platform/app_folder.h"

#include <QCoreApplication>

namespace poteden {

QString startHelpProgram(const QString& programFolder, const ProgramStarter& start)
{
    const QString program = findHelpProgram(programFolder);
    if (program.isEmpty())
        return QCoreApplication::translate("poteden::frmArea", "ヘルプファイルが見つかりません。");
    if (!start || !start(program, {QStringLiteral("[A]")}))
        return QCoreApplication::translate("poteden::frmArea", "ヘルプファイルを起動できませんでした。");
    return {};
}

}  // namespace poteden
