#include "platform/settings_store.h"

#include "platform/ini_section.h"
#include "platform/utf8_text.h"

#include <QStandardPaths>

namespace poteden {

namespace {

StoredEntries entriesIn(const std::optional<QByteArray>& file, QByteArrayView section)
{
    StoredEntries stored;
    stored.readable = file.has_value();
    if (!file)
        return stored;
    for (const auto& [key, text] : readIniSection(*file, section))
        stored.entries[key.toStdString()] = text ? std::optional(utf8(*text)) : std::nullopt;
    return stored;
}

}  // namespace

QString userStoreFileName()
{
    const QString application = qs(kStoreApplication);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + application + u'/'
           + application + QStringLiteral(".ini");
}

SettingsStore::SettingsStore(QString fileName, QByteArray section)
    : file_(std::move(fileName)), section_(std::move(section))
{
}

StoredEntries SettingsStore::load() { return entriesIn(file_.read(), section_); }

bool SettingsStore::save(const Change& change)
{
    return file_.update([&](const QByteArray& current) -> std::optional<QByteArray> {
        std::vector<std::pair<QByteArray, QString>> values;
        for (const auto& [key, text] : change(entriesIn(current, section_)))
            values.emplace_back(QByteArray::fromStdString(key), qs(text));
        return writeIniSection(current, section_, values);
    });
}

}  // namespace poteden
