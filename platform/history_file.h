// The calculation history in "<data folder>/poteden/history.txt" ($XDG_DATA_HOME,
// else ~/.local/share), in the saved form of history/history_text.h.
//
// The file is one the user keeps (platform/user_file.h): a FIFO, a device, a folder
// or a file over the size cap at its path reads as a history that cannot be read,
// without blocking and without reading it, and every change of it is refused. A
// change reads the file again under the file's lock and replaces it whole.
#pragma once

#include "history/history_store.h"
#include "platform/user_file.h"

#include <QString>

namespace poteden {

// "<data folder>/poteden/history.txt" of this user.
QString userHistoryFileName();

class HistoryFile : public HistoryStore {
public:
    explicit HistoryFile(QString fileName = userHistoryFileName());

    std::optional<std::string> read() override;
    bool update(const Change& change) override;
    std::string place() const override;

private:
    UserFile file_;
};

}  // namespace poteden
