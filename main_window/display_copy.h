// What "式と答えをコピー" puts on the clipboard: the formula line and the main
// line as one line, e.g. "7×6= 42". While an operand is being typed both lines
// show the same text, and then it is copied once.
#pragma once

#include <string>

namespace poteden {

std::string formulaAndAnswerText(const std::string& formula, const std::string& answer);

}  // namespace poteden
