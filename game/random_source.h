// The deal's chance: a random source that can be seeded anew, and the clock it is
// seeded from. Both are ports so that tests script the draws and the readings;
// SeededRandom and SystemFineClock are what the game window uses.
#pragma once

#include <cstdint>
#include <random>

namespace poteden {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint64_t value) = 0;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

class FineClock {
public:
    virtual ~FineClock() = default;
    // The time of day in nanoseconds (any count that moves faster than the draws).
    virtual std::uint64_t now() = 0;
};

// A 64-bit Mersenne Twister. Seeds are spread first, so neighbouring seeds (clock
// readings a few nanoseconds apart) start unrelated sequences.
class SeededRandom : public RandomSource {
public:
    void seed(std::uint64_t value) override;
    double next() override;

private:
    std::mt19937_64 engine_;
};

class SystemFineClock : public FineClock {
public:
    std::uint64_t now() override;
};

}  // namespace poteden
