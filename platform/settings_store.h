// The game's best three in the per-user settings file, an INI file
// "<configuration folder>/POTEDEN/POTEDEN.ini" ($XDG_CONFIG_HOME, else ~/.config),
// section "PD_STORE", as QSettings kept it, so files saved by earlier versions load.
//
// The file is one the user keeps (platform/user_file.h): a FIFO, a device, a folder
// or a file over the size cap at its path reads as a store that cannot be read, and
// every save is refused, without blocking and without reading it; both say why. The
// file is shared with whatever else keeps settings there, so it is never set aside. Each entry is read
// on its own (platform/ini_section.h): a stray byte or a broken line elsewhere in the
// file costs nothing, and an entry that cannot be read costs only itself. Names come
// back exactly as stored, commas and blanks included.
//
// A save reads the file again under the file's lock, hands the entries to the caller
// and replaces the file with all of the new entries at once; everything else in the
// file comes through byte for byte. Two saves at the same moment, from two processes,
// take turns, and the second sees what the first wrote.
#pragma once

#include "game/ranking_store.h"
#include "platform/user_file.h"

#include <QByteArray>
#include <QString>

namespace poteden {

// "<configuration folder>/POTEDEN/POTEDEN.ini" of this user.
QString userStoreFileName();

class SettingsStore : public RankingStore {
public:
    explicit SettingsStore(QString fileName = userStoreFileName(), QByteArray section = kStoreSection);

    StoredEntries load() override;
    StoreSaved save(const Change& change) override;
    std::string place() const override;

    QString fileName() const { return file_.path(); }

private:
    UserFile file_;
    QByteArray section_;
};

}  // namespace poteden
