#include "game/game_rounds.h"

#include "engine/numeric_text.h"

#include <algorithm>

namespace poteden {

namespace {

constexpr char kUndealt[] = "×";

std::int16_t saturated(int value)
{
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

}  // namespace

GameRounds::GameRounds(RandomSource& random, FineClock& clock) : random_(random), clock_(clock)
{
    keys_.fill(kUndealt);
    hint_ = kUndealt;
}

void GameRounds::start()
{
    TimeLeft = kGameSeconds;
    keys_ = {"1", "2", "14", "5", "9"};
    hint_ = "5";
}

bool GameRounds::press(int index)
{
    const bool hit = keyCaption(index) == hint_;
    Score = saturated(Score + (hit ? 1 : -2));
    NewRound();
    return hit;
}

bool GameRounds::tick()
{
    TimeLeft = saturated(TimeLeft - 1);
    return TimeLeft == 0;
}

void GameRounds::NewRound()
{
    // The deal count keeps the seeds apart even when a coarse clock repeats a reading.
    ++deals_;
    random_.seed(clock_.now() + deals_ * 0x9E3779B97F4A7C15ULL);
    for (std::string& key : keys_)
        key = WholeToText(static_cast<std::int32_t>(WholePart(99.0 * random_.next() + 1.0)));
    // The target comes from one of the first four keys only.
    const auto k = static_cast<std::size_t>(WholePart(4.0 * random_.next()));
    hint_ = keys_[std::min<std::size_t>(k, 3)];
}

std::string GameRounds::scoreText() const { return WholeToText(Score); }
std::string GameRounds::timeText() const { return WholeToText(TimeLeft); }

}  // namespace poteden
