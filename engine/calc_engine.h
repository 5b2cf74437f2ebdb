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
//   outcome.completed;                      // the calculation it completed, if any
//
// Keys are applied strictly left to right with no precedence; the formula line
// records what was entered. A failure in a press ("計算エラー") leaves the steps
// before it done, resets the answer and the main line to "0" and returns to the
// ready state. Out-of-range key indices do nothing.
//
// A press completes a calculation when it evaluates the pending operation and
// leaves the calculator ready for the next one, with the formula closed by "=":
//   - "=" with an operator pending;
//   - "!" when no operator is pending, because there the factorial presses "=" itself.
// No other press completes one, whatever it shows:
//   - "=" with nothing pending only takes the typed number (or nothing) as the
//     answer: nothing was calculated;
//   - the one-operand keys (√, 1/X, Sin, log …) start an operation that waits for
//     its operand, as "+" does (2Sin30 is 2 × sin 30);
//   - an operator pressed while one is pending, the factorial included, evaluates
//     the pending operation but carries its result on into a longer calculation.
// A press that shows a message box completes nothing, even where it closed its
// formula: a refusal or a failure leaves no answer.
#pragma once

#include "engine/keys.h"
#include "engine/notice.h"

#include <array>
#include <memory>
#include <optional>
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

// A calculation a press completed, as the two lines show it after the press:
// the formula closed by "=" ("7×6=") and its answer ("42").
struct CompletedCalculation {
    std::string formula;
    std::string answer;

    bool operator==(const CompletedCalculation&) const = default;
};

struct PressOutcome {
    std::vector<PressNotice> notices;
    bool beep = false;
    std::optional<CompletedCalculation> completed;
};

enum class Memory { X = 0, Y = 1, Z = 2 };

class CalcEngine {
public:
    // The start state: answer "0", memories "0", main line "0", formula line empty, degrees.
    CalcEngine();
    CalcEngine(const CalcEngine& other);
    CalcEngine& operator=(const CalcEngine& other);
    ~CalcEngine();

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

    void setUseRadians(bool radians);
    bool useRadians() const;

    // The engine's variables, by the names of the calculator's design. They are
    // poteden's own and may change, so they are not in this header: poteden's tests
    // read them through engine/calc_vars.h, which is not installed.
    struct Vars;
    const Vars& vars() const { return *vars_; }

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

    std::unique_ptr<Vars> vars_;
    std::string main_ = "0";
    std::string formula_;
    std::array<std::string, 3> memories_{"0", "0", "0"};
    // Where the right operand starts in FormulaChain: what a chain showed before it.
    std::size_t chainOperandStart_ = 0;
};

}  // namespace poteden
