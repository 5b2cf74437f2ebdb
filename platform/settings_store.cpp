/*
 * Adapts the ranking store to section PD_STORE of the settings file, converting Qt keys and texts
 * to UTF-8 std::string and back on every read and update.
 */
#include "platform/settings_store.h"

#include "platform/utf8_text.h"

namespace poteden {

namespace {

constexpr char kSection[] = "PD_STORE";

StoredEntries entriesIn(const SettingValues& values)
{
    StoredEntries stored;
    stored.readable = values.readable;
    stored.problem = utf8(values.problem);
    for (const auto& [key, text] : values.texts)
        stored.entries[key.toStdString()] = text ? std::optional(utf8(*text)) : std::nullopt;
    return stored;
}

}  // namespace

SettingsStore::SettingsStore(QString fileName) : section_(kSection, std::move(fileName)) {}

StoredEntries SettingsStore::read() { return entriesIn(section_.read()); }

StoreSaved SettingsStore::update(const Change& change)
{
    const SettingsSaved saved = section_.update([&](const SettingValues& now) {
        SettingChanges changes;
        for (const auto& [key, text] : change(entriesIn(now)))
            changes.setText(QByteArray::fromStdString(key), qs(text));
        // The ranking change cannot decline, so a SettingChanges is always handed back, empty or
        // not.
        return std::optional<SettingChanges>(changes);
    });
    return {saved.saved, utf8(saved.problem)};
}

std::string SettingsStore::place() const { return utf8(section_.place()); }

}  // namespace poteden
