#include "area/help_program.h"

#include "platform/app_folder.h"
#include "platform/utf8_text.h"

namespace poteden {

QString startHelpProgram(const QString& programFolder, const ProgramStarter& start)
{
    const QString program = findHelpProgram(programFolder);
    if (program.isEmpty())
        return qs("ヘルプファイルが見つかりません。");
    if (!start || !start(program, {QStringLiteral("[A]")}))
        return qs("ヘルプファイルを起動できませんでした。");
    return {};
}

}  // namespace poteden
