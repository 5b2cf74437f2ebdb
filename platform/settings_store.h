// The game's best-three entries in the per-user settings store: an INI file
// "<application>/<application>.ini" in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), section "PD_STORE".
//
// Every operation opens the file afresh, so a read sees what another process saved
// last. Each write is flushed and checked on its own: true means the entry is in the
// file. A failed write is taken back out of Qt's shared cache of the file, so no
// later write or read of this process flushes it after all.
//
// A file that cannot be read, that Qt finds malformed, or whose bytes are not UTF-8
// text reads as a failure (nothing), never as an empty store; reading never writes.
// Writes are refused while the file cannot be read, so it is not written over blind.
#pragma once

#include "game/ranking_store.h"
#include "platform/utf8_text.h"

#include <QString>

namespace poteden {

class SettingsStore : public RankingStore {
public:
    explicit SettingsStore(QString application = qs(kStoreApplication),
                           QString section = qs(kStoreSection));

    std::optional<std::string> read(std::string_view key) override;
    bool write(std::string_view key, std::string_view text) override;

    // Where the entries are kept.
    QString fileName() const;

private:
    QString application_;
    QString section_;
};

}  // namespace poteden
