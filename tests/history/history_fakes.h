// A history store in memory that can be made unreadable or unwritable, and keeps
// count of what was asked of it.
#pragma once

#include "history/history_store.h"

#include <optional>
#include <string>

struct FakeHistoryStore : poteden::HistoryStore {
    std::optional<std::string> text = std::string();  // nothing: what is there cannot be read
    bool writable = true;
    int reads = 0;
    int updates = 0;

    std::optional<std::string> read() override
    {
        ++reads;
        return text;
    }

    bool update(const Change& change) override
    {
        ++updates;
        if (!text)
            return false;
        std::optional<std::string> next = change(*text);
        if (!next || !writable)
            return false;
        text = std::move(*next);
        return true;
    }

    std::string place() const override { return "/home/user/.local/share/poteden/history.txt"; }
};
