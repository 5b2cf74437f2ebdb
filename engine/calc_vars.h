// The engine's variables, named as the calculator's design names them.
//
// poteden's own: this header is not installed, so programs outside poteden see
// only the public face of the engine (engine/calc_engine.h) and the engine may
// keep its state as it likes. Tests read the state here and compare whole states.
#pragma once

#include "engine/calc_engine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace poteden {

struct CalcEngine::Vars {
    std::int16_t CalcState = 0;  // 0 ready, 1 typing the left operand, 2 operator pending
    std::string AnswerText = "0";
    std::string LeftText;
    std::string RightText;
    std::optional<CalcKey> PendingOp;  // the key of the pending operator
    bool AfterResult = false;
    bool OneSubstituted = false;
    std::string FormulaLeftOp;
    std::string FormulaLeftRight;
    std::string FormulaAnswerOp;
    std::string FormulaAnswerRight;
    std::string FormulaChain;
    bool UseRadians = false;

    bool operator==(const Vars&) const = default;
};

using CalcVars = CalcEngine::Vars;

}  // namespace poteden
