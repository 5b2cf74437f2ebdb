#include "game/ranking.h"

#include "engine/numeric_text.h"

namespace poteden {

namespace {

constexpr const char* kScoreKeys[Ranking::kPlaces] = {"RankScore1", "RankScore2", "RankScore3"};
constexpr const char* kNameKeys[Ranking::kPlaces] = {"RankName1", "RankName2", "RankName3"};

}  // namespace

void Ranking::LoadRanking(RankingStore& store)
{
    for (int i = 0; i < kPlaces; ++i) {
        const auto text = store.read(kScoreKeys[i]);
        if (!text)
            continue;
        try {
            RankScore[i] = static_cast<std::int16_t>(RoundToWhole(LeadingNumber(*text), 16));
        } catch (const CalcFailure&) {
            // Out of range: the place keeps its score.
        }
    }
    for (int i = 0; i < kPlaces; ++i) {
        if (auto text = store.read(kNameKeys[i]))
            RankName[i] = std::move(*text);
    }
}

std::array<RankRow, Ranking::kPlaces> Ranking::ShowRanking()
{
    std::array<RankRow, kPlaces> rows;
    for (int i = 0; i < kPlaces; ++i) {
        if (RankName[i].empty())
            RankName[i] = kDefaultRankName;
        rows[i] = {WholeToText(RankScore[i]), RankName[i]};
    }
    return rows;
}

bool Ranking::CheckRankIn() const
{
    for (const std::int16_t score : RankScore) {
        if (score < LastScore)
            return true;
    }
    return false;
}

std::vector<Notice> Ranking::InsertRanking(RankingStore& store)
{
    const std::int16_t L = LastScore;
    if (RankScore[0] < L) {
        RankScore[2] = RankScore[1];
        RankScore[1] = RankScore[0];
        RankScore[0] = L;
        RankName[2] = RankName[1];
        RankName[1] = RankName[0];
        RankName[0] = PlayerName;
    } else if (RankScore[1] < L) {
        RankScore[2] = RankScore[1];
        RankScore[1] = L;
        RankName[2] = RankName[1];
        RankName[1] = PlayerName;
    } else if (RankScore[2] < L) {
        RankScore[2] = L;
        RankName[2] = PlayerName;
    }
    return SaveRanking(store);
}

std::vector<Notice> Ranking::SaveRanking(RankingStore& store) const
{
    bool written = true;
    for (int i = 0; i < kPlaces && written; ++i)
        written = store.write(kScoreKeys[i], WholeToText(RankScore[i]));
    for (int i = 0; i < kPlaces && written; ++i)
        written = store.write(kNameKeys[i], RankName[i]);
    if (written)
        return {};
    return {Notice{kRankWriteError, ""}};
}

}  // namespace poteden
