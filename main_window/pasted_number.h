// What a text pasted into the calculator enters: the number in it, read as
// leniently as people copy numbers, or nothing when the text is not one number.
//
// The text arrives after Unicode compatibility normalisation (full-width digits
// and signs are already ASCII). Blanks and line breaks around the number are
// dropped, as are digit-group commas ("1,234,567"); a comma elsewhere ("1,2"),
// words, two numbers, an empty text or one of more than 64 characters give nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace poteden {

inline constexpr std::size_t kMaxPastedCharacters = 64;

std::optional<std::string> pastedNumber(std::string_view utf8);

}  // namespace poteden
