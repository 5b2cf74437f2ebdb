// The user's settings file, an INI file "<configuration folder>/POTEDEN/POTEDEN.ini"
// ($XDG_CONFIG_HOME, else ~/.config), in the form QSettings keeps, so files saved by
// earlier versions load; each SettingsFile is one section of it. Its name and place
// are decided here alone.
//
// The file is one the user keeps (platform/user_file.h): a FIFO, a device, a folder
// or a file over the size cap at its path reads as a section that cannot be read, and
// every change is refused, without blocking and without reading it; both say why. The
// file is shared by every section, so it is never set aside. Each entry is read on
// its own (platform/ini_section.h): a stray byte or a broken line elsewhere in the
// file, in another section included, costs nothing, and an entry that cannot be read
// costs only itself. Texts come back exactly as stored, commas and blanks included.
//
// A change reads the file again under the file's lock, hands the section to the
// caller and replaces the file with all of the new texts at once; everything else in
// the file comes through byte for byte. Two changes at the same moment, from two
// processes, take turns, and the second sees what the first wrote.
#pragma once

#include "platform/settings_section.h"
#include "platform/user_file.h"

#include <QByteArray>
#include <QString>

namespace poteden {

// "<configuration folder>/POTEDEN/POTEDEN.ini" of this user.
QString settingsFileName();

class SettingsFile : public SettingsSection {
public:
    explicit SettingsFile(QByteArray section, QString fileName = settingsFileName());

    SettingValues read() override;
    SettingsSaved update(const Change& change) override;
    QString place() const override { return file_.path(); }

private:
    UserFile file_;
    QByteArray section_;
};

}  // namespace poteden
