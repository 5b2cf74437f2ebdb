// A history store in memory that can be made unusable, too large, or unwritable, and
// keeps count of what was asked of it.
#pragma once

#include "history/history_store.h"

#include <optional>
#include <string>
#include <vector>

struct FakeHistoryStore : poteden::HistoryStore {
    using State = Stored::State;

    std::optional<std::string> text = std::string();  // nothing: what is there cannot be used
    bool tooLarge = false;                            // `text` is the newest part of a larger history
    bool writable = true;
    int reads = 0;
    int updates = 0;
    std::vector<std::string> setAside;  // what each setting aside took away, in order

    Stored stored() const
    {
        if (!text)
            return {State::Unusable, {}, "ファイルではなくフォルダーです"};
        if (tooLarge)
            return {State::TooLarge, *text, "大きすぎます"};
        return {State::Read, *text, {}};
    }

    Stored read() override
    {
        ++reads;
        return stored();
    }

    Saved update(const Change& change) override
    {
        ++updates;
        const Stored now = stored();
        Saved saved;
        saved.found = now.state;
        if (now.state == State::Unusable) {
            saved.problem = now.problem;
            return saved;
        }
        std::optional<Next> next = change(now);
        if (!next)
            return saved;
        if (next->setAside) {
            setAside.push_back(*text);
            saved.setAsideAs = place() + ".bad-" + std::to_string(setAside.size());
            text = std::string();
            tooLarge = false;
        }
        if (!writable) {
            saved.problem = "ディスクに空きがありません";
            return saved;
        }
        text = std::move(next->text);
        saved.saved = true;
        return saved;
    }

    std::string place() const override { return "/home/user/.local/share/poteden/history.txt"; }
};
