// The game's view of the per-user settings store: texts under application
// "POTEDEN", section "PD_STORE", one key per entry. platform/settings_store.h keeps
// them in the user's configuration folder; tests give a store of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace poteden {

inline constexpr char kStoreApplication[] = "POTEDEN";
inline constexpr char kStoreSection[] = "PD_STORE";

class RankingStore {
public:
    virtual ~RankingStore() = default;

    // The entry's text; "" when there is no such entry, nothing when the store
    // cannot be read (unreadable or corrupt), so the caller keeps what it had.
    virtual std::optional<std::string> read(std::string_view key) = 0;

    // Creates or replaces the entry; false when it did not reach the store. A write
    // reported as failed never reaches the store later either.
    virtual bool write(std::string_view key, std::string_view text) = 0;
};

}  // namespace poteden
