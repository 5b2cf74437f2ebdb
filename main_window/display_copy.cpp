/*
 * Joins the formula line and the main line for copying, giving just one of them when the other is
 * empty or both are the same.
 */
#include "main_window/display_copy.h"

namespace poteden {

std::string formulaAndAnswerText(const std::string& formula, const std::string& answer)
{
    if (formula.empty() || formula == answer)
        return answer;
    if (answer.empty())
        return formula;
    return formula + " " + answer;
}

}  // namespace poteden
