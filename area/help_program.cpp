#include "area/help_program.h"

#include "platform/app_folder.h"

#include "help/help_arguments.h"
#include "widgets/languages.h"

#include <QCoreApplication>
#include <QLocale>

namespace poteden {

namespace {

// The guide's argument, after the window's language when that is not the Japanese of
// the texts themselves: the help program cannot know which language the calculator
// was started in.
QStringList helpArguments()
{
    QStringList arguments;
    for (const LanguageRow& row : kLanguages) {
        if (row.id != InterfaceLanguage::Japanese && row.language == QLocale().language())
            arguments << QString::fromLatin1(kLanguageOption) + QString::fromLatin1(row.code);
    }
    return arguments << QStringLiteral("[A]");
}

}  // namespace

QString startHelpProgram(const QString& programFolder, const ProgramStarter& start)
{
    const QString program = findHelpProgram(programFolder);
    if (program.isEmpty())
        return QCoreApplication::translate("poteden::frmArea", "ヘルプファイルが見つかりません。");
    if (!start || !start(program, helpArguments()))
        return QCoreApplication::translate("poteden::frmArea", "ヘルプファイルを起動できませんでした。");
    return {};
}

}  // namespace poteden
