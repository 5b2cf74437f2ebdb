// The divisor search of the prime key: whether some d = 2, 3, 4, … up to and
// including `bound` divides n with remainder 0 (remainder of division cut toward zero).
//
// Two loops answer it. HasDivisorToBound tries every d up to the bound, as the key
// was first written; for a nine-digit prime that is half a billion divisions.
// HasDivisorToSquareRoot stops at √n as well, and is what the key uses. The two agree
// on every pair (n, bound) the key makes from a typed number x, n = x rounded and
// bound = x/2 rounded (halves to the even neighbour), so that |x − n| ≤ ½ and
// n/2 − ¾ ≤ bound ≤ n/2 + ¾:
//   - n ≤ 0: x ≤ ½, so bound ≤ 0 and no d is tried. n = 1: no d ≥ 2 divides 1.
//   - n prime: its only divisor ≥ 2 is n itself, and n ≤ bound would need n ≤ 3/2.
//     Neither loop finds one.
//   - n composite: its smallest divisor p ≥ 2 is at most √n, and also at most bound:
//     for even n, p = 2 and the whole number bound ≥ n/2 ≥ 2; for odd n ≥ 9,
//     bound ≥ (n − 1)/2 ≥ √n. Both loops reach p.
// For other pairs they may differ (n = 5, bound = 5: only the full loop finds 5).
// The prime test's own tests compare the two over typed texts.
#pragma once

#include <cstdint>

namespace poteden {

using DivisorSearch = bool (*)(std::int32_t n, std::int32_t bound);

bool HasDivisorToSquareRoot(std::int32_t n, std::int32_t bound);

bool HasDivisorToBound(std::int32_t n, std::int32_t bound);

}  // namespace poteden
