// Stand-ins for the game's ports: a random source that hands out scripted draws and
// records its seeds, a clock that reads what the test sets, and a store in memory
// that can be made unreadable or to fail at its n-th write.
#pragma once

#include "game/random_source.h"
#include "game/ranking_store.h"

#include <deque>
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
    std::vector<std::string> writes;  // "key=text", in order, failed ones included
    int failAtWrite = 0;              // 1-based; 0: never
    bool unreadable = false;

    std::optional<std::string> read(std::string_view key) override
    {
        if (unreadable)
            return std::nullopt;
        const auto it = entries.find(key);
        return it == entries.end() ? std::string() : it->second;
    }
    bool write(std::string_view key, std::string_view text) override
    {
        writes.push_back(std::string(key) + "=" + std::string(text));
        if (failAtWrite == int(writes.size()))
            return false;
        entries[std::string(key)] = std::string(text);
        return true;
    }
};
