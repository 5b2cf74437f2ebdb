// Calculate: one operator applied to two operand texts, as the calculator's keys
// complete an operation. Every operator has the infix form left, operator, right;
// the one-argument functions take the right operand as argument and multiply by
// the left one (2Sin30 is 1); the factorial takes the left operand only.
#pragma once

#include "engine/keys.h"
#include "engine/notice.h"

#include <optional>
#include <string>
#include <vector>

namespace poteden {

// The two constants, written exactly as the calculator uses them.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kE = 2.71828182845905;

// The result, or no value after a refusal, whose message is in `notices`.
struct CalcResult {
    std::optional<double> value;
    std::vector<Notice> notices;
};

// `op` is the operator's key; a key that is no operator ("7", "=") gives 0.
// Throws CalcFailure for arithmetic that cannot be carried out, including any
// value that is not finite. The angle functions work in radians when
// `useRadians`, else in degrees.
CalcResult Calculate(const std::string& left, const std::string& right, CalcKey op, bool useRadians);

// The same with the operator named by its key's caption, as the key shows it
// ("Sin", "最大公約数"); a text that is no key's caption gives 0.
CalcResult Calculate(const std::string& left, const std::string& right, const std::string& op, bool useRadians);

}  // namespace poteden
