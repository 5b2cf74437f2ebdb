// Stand-ins for the game's ports: a random source that hands out scripted draws and
// records its seeds, a clock that reads what the test sets, and a store in memory
// that can be made unreadable or to fail its saves, and that can be saved into by
// "another process" just before a save.
#pragma once

#include "game/random_source.h"
#include "game/ranking_store.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct ScriptedRandom : poteden::RandomSource {
    std::deque<double> draws;
    std::vector<std::uint64_t> seeds;

    void seed(std::uint64_t value) override { seeds.push_back(value); }
    double next() override
    {
        if (draws.empty())
            return 0.0;
        const double r = draws.front();
        draws.pop_front();
        return r;
    }
};

struct SetClock : poteden::FineClock {
    std::uint64_t reading = 1'700'000'000'000'000'000ULL;
    std::uint64_t now() override { return reading; }
};

struct MemoryStore : poteden::RankingStore {
    std::map<std::string, std::string, std::less<>> entries;
    std::vector<std::string> writes;  // "key=text" of every entry written, in order
    int saves = 0;                    // saves tried
    bool failSaves = false;           // every save fails and writes nothing
    bool unreadable = false;
    std::function<void()> beforeSave;  // another process, saving just before this one

    static constexpr char kUnreadable[] = "ファイルではなくフォルダーです";
    static constexpr char kUnwritable[] = "ディスクに空きがありません";

    poteden::StoredEntries read() override
    {
        poteden::StoredEntries stored;
        stored.readable = !unreadable;
        if (unreadable)
            stored.problem = kUnreadable;
        for (const auto& [key, text] : entries)
            stored.entries[key] = text;
        return stored;
    }
    poteden::StoreSaved update(const Change& change) override
    {
        ++saves;
        if (beforeSave)
            beforeSave();
        if (unreadable || failSaves)
            return {false, unreadable ? kUnreadable : kUnwritable};
        for (const auto& [key, text] : change(read())) {
            writes.push_back(key + "=" + text);
            entries[key] = text;
        }
        return {true, {}};
    }
    std::string place() const override { return "/home/user/.config/POTEDEN/POTEDEN.ini"; }
};
