#include "platform/settings_store.h"

#include "platform/ini_section.h"
#include "platform/utf8_text.h"

#include <QStandardPaths>

namespace poteden {

namespace {

StoredEntries entriesIn(const UserFile::Contents& file, QByteArrayView section)
{
    StoredEntries stored;
    stored.readable = file.state == UserFile::Contents::State::Read;
    stored.problem = utf8(file.problem);
    if (!stored.readable)
        return stored;
    for (const auto& [key, text] : readIniSection(file.bytes, section))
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

StoreSaved SettingsStore::save(const Change& change)
{
    const UserFile::Outcome outcome = file_.update([&](const UserFile::Contents& current) {
        std::vector<std::pair<QByteArray, QString>> values;
        for (const auto& [key, text] : change(entriesIn(current, section_)))
            values.emplace_back(QByteArray::fromStdString(key), qs(text));
        return std::optional<UserFile::Replacement>(writeIniSection(current.bytes, section_, values));
    });
    return {outcome.saved, utf8(outcome.problem)};
}

std::string SettingsStore::place() const { return utf8(file_.path()); }

}  // namespace poteden
