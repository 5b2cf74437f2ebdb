/*
 * Builds against the installed engine, presses 7 × 5 =, and exits 0 only if the main line reads
 * 35.
 */
#include "engine/calc_engine.h"

#include <cstdio>

int main()
{
    poteden::CalcEngine calc;
    for (poteden::KeyIndex key : {0, 7, 5, 41})  // 7 × 5 =
        calc.press(key);
    std::printf("%s %s\n", calc.formulaLine().c_str(), calc.mainLine().c_str());
    return calc.mainLine() == "35" ? 0 : 1;
}
