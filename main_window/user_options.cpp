/*
 * Reads the OPTIONS section once into UserOptions, taking each setting's stored value or else its
 * fallback. The key of each stored text that held no usable value goes into one comma-joined
 * problem line. An unreadable section returns the defaults together with the section's own
 * problem.
 */
#include "main_window/user_options.h"

#include <QStringList>

namespace poteden {

namespace {

// Reads one setting's value; a stored text that holds none is named in `damaged`.
template <class T>
std::optional<T> stored(const SettingValues& values, const Setting<T>& setting, QStringList& damaged)
{
    const std::optional<T> value = values.stored(setting);
    // A key that is absent is not damage; only a text that exists yet gave no value is named.
    if (!value && values.texts.contains(setting.key))
        damaged << QString::fromLatin1(setting.key);
    return value;
}

}  // namespace

QString languageKey(InterfaceLanguage language) { return QString::fromLatin1(languageRow(language).code); }

OptionsRead readUserOptions(SettingsSection& section)
{
    const SettingValues values = section.read();
    OptionsRead read;
    if (!values.readable) {
        read.problem = values.problem;
        return read;
    }
    QStringList damaged;
    UserOptions& options = read.options;
    options.laptopKeys = stored(values, kLaptopKeys, damaged).value_or(kLaptopKeys.fallback);
    options.openWhereClosed = stored(values, kOpenWhereClosed, damaged).value_or(kOpenWhereClosed.fallback);
    const std::optional<int> left = stored(values, kLeft, damaged);
    const std::optional<int> top = stored(values, kTop, damaged);
    if (left && top)
        options.place = placement::Spot{*left, *top};
    if (const std::optional<QString> language = stored(values, kLanguage, damaged)) {
        // A readable language text that names no known code keeps Japanese and is reported as
        // damaged too.
        if (const std::optional<InterfaceLanguage> known = languageOfCode(language->toStdString()))
            options.language = *known;
        else
            damaged << QString::fromLatin1(kLanguage.key);
    }
    if (!damaged.isEmpty())
        read.problem = damaged.join(u", ");
    return read;
}

}  // namespace poteden
