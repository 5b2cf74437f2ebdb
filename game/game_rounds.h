// One opening of the game window, apart from its widgets: the running score, the
// count-down and the captions of the five number keys and the target.
//
//   GameRounds game(random, clock);   // keys and target "×", score and time "0"
//   game.start();                     // 20 seconds, the fixed first deal
//   game.press(3);                    // "5" on "5": a hit, then a new deal
//   if (game.tick()) ...              // true at the one tick that reaches 0
//
// Promises:
//   - The first deal of every game is "1", "2", "14", "5", "9" with the target "5"
//     and draws nothing. Every later deal (NewRound) reseeds the random source from
//     the clock and the number of deals so far, so two deals read at the same clock
//     reading still get different seeds; each key is 1 + whole part of 99·r, and the
//     target is the caption of key whole part of 4·r, never of the fifth key.
//   - A press is a hit when the pressed caption equals the target's text exactly:
//     +1, otherwise −2. The score is kept between games of one opening.
//   - Score and time left stay within −32768..32767 by stopping at the bounds, so a
//     score never flips sign and the count passes 0 once: tick() is true at most
//     once per start, however many ticks follow.
#pragma once

#include "game/random_source.h"

#include <array>
#include <cstdint>
#include <string>

namespace poteden {

class GameRounds {
public:
    static constexpr int kKeyCount = 5;
    static constexpr std::int16_t kGameSeconds = 20;

    GameRounds(RandomSource& random, FineClock& clock);

    // The count from 20 and the fixed first deal; the score is left as it is.
    void start();

    // A press of key `index` (0..4); true on a hit. Deals anew after a hit and a miss alike.
    bool press(int index);

    // One second less; true when the count has just reached exactly 0.
    bool tick();

    // A new random deal of the five keys and the target.
    void NewRound();

    std::int16_t score() const { return Score; }
    std::int16_t timeLeft() const { return TimeLeft; }
    std::string scoreText() const;
    std::string timeText() const;
    const std::string& keyCaption(int index) const { return keys_.at(static_cast<std::size_t>(index)); }
    const std::string& hint() const { return hint_; }

private:
    RandomSource& random_;
    FineClock& clock_;
    std::uint64_t deals_ = 0;

    std::int16_t Score = 0;
    std::int16_t TimeLeft = 0;
    std::array<std::string, kKeyCount> keys_;
    std::string hint_;
};

}  // namespace poteden
