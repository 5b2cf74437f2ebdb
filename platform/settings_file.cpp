/*
 * Binds one section name to a UserFile: a read parses the file's bytes with readIniSection, and an
 * update shows the caller's change the same parsed section before writeIniSection rewrites the
 * bytes.
 */
#include "platform/settings_file.h"

#include "platform/ini_section.h"

#include <QStandardPaths>

namespace poteden {

namespace {

// Unless the file was read, texts stay empty and readable is false, so every value falls back; the
// file's problem is passed on either way.
SettingValues valuesIn(const UserFile::Contents& file, QByteArrayView section)
{
    SettingValues values;
    values.readable = file.state == UserFile::Contents::State::Read;
    values.problem = file.problem;
    if (values.readable)
        values.texts = readIniSection(file.bytes, section);
    return values;
}

}  // namespace

QString settingsFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/POTEDEN/POTEDEN.ini");
}

SettingsFile::SettingsFile(QByteArray section, QString fileName) : file_(std::move(fileName)), section_(std::move(section))
{
}

SettingValues SettingsFile::read() { return valuesIn(file_.read(), section_); }

SettingsSaved SettingsFile::update(const Change& change)
{
    const UserFile::Outcome outcome = file_.update([&](const UserFile::Contents& current) {
        const std::optional<SettingChanges> changes = change(valuesIn(current, section_));
        // No changes means no Replacement, so UserFile leaves the file as it is.
        if (!changes)
            return std::optional<UserFile::Replacement>();
        return std::optional<UserFile::Replacement>(writeIniSection(current.bytes, section_, changes->texts()));
    });
    return {outcome.saved, outcome.problem};
}

}  // namespace poteden
