#include "widgets/app_setup.h"
#include "platform/utf8_text.h"

#include "widgets/bold_text.h"
#include "widgets/look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The resources live in a static library, whose compiled resource file a linker
// keeps only when something names it.
static void registerResources() { Q_INIT_RESOURCE(widgets); }

namespace poteden {

void setupApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("POTEDEN"));
    QCoreApplication::setApplicationName(QStringLiteral("POTEDEN"));

    // No Debian font answers to the Windows family names; IPA P Gothic has the same metrics class.
    const QStringList japanese{QStringLiteral("IPAPGothic"), QStringLiteral("IPA P Gothic"),
                               QStringLiteral("Noto Sans CJK JP")};
    QFont::insertSubstitutions(qs(kUiFamily), japanese);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), japanese);
    QApplication::setFont(uiFont(9));
    QApplication::setStyle(new BoldKeepingStyle);

    static QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);

    QApplication::setWindowIcon(appIcon());
}

QString applicationTitle() { return qs("ぽてこ電卓２"); }

QIcon appIcon()
{
    static const QIcon icon = [] {
        registerResources();
        return QIcon(QStringLiteral(":/poteden/poteden.png"));
    }();
    return icon;
}

}  // namespace poteden
