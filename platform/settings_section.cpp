/*
 * Gives int and bool settings their texts and readings, looks up a key's text in one reading, and
 * gathers a change's keys in the order they were first set.
 */
#include "platform/settings_section.h"

#include <algorithm>

namespace poteden {

QString SettingForm<int>::text(int value) { return QString::number(value); }

std::optional<int> SettingForm<int>::value(const QString& text)
{
    bool ok = false;
    // Fails on empty text, text that is no whole number, or a number outside int's range, all
    // giving nothing.
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString SettingForm<bool>::text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// "true" and "false" as QSettings writes them; "1" and "0" as a person might.
std::optional<bool> SettingForm<bool>::value(const QString& text)
{
    if (text.compare(u"true", Qt::CaseInsensitive) == 0 || text == u"1")
        return true;
    if (text.compare(u"false", Qt::CaseInsensitive) == 0 || text == u"0")
        return false;
    return std::nullopt;
}

std::optional<QString> SettingValues::text(const QByteArray& key) const
{
    if (!readable)
        return std::nullopt;
    const auto found = texts.find(key);
    // A key that is there but unreadable passes on its empty optional.
    return found == texts.end() ? std::nullopt : found->second;
}

void SettingChanges::setText(const QByteArray& key, const QString& text)
{
    // A linear search keeps the first-set order: setting "A", "B", then "A" again writes two keys,
    // A with the later text, then B.
    const auto same = std::find_if(texts_.begin(), texts_.end(), [&key](const auto& entry) { return entry.first == key; });
    if (same != texts_.end())
        same->second = text;
    else
        texts_.emplace_back(key, text);
}

}  // namespace poteden
