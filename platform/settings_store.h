// The game's best three in section "PD_STORE" of the user's settings file
// (platform/settings_file.h), six texts by key as QSettings kept them, so tables
// saved by earlier versions load. Every promise of the file holds for the table: a
// file that is no file of ours is read as a store that cannot be read and never
// written, an entry that cannot be read costs only itself, and a save changes the
// six entries and not one other byte of the file. The rest of the file, other
// settings included, can be as damaged as it likes: the table still loads and saves.
#pragma once

#include "game/ranking_store.h"
#include "platform/settings_file.h"

#include <QString>

namespace poteden {

class SettingsStore : public RankingStore {
public:
    explicit SettingsStore(QString fileName = settingsFileName());

    StoredEntries read() override;
    StoreSaved update(const Change& change) override;
    std::string place() const override;

    QString fileName() const { return section_.place(); }

private:
    SettingsFile section_;
};

}  // namespace poteden
