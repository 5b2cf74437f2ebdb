#include "game/random_source.h"

#include <chrono>

namespace poteden {

namespace {

// splitmix64's finaliser: every input bit reaches every output bit.
std::uint64_t spread(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

void SeededRandom::seed(std::uint64_t value) { engine_.seed(spread(value)); }

// The top 53 bits as a fraction: exactly representable, never 1.
double SeededRandom::next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

std::uint64_t SystemFineClock::now()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

}  // namespace poteden
