// The prime key on the largest nine-digit prime, 999999937: the divisor search that
// stops at the square root against the one that tries every divisor up to half the
// number. Both run in one process; the last line gives how many times faster the first is.
#include "utilities/number_answers.h"

#include "bench/common/ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr char kLargestNineDigitPrime[] = "999999937";

void squareRootSearch(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(poteden::PrimeAnswer(kLargestNineDigitPrime));
}
BENCHMARK(squareRootSearch)->Unit(benchmark::kMicrosecond);

void halfBoundSearch(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(poteden::PrimeAnswer(kLargestNineDigitPrime, poteden::HasDivisorToBound));
}
BENCHMARK(halfBoundSearch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Both searches must give the key's answer before their times mean anything.
    const auto fast = poteden::PrimeAnswer(kLargestNineDigitPrime);
    const auto full = poteden::PrimeAnswer(kLargestNineDigitPrime, poteden::HasDivisorToBound);
    if (!fast || fast != full || *fast != "これは素数だよ") {
        std::fprintf(stderr, "the two searches disagree on %s\n", kLargestNineDigitPrime);
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto sqrtRun = reporter.seconds.find("squareRootSearch");
    const auto halfRun = reporter.seconds.find("halfBoundSearch");
    if (sqrtRun == reporter.seconds.end() || halfRun == reporter.seconds.end())
        return 0;  // a --benchmark_filter left one out
    std::printf("prime test of %s: square-root search %.1f us, half-bound search %.1f ms, ratio %.0f\n",
                kLargestNineDigitPrime, sqrtRun->second * 1e6, halfRun->second * 1e3,
                halfRun->second / sqrtRun->second);
    return 0;
}
