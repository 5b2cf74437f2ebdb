/*
 * Reads the best-three table from the store and writes it back. The six entries are keyed
 * RankScore1..3 and RankName1..3. A save merges into whatever the store holds when it is written,
 * and the table in memory changes only after a successful write.
 */
#include "game/ranking.h"

#include "engine/numeric_text.h"

namespace poteden {

namespace {

constexpr const char* kScoreKeys[Ranking::kPlaces] = {"RankScore1", "RankScore2", "RankScore3"};
constexpr const char* kNameKeys[Ranking::kPlaces] = {"RankName1", "RankName2", "RankName3"};

// `text`, and on its second line where the store is and what went wrong there.
Notice storeNotice(const char* text, const RankingStore& store, const std::string& problem)
{
    return fileNotice(text, store.place(), problem, "", kRankingTexts);
}

}  // namespace

void Ranking::LoadRanking(const StoredEntries& stored)
{
    for (int i = 0; i < kPlaces; ++i) {
        // A missing entry is skipped, so that place keeps its value in memory.
        const auto text = stored.read(kScoreKeys[i]);
        if (!text)
            continue;
        try {
            // LeadingNumber never throws. For example, "12.5abc" gives 12.5, which rounds to 12
            // (halves to even). "40000" makes RoundToWhole throw, and that place keeps its old
            // score.
            RankScore[i] = static_cast<std::int16_t>(RoundToWhole(LeadingNumber(*text), 16));
        } catch (const CalcFailure&) {
            // Out of range: the place keeps its score.
        }
    }
    for (int i = 0; i < kPlaces; ++i) {
        if (auto text = stored.read(kNameKeys[i]))
            RankName[i] = std::move(*text);
    }
}

std::vector<Notice> Ranking::LoadRanking(RankingStore& store)
{
    const StoredEntries stored = store.read();
    LoadRanking(stored);
    if (stored.readable)
        return {};
    return {storeNotice(kRankReadError, store, stored.problem)};
}

void Ranking::GiveNamesToNamelessPlaces()
{
    for (std::string& name : RankName) {
        if (name.empty())
            name = kDefaultRankName;
    }
}

std::array<RankRow, Ranking::kPlaces> Ranking::ShowRanking()
{
    GiveNamesToNamelessPlaces();
    std::array<RankRow, kPlaces> rows;
    for (int i = 0; i < kPlaces; ++i)
        rows[i] = {WholeToText(RankScore[i]), RankName[i]};
    return rows;
}

bool Ranking::CheckRankIn() const
{
    for (const std::int16_t score : RankScore) {
        // Strictly above only: with 10, 5, 5 and LastScore 5, no offer.
        if (score < LastScore)
            return true;
    }
    return false;
}

void Ranking::Insert(std::int16_t L, const std::string& P)
{
    // Strict comparisons put a new score below any equal one. For example, 10, 5, 3 with 5 gives
    // 10, 5, 5.
    if (RankScore[0] < L) {
        RankScore[2] = RankScore[1];
        RankScore[1] = RankScore[0];
        RankScore[0] = L;
        RankName[2] = RankName[1];
        RankName[1] = RankName[0];
        RankName[0] = P;
    } else if (RankScore[1] < L) {
        RankScore[2] = RankScore[1];
        RankScore[1] = L;
        RankName[2] = RankName[1];
        RankName[1] = P;
    } else if (RankScore[2] < L) {
        RankScore[2] = L;
        RankName[2] = P;
    }
}

std::vector<Notice> Ranking::InsertRanking(RankingStore& store)
{
    Ranking saved = *this;
    const StoreSaved written = store.update([this, &saved](const StoredEntries& now) {
        // Resets the copy at each call, so every call starts from the table in memory and the
        // entries the store passes in.
        saved = *this;
        saved.LoadRanking(now);
        saved.GiveNamesToNamelessPlaces();
        saved.Insert(LastScore, PlayerName);
        return saved.SavedEntries();
    });
    // On failure, saved is dropped and *this is left untouched.
    if (!written)
        return {storeNotice(kRankWriteError, store, written.problem)};
    *this = std::move(saved);
    return {};
}

std::vector<StoreEntry> Ranking::SavedEntries() const
{
    std::vector<StoreEntry> entries;
    for (int i = 0; i < kPlaces; ++i)
        entries.emplace_back(kScoreKeys[i], WholeToText(RankScore[i]));
    for (int i = 0; i < kPlaces; ++i)
        entries.emplace_back(kNameKeys[i], RankName[i]);
    return entries;
}

}  // namespace poteden
