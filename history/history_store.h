// Where the calculation history is kept between starts: its saved text as a whole
// (history/history_text.h). platform/history_file.h keeps it in the user's data
// folder; tests give a store of their own.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace poteden {

class HistoryStore {
public:
    using Change = std::function<std::optional<std::string>(const std::string& now)>;

    virtual ~HistoryStore() = default;

    // The saved text; empty when nothing is saved yet; nothing when what is there
    // cannot be read, without waiting for it.
    virtual std::optional<std::string> read() = 0;

    // One save, shut off from every other: reads the text as it is stored now, hands
    // it to `change` and stores what `change` returns in one step that lands whole or
    // not at all. False when nothing was stored: the saved text could not be read
    // (then `change` is not called and it is left as it is), `change` returned
    // nothing, or the new text could not be written.
    virtual bool update(const Change& change) = 0;

    // Where the history is kept, as the user would look for it: a file name.
    virtual std::string place() const = 0;
};

}  // namespace poteden
