// The best-three table of the game: three scores with names, first place first,
// kept in the settings store between runs. One Ranking lives for the whole process
// (it is the table every opening of the game window shows), together with the
// final score of the last finished game.
//
//   Ranking table;
//   table.LoadRanking(store);               // six entries; a failed one keeps its element
//                                           // (returns a notice when the store is unreadable)
//   auto rows = table.ShowRanking();        // the three rows; "ぽてこ" for an empty name
//   table.LastScore = 7;
//   if (table.CheckRankIn()) ...            // offer the name box
//   table.PlayerName = "name";
//   auto notices = table.InsertRanking(store);   // inserts and saves the six entries
//
// Promises:
//   - A score entry is read as the leading number of its text rounded to the nearest
//     whole number (halves to even); a text out of −32768..32767 or a store that
//     cannot be read leaves that element as it was. Names are taken as stored,
//     however long.
//   - The offer stands when LastScore is strictly above at least one entry.
//   - An insertion puts LastScore below every equal entry, moves lower entries down
//     and drops the old third one. It never lowers the table: a score that beats
//     neither of the first two entries replaces the third only when strictly above
//     it, and otherwise changes nothing (an offer left standing from an earlier
//     game may be answered after a later, poorer one).
//   - An insertion goes into the table as the store holds it at the moment of the
//     save, read under the store's lock: the loaded table, unless another process
//     saved since, whose entries are then kept. The table is read there by the rules
//     of LoadRanking and ShowRanking, so each place that is nameless in the store gets
//     "ぽてこ" as it would on the screen.
//   - The six entries RankScore1..3, RankName1..3 are saved in one step that lands
//     whole or not at all. Afterwards the table is what was saved; a save that fails
//     changes neither the store nor the table and gives the notice
//     "最高得点の書きこみエラー" (application title), with the store's place and the
//     reason on its second line.
//   - A load from a store that cannot be read at all changes nothing and gives one
//     notice that says so, with the place and the reason; a load never tells of a
//     single entry it could not read.
#pragma once

#include "engine/notice.h"
#include "engine/text_marks.h"
#include "game/ranking_store.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace poteden {

// The context the boxes of the best three are marked in (engine/text_marks.h).
inline constexpr char kRankingTexts[] = "Ranking";
// The name a place shows, and then stores, while it has none. The store keeps it as
// written here in every language, so a table saved in one language loads in the
// other; only the window shows it in the language of the interface.
inline constexpr char kDefaultRankName[] = POTEDEN_TR_NOOP("Ranking", "ぽてこ");
inline constexpr char kRankWriteError[] = POTEDEN_TR_NOOP("Ranking", "最高得点の書きこみエラー");
inline constexpr char kRankReadError[] = POTEDEN_TR_NOOP("Ranking", "保存された最高得点を読めませんでした。");

struct RankRow {
    std::string score;
    std::string name;

    bool operator==(const RankRow&) const = default;
};

struct Ranking {
    static constexpr int kPlaces = 3;

    std::array<std::int16_t, kPlaces> RankScore{};
    std::array<std::string, kPlaces> RankName;
    std::int16_t LastScore = 0;
    std::string PlayerName;

    void LoadRanking(const StoredEntries& stored);
    std::vector<Notice> LoadRanking(RankingStore& store);

    // Gives every nameless place "ぽてこ" in the table itself, then the rows to show.
    std::array<RankRow, kPlaces> ShowRanking();

    bool CheckRankIn() const;

    std::vector<Notice> InsertRanking(RankingStore& store);

    // The six entries of the table, in the order they are saved.
    std::vector<StoreEntry> SavedEntries() const;

private:
    void GiveNamesToNamelessPlaces();
    void Insert(std::int16_t score, const std::string& name);
};

}  // namespace poteden
