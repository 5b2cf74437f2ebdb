// One section of the user's settings: typed values by key, read in one go and
// changed in one step that lands whole or not at all. platform/settings_file.h keeps
// such sections in the user's settings file; whatever uses one takes it through this
// interface, so a test hands it a section of its own.
//
//   inline const Setting<bool> kLaptopKeys{"LaptopKeys", false};   // a new setting is one key
//   const bool laptop = section.read().value(kLaptopKeys);
//   section.set(kLaptopKeys, true);
//
// Promises:
//   - value() never fails: a key that is not there, a text that cannot be read or holds
//     no value of the setting's type, and a section that cannot be read at all each
//     give the setting's fallback.
//   - A change writes the keys it sets and nothing else: every other key of the
//     section, and every other section, stays as it was.
//   - A value is kept as the text QSettings keeps for it: a text as it is, a whole
//     number in decimal, a truth value as "true" or "false". Another type is one
//     SettingForm more.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace poteden {

// How a value of a setting's type is kept as text, and read back: nothing when the
// text holds no such value.
template <class T>
struct SettingForm;

template <>
struct SettingForm<QString> {
    static QString text(const QString& value) { return value; }
    static std::optional<QString> value(const QString& text) { return text; }
};

template <>
struct SettingForm<int> {
    static QString text(int value);
    static std::optional<int> value(const QString& text);
};

template <>
struct SettingForm<bool> {
    static QString text(bool value);
    static std::optional<bool> value(const QString& text);
};

// One setting: its key in the section and what it is while nothing usable is stored.
template <class T>
struct Setting {
    const char* key;
    T fallback;
};

// What a section holds at one reading.
struct SettingValues {
    bool readable = true;  // false: the section cannot be read, and every value is its fallback
    QString problem;       // why not, in words for the user
    // Each key there is, with its text, or nothing when that text cannot be read.
    std::map<QByteArray, std::optional<QString>> texts;

    // The key's text; nothing when it is not there or cannot be read.
    std::optional<QString> text(const QByteArray& key) const;

    // The key's value; nothing when it is not there or its text holds no value of the
    // setting's type.
    template <class T>
    std::optional<T> stored(const Setting<T>& setting) const
    {
        const std::optional<QString> kept = text(setting.key);
        return kept ? SettingForm<T>::value(*kept) : std::nullopt;
    }

    template <class T>
    T value(const Setting<T>& setting) const
    {
        return stored(setting).value_or(setting.fallback);
    }
};

// The keys one change writes, each with its new text; a key set twice keeps the later.
class SettingChanges {
public:
    // A change of one setting.
    template <class T>
    static SettingChanges of(const Setting<T>& setting, const T& value)
    {
        SettingChanges changes;
        changes.set(setting, value);
        return changes;
    }

    template <class T>
    void set(const Setting<T>& setting, const T& value)
    {
        setText(setting.key, SettingForm<T>::text(value));
    }
    void setText(const QByteArray& key, const QString& text);

    const std::vector<std::pair<QByteArray, QString>>& texts() const { return texts_; }

private:
    std::vector<std::pair<QByteArray, QString>> texts_;
};

// What one change did.
struct SettingsSaved {
    bool saved = false;
    QString problem;  // why nothing was saved, in words for the user; empty when the change asked for nothing
};

class SettingsSection {
public:
    // Nothing: leave the section as it is.
    using Change = std::function<std::optional<SettingChanges>(const SettingValues& now)>;

    virtual ~SettingsSection() = default;

    // The section as it is kept now.
    virtual SettingValues read() = 0;

    // One change, shut off from every other: reads the section as it is kept now,
    // hands it to `change` and writes what `change` returns in one step, whole or not
    // at all. Not saved when the section cannot be read (then `change` is not called),
    // `change` returned nothing, or the writing failed.
    virtual SettingsSaved update(const Change& change) = 0;

    // Where the section is kept, as the user would look for it: a file name.
    virtual QString place() const = 0;

    // Writes `changes`, whatever the section holds now.
    SettingsSaved save(const SettingChanges& changes)
    {
        return update([&changes](const SettingValues&) { return std::optional(changes); });
    }

    // Writes one setting.
    template <class T>
    SettingsSaved set(const Setting<T>& setting, const T& value)
    {
        return save(SettingChanges::of(setting, value));
    }
};

}  // namespace poteden
