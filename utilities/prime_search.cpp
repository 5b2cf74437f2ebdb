/*
 * Two divisor loops for the prime key; the square-root one stops d at an exact whole square root.
 */
#include "utilities/prime_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace poteden {

namespace {

// Largest r with r·r ≤ n, for n ≥ 0.
std::int32_t wholeSquareRoot(std::int32_t n)
{
    // The loops below make r exact whatever the rounding of std::sqrt, and 64 bits keep (r + 1)·(r
    // + 1) from overflowing near n = 2³¹ − 1.
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return static_cast<std::int32_t>(r);
}

}  // namespace

bool HasDivisorToSquareRoot(std::int32_t n, std::int32_t bound)
{
    if (n < 4)
        return false;  // no d ≥ 2 has d·d ≤ n
    const std::int32_t last = std::min(bound, wholeSquareRoot(n));
    for (std::int32_t d = 2; d <= last; ++d)
        if (n % d == 0)
            return true;
    return false;
}

bool HasDivisorToBound(std::int32_t n, std::int32_t bound)
{
    for (std::int32_t d = 2; d <= bound; ++d) {
        if (n % d == 0)
            return true;
        // Stops before ++d would overflow when bound is the largest int32.
        if (d == std::numeric_limits<std::int32_t>::max())
            break;
    }
    return false;
}

}  // namespace poteden
