#include "widgets/app_setup.h"
#include "platform/utf8_text.h"

#include "widgets/bold_text.h"
#include "widgets/look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The resources live in a static library, whose compiled resource file a linker
// keeps only when something names it.
static void registerResources() { Q_INIT_RESOURCE(widgets); }

namespace poteden {

void setupApplication(InterfaceLanguage interfaceLanguage)
{
    QCoreApplication::setOrganizationName(QStringLiteral("POTEDEN"));
    QCoreApplication::setApplicationName(QStringLiteral("POTEDEN"));

    // No Debian font answers to the Windows family names; IPA P Gothic has the same metrics class.
    const QStringList japanese{QStringLiteral("IPAPGothic"), QStringLiteral("IPA P Gothic"),
                               QStringLiteral("Noto Sans CJK JP")};
    QFont::insertSubstitutions(qs(kUiFamily), japanese);
    for (const QString& family : japanese) {
        if (QFontDatabase::hasFamily(family)) {
            setUiFamily(family);
            break;
        }
    }
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), japanese);
    QApplication::setFont(uiFont(9));
    QApplication::setStyle(new BoldKeepingStyle);

    // Qt's own texts (the boxes' buttons) and ours, in the language of the interface.
    const QLocale language = localeOf(interfaceLanguage);
    QLocale::setDefault(language);
    static QTranslator qtTexts;
    if (qtTexts.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    static QTranslator ourTexts;
    if (ourTexts.load(language, QStringLiteral("poteden"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&ourTexts);

    QApplication::setWindowIcon(appIcon());
}

QString applicationTitle() { return QCoreApplication::translate("Kit", "ぽてこ電卓２"); }

QIcon appIcon()
{
    static const QIcon icon = [] {
        registerResources();
        return QIcon(QStringLiteral(":/poteden/poteden.png"));
    }();
    return icon;
}

}  // namespace poteden
