// The calculation history in "<data folder>/poteden/history.txt" ($XDG_DATA_HOME,
// else ~/.local/share), in the saved form of history/history_text.h.
//
// The file is one the user keeps (platform/user_file.h), read without blocking: a
// FIFO, a device, a folder or a link that leads nowhere at its path reads as a history
// that cannot be used, with the reason, and every change of it is refused. A regular
// file over the size cap reads as its newest lines. A change reads the file again
// under the file's lock and replaces it whole; a change that sets the history aside
// renames the file to "history.txt.bad-<yyyyMMdd>-<hhmmss>" beside it (never over a
// file of that name) before the new one is written.
#pragma once

#include "history/history_store.h"
#include "platform/user_file.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace poteden {

// "<data folder>/poteden/history.txt" of this user.
QString userHistoryFileName();

class HistoryFile : public HistoryStore {
public:
    // The time a set-aside file is named after.
    using Clock = std::function<QDateTime()>;

    explicit HistoryFile(QString fileName = userHistoryFileName(), Clock now = &QDateTime::currentDateTime);

    Stored read() override;
    Saved update(const Change& change) override;
    std::string place() const override;

private:
    UserFile file_;
    Clock now_;
};

}  // namespace poteden
