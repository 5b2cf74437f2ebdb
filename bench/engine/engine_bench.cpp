// Key presses per second through the whole engine, and the divisor operators on
// operands that would take a subtraction loop half a billion rounds.
#include "engine/calc_engine.h"
#include "engine/calculate.h"

#include <benchmark/benchmark.h>

using namespace poteden;

namespace {

// "1 2 . 5 × 3 + PI Sin 3 0 = 5 !": entry, chaining, functions and a factorial.
using K = CalcKey;
constexpr CalcKey kMixedKeys[] = {K::One,  K::Two, K::Point, K::Five, K::Multiply, K::Three,  K::Add,
                                  K::Pi,   K::Sin, K::Three, K::Zero, K::Equals,   K::Five,   K::Factorial};

void KeyPresses(benchmark::State& state)
{
    CalcEngine calc;
    for (auto _ : state) {
        for (CalcKey key : kMixedKeys)
            benchmark::DoNotOptimize(calc.press(key));
    }
    state.SetItemsProcessed(state.iterations() * std::size(kMixedKeys));
}
BENCHMARK(KeyPresses);

void Divisors(benchmark::State& state, const std::string& op)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Calculate("999999999", "2", op, false));
}
BENCHMARK_CAPTURE(Divisors, gcd_999999999_2, std::string("最大公約数"));
BENCHMARK_CAPTURE(Divisors, lcm_999999999_2, std::string("最小公倍数"));


}  // namespace

BENCHMARK_MAIN();
