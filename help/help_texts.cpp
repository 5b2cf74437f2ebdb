/*
 * Finds the help texts: the guides built into the program as Qt resources, and the read-me on
 * disk, read through RegularFile under a size cap. languagesOf gives the order of languages that
 * both readmeNames and guideFor walk, with Japanese last.
 */
#include "help/help_texts.h"

#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdint>

// The guides live in a static library, whose compiled resource file a linker keeps
// only when something names it.
static void registerGuides() { Q_INIT_RESOURCE(guides); }

namespace poteden {

namespace {

struct GuideRow {
    HelpTopic topic;
    const char* name;   // guides/<name>.<language>.txt
    const char* title;  // translated in the context "HelpGuide"
};
constexpr GuideRow kGuides[] = {
    {HelpTopic::AreaWindow, "area", QT_TRANSLATE_NOOP("HelpGuide", "ぽてこ電卓２ 面積・体積計算 そうさほうほう")},
};

const GuideRow& rowOf(HelpTopic topic)
{
    for (const GuideRow& row : kGuides) {
        if (row.topic == topic)
            return row;
    }
    // A topic missing from kGuides falls back to the first guide, so the lookup has a row to
    // return for any topic.
    return kGuides[0];
}

// The languages a text is looked for in, `locale`'s first and Japanese last.
QStringList languagesOf(const QLocale& locale)
{
    QStringList languages;
    for (const QString& language : locale.uiLanguages())
        languages << language.section(u'-', 0, 0);
    languages << QStringLiteral("ja");
    languages.removeDuplicates();
    return languages;
}

QString resourceText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

std::optional<QString> readHelpFile(const QString& path)
{
    const std::optional<RegularFile> file = RegularFile::open(QFile::encodeName(path).constData());
    // A missing, unreadable or oversized file gives nothing before any buffer is reserved for it.
    if (!file || file->size() > static_cast<std::uint64_t>(kMaxHelpFileBytes))
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(file->size()), Qt::Uninitialized);
    const std::optional<std::size_t> got = file->readAt(0, bytes.data(), static_cast<std::size_t>(bytes.size()));
    if (!got)
        return std::nullopt;
    // readAt may return fewer bytes than the size found at open; only those are decoded.
    bytes.truncate(static_cast<qsizetype>(*got));
    return QString::fromUtf8(bytes);
}

QStringList readmeNames(const QLocale& locale)
{
    QStringList names;
    for (const QString& language : languagesOf(locale)) {
        // Japanese is the plain Readme.txt added at the end, so the walk stops at "ja" and never
        // tries the languages after it.
        if (language == u"ja")
            break;
        names << QStringLiteral("Readme.%1.txt").arg(language);
    }
    return names << QStringLiteral("Readme.txt");
}

HelpText guideFor(HelpTopic topic, const QLocale& locale)
{
    // The function-local static registers the resources once, on the first call.
    static const bool registered = (registerGuides(), true);
    Q_UNUSED(registered);
    const GuideRow& row = rowOf(topic);
    QString text;
    for (const QString& language : languagesOf(locale)) {
        const QString path = QStringLiteral(":/poteden/guides/%1.%2.txt").arg(QLatin1String(row.name), language);
        if (QFileInfo::exists(path)) {
            text = resourceText(path);
            break;
        }
    }
    return {QCoreApplication::translate("HelpGuide", row.title), text};
}

}  // namespace poteden
