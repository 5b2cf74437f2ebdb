// The calculator engine: what one press of a calculator key does.
//
// This is the public face of the engine and is kept stable: programs outside
// poteden drive it through this header alone.
//
//   poteden::CalcEngine calc;               // start state of the main window
//   calc.setMemory(poteden::Memory::X, "3");
//   calc.setUseRadians(false);
//   auto outcome = calc.press(poteden::CalcKey::Seven);  // or its KeyIndex 0..41, see keys.h
//   calc.mainLine(); calc.formulaLine();    // the two display lines, UTF-8
//   outcome.notices;                        // message boxes in order (text, title;
//                                           // an empty title is the application's;
//                                           // the two lines as they stood at the box)
//   outcome.beep;                           // whether the press beeped
//
// Keys are applied strictly left to right with no precedence; the formula line
// records what was entered. A failure in a press ("計算エラー") leaves the steps
// before it done, resets the answer and the main line to "0" and returns to the
// ready state. Out-of-range key indices do nothing.
#pragma once

#include "engine/keys.h"
#include "engine/notice.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace poteden {

// A message box of a press, with the two display lines as they stood when it
// came up: the window shows the box over those lines and only then the final ones.
struct PressNotice : Notice {
    std::string mainLine;
    std::string formulaLine;
};

struct PressOutcome {
    std::vector<PressNotice> notices;
    bool beep = false;
};

enum class Memory { X = 0, Y = 1, Z = 2 };

// The engine's variables, named as the calculator's design names them.
struct CalcVars {
    std::int16_t CalcState = 0;  // 0 ready, 1 typing the left operand, 2 operator pending
    std::string AnswerText = "0";
    std::string LeftText;
    std::string RightText;
    std::string PendingOp;
    bool AfterResult = false;
    bool OneSubstituted = false;
    std::string FormulaLeftOp;
    std::string FormulaLeftRight;
    std::string FormulaAnswerOp;
    std::string FormulaAnswerRight;
    std::string FormulaChain;
    bool UseRadians = false;

    bool operator==(const CalcVars&) const = default;
};

class CalcEngine {
public:
    // The start state: answer "0", memories "0", main line "0", formula line empty, degrees.
    CalcEngine();

    // One press of calculator key `key`, clicked, typed or made by the engine itself.
    PressOutcome press(KeyIndex key);
    PressOutcome press(CalcKey key) { return press(indexOf(key)); }

    // Enters `text` as the operand being typed, in place of what was typed of it so
    // far, as typing `text` from its first key would have: in a chain the formula line
    // shows the text itself after the chain. Nothing can fail.
    void enterOperand(std::string text);

    const std::string& mainLine() const { return main_; }
    const std::string& formulaLine() const { return formula_; }

    // The memories are display texts; recalling one enters its text as it stands.
    void setMemory(Memory slot, std::string text);
    const std::string& memory(Memory slot) const;

    void setUseRadians(bool radians) { vars_.UseRadians = radians; }
    bool useRadians() const { return vars_.UseRadians; }

    const CalcVars& vars() const { return vars_; }

private:
    void handle(KeyIndex key, PressOutcome& out);
    void pressEqualsNested(PressOutcome& out);
    void fail(PressOutcome& out);
    void notify(PressOutcome& out, Notice notice) const;

    void state0(KeyIndex key, PressOutcome& out);
    void state1(KeyIndex key, PressOutcome& out);
    void state2(KeyIndex key, PressOutcome& out);

    void substitute(bool emptyAnswerFails);
    void carry();
    void resetFormulas();
    void clearAll();
    void clear();
    void evaluate(PressOutcome& out);
    std::string currentFormula() const;
    void beginOperation(const std::string& left, KeyIndex key, bool fromAnswer);
    void showRightOperand(std::string_view chainText);
    void chain(KeyIndex key, PressOutcome& out);
    std::string entryValue(KeyIndex key) const;

    CalcVars vars_;
    std::string main_ = "0";
    std::string formula_;
    std::array<std::string, 3> memories_{"0", "0", "0"};
    // Where the right operand starts in FormulaChain: what a chain showed before it.
    std::size_t chainOperandStart_ = 0;
};

}  // namespace poteden
