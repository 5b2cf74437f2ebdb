// Where the best three are kept between runs, as the game sees it: texts by key, one
// key per entry. platform/settings_store.h keeps them in the user's settings file;
// tests give a store of their own. Its verbs are those of every store the program
// keeps for the user (history/history_store.h): read, update, place.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace poteden {

// What one reading of the store found.
struct StoredEntries {
    // False when the store itself cannot be read: then every entry fails.
    bool readable = true;
    // Why it cannot be read, in words for the user.
    std::string problem;
    // Each entry there is, with its text, or nothing when that entry cannot be read.
    std::map<std::string, std::optional<std::string>, std::less<>> entries;

    // The entry's text; "" when there is no such entry; nothing when it cannot be
    // read, so the caller keeps what it had.
    std::optional<std::string> read(std::string_view key) const
    {
        if (!readable)
            return std::nullopt;
        const auto it = entries.find(key);
        return it == entries.end() ? std::optional<std::string>(std::string()) : it->second;
    }
};

// One entry to write: key and text.
using StoreEntry = std::pair<std::string, std::string>;

// What one save did.
struct StoreSaved {
    bool written = false;
    std::string problem;  // why nothing was written, in words for the user

    explicit operator bool() const { return written; }
};

class RankingStore {
public:
    using Change = std::function<std::vector<StoreEntry>(const StoredEntries& now)>;

    virtual ~RankingStore() = default;

    // The entries as the store holds them now, read in one go.
    virtual StoredEntries read() = 0;

    // One save, whole or not at all. Shut off from every other save for its duration,
    // it reads the entries as they are stored at that moment, hands them to `change`
    // and writes the entries `change` returns, creating or replacing each, in one
    // step. Not written when the store could not be read, shut off or written;
    // `change` is not called when the store cannot be read.
    virtual StoreSaved update(const Change& change) = 0;

    // Where the entries are kept, as the user would look for them: a file name.
    virtual std::string place() const = 0;
};

}  // namespace poteden
