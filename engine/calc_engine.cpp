/*
 * Runs a calculator's key presses through a three-state machine kept in Vars: state 0 holds an
 * answer, state 1 is typing the left operand, and state 2 has an operator pending while the right
 * operand is typed. press sends each key through handle to state0, state1 or state2, which act by
 * the key's class. Operator keys enter state 2 through beginOperation, a further operator folds
 * the pending one into FormulaChain through chain, and "=" evaluates through Calculate and returns
 * to state 0. main_ and formula_ are the two display texts, and each notice copies both as they
 * stand when it is issued.
 */
#include "engine/calc_engine.h"

#include "engine/calc_vars.h"
#include "engine/calculate.h"
#include "engine/numeric_text.h"
#include "engine/text_marks.h"

#include <algorithm>

namespace poteden {

namespace {

// Appends an entry key to the operand being typed; a second point is refused.
bool appendEntry(std::string& operand, KeyIndex key)
{
    // Only a second point is refused. For example "12" takes "." to give "12.", and a further
    // point returns false so the caller leaves the display as it was.
    if (keyAt(key) == CalcKey::Point && operand.find('.') != std::string::npos)
        return false;
    operand += keyInfo(key).caption;
    return true;
}

// Only E maps to kE and any other key yields kPi, so entryValue calls this for constant keys
// alone.
double constantValue(KeyIndex key) { return keyAt(key) == CalcKey::E ? kE : kPi; }

Memory memoryOf(KeyIndex key)
{
    // MemoryX and MemoryY map to their own slots; every other key falls to Z.
    switch (keyAt(key)) {
    case CalcKey::MemoryX: return Memory::X;
    case CalcKey::MemoryY: return Memory::Y;
    default: return Memory::Z;
    }
}

}  // namespace

CalcEngine::CalcEngine() : vars_(std::make_unique<Vars>()) {}

// Delegating first gives this copy its own Vars, which the assignment then fills, so the two
// engines never share one.
CalcEngine::CalcEngine(const CalcEngine& other) : CalcEngine() { *this = other; }

CalcEngine& CalcEngine::operator=(const CalcEngine& other)
{
    if (this != &other) {
        *vars_ = *other.vars_;
        main_ = other.main_;
        formula_ = other.formula_;
        memories_ = other.memories_;
        chainOperandStart_ = other.chainOperandStart_;
    }
    return *this;
}

CalcEngine::~CalcEngine() = default;

void CalcEngine::setUseRadians(bool radians) { vars_->UseRadians = radians; }

bool CalcEngine::useRadians() const { return vars_->UseRadians; }

// The Memory value is used directly as the index into memories_.
void CalcEngine::setMemory(Memory slot, std::string text) { memories_[static_cast<int>(slot)] = std::move(text); }

const std::string& CalcEngine::memory(Memory slot) const { return memories_[static_cast<int>(slot)]; }

PressOutcome CalcEngine::press(KeyIndex key)
{
    PressOutcome out;
    // An out-of-range key returns an empty outcome and changes nothing.
    if (key < 0 || key >= kKeyCount)
        return out;
    try {
        handle(key, out);
    } catch (const CalcFailure&) {
        fail(out);
    }
    return out;
}

// The factorial's own press of "=": a failure there is reported here, once, and
// the outer press carries on as if nothing happened.
void CalcEngine::pressEqualsNested(PressOutcome& out)
{
    try {
        handle(indexOf(CalcKey::Equals), out);
    } catch (const CalcFailure&) {
        fail(out);
    }
}

void CalcEngine::enterOperand(std::string text)
{
    // State 0 starts a left operand and moves to state 1, and state 1 replaces it. State 2
    // replaces the right operand and cuts FormulaChain back to chainOperandStart_, so the old
    // right operand's text is dropped before showRightOperand appends the new one.
    switch (vars_->CalcState) {
    case 0:
        vars_->LeftText = std::move(text);
        main_ = formula_ = vars_->LeftText;
        vars_->CalcState = 1;
        vars_->AfterResult = false;
        break;
    case 1:
        vars_->LeftText = std::move(text);
        main_ = formula_ = vars_->LeftText;
        break;
    default:
        vars_->RightText = std::move(text);
        if (!vars_->FormulaChain.empty())
            vars_->FormulaChain.resize(std::min(chainOperandStart_, vars_->FormulaChain.size()));
        showRightOperand(vars_->RightText);
        break;
    }
}

void CalcEngine::fail(PressOutcome& out)
{
    // The notice is issued before the reset, so it carries the display as it stood when the
    // failure happened.
    notify(out, {POTEDEN_TR_NOOP("CalcEngine", "計算エラー"), "", kEngineTexts});
    vars_->AnswerText = "0";
    main_ = "0";
    vars_->CalcState = 0;
    // The formula line keeps showing the failed formula, but the next calculation
    // starts from clean formula texts instead of extending the failed one.
    resetFormulas();
}

void CalcEngine::notify(PressOutcome& out, Notice notice) const
{
    // Pushed onto notices in order of issue, each with the current main_ and formula_ texts.
    out.notices.push_back({std::move(notice), main_, formula_});
}

void CalcEngine::handle(KeyIndex key, PressOutcome& out)
{
    switch (vars_->CalcState) {
    case 0: state0(key, out); break;
    case 1: state1(key, out); break;
    default: state2(key, out); break;
    }
}

std::string CalcEngine::entryValue(KeyIndex key) const
{
    // Constants give their value as number text and memory keys give the slot's stored text. Other
    // keys give their caption.
    switch (keyInfo(key).keyClass) {
    case KeyClass::Constant: return NumberToText(constantValue(key));
    case KeyClass::Memory: return memory(memoryOf(key));
    default: return std::string(keyInfo(key).caption);
    }
}

void CalcEngine::substitute(bool emptyAnswerFails)
{
    // An answer reading as zero becomes "1" and is marked OneSubstituted, so "0" becomes "1" while
    // "5" stays. An empty answer is also replaced when emptyAnswerFails is false; otherwise it
    // goes through TextToNumber like any other text.
    const bool empty = vars_->AnswerText.empty();
    if (!empty || emptyAnswerFails) {
        if (TextToNumber(vars_->AnswerText) != 0.0)
            return;
    }
    vars_->AnswerText = "1";
    vars_->OneSubstituted = true;
}

void CalcEngine::carry()
{
    // After a substitution, the left formula takes the one just built from the substituted "1".
    // The flag is then cleared so this happens once.
    if (vars_->OneSubstituted) {
        vars_->FormulaLeftOp = vars_->FormulaAnswerOp;
        vars_->OneSubstituted = false;
    }
}

void CalcEngine::resetFormulas()
{
    vars_->FormulaLeftOp.clear();
    vars_->FormulaLeftRight.clear();
    vars_->FormulaAnswerOp.clear();
    vars_->FormulaAnswerRight.clear();
    vars_->FormulaChain.clear();
}

void CalcEngine::clearAll()
{
    // Keeps the answer, state and display texts; clear resets those as well.
    resetFormulas();
    vars_->AfterResult = false;
    vars_->OneSubstituted = false;
}

void CalcEngine::clear()
{
    vars_->AnswerText = "0";
    main_ = "0";
    formula_ = "0";
    vars_->CalcState = 0;
    clearAll();
}

void CalcEngine::evaluate(PressOutcome& out)
{
    // Only state 2 evaluates, and it always has an operator pending; without one nothing would be calculated.
    CalcResult result = Calculate(vars_->LeftText, vars_->RightText, vars_->PendingOp.value_or(CalcKey::Equals),
                                  vars_->UseRadians);
    for (Notice& notice : result.notices)
        notify(out, std::move(notice));
    // A factorial's formula is complete as it stands (also for 0!, so it reads like
    // every other factorial's); "=" shows it with nothing appended.
    if (result.value && vars_->PendingOp == CalcKey::Factorial) {
        vars_->FormulaAnswerRight = vars_->FormulaAnswerOp;
        vars_->FormulaLeftRight = vars_->FormulaLeftOp;
    }
    // With no value the answer becomes empty, which substitute(false) later treats as no answer.
    vars_->AnswerText = result.value ? NumberToText(*result.value) : std::string();
}

std::string CalcEngine::currentFormula() const
{
    // A running chain wins; otherwise the formula built from the last answer or from the typed
    // left operand, as AfterResult says.
    if (!vars_->FormulaChain.empty())
        return vars_->FormulaChain;
    return vars_->AfterResult ? vars_->FormulaAnswerRight : vars_->FormulaLeftRight;
}

// An operator key that starts an operation: from the answer in state 0, from the
// typed left operand in state 1.
void CalcEngine::beginOperation(const std::string& left, KeyIndex key, bool fromAnswer)
{
    const std::string mark(keyInfo(key).mark);
    // The answer path sets LeftText from the argument and builds its formula from AnswerText. The
    // typed path keeps LeftText and builds from it. Both clear the right operand and move to state
    // 2.
    if (fromAnswer) {
        vars_->LeftText = left;
        vars_->RightText.clear();
        vars_->PendingOp = keyAt(key);
        vars_->FormulaAnswerOp = vars_->AnswerText + mark;
        formula_ = vars_->FormulaAnswerOp;
    } else {
        vars_->RightText.clear();
        vars_->PendingOp = keyAt(key);
        vars_->FormulaLeftOp = vars_->LeftText + mark;
        formula_ = vars_->FormulaLeftOp;
    }
    vars_->CalcState = 2;
}

void CalcEngine::state0(KeyIndex key, PressOutcome& out)
{
    switch (keyInfo(key).keyClass) {
    case KeyClass::Entry:
    case KeyClass::Constant:
    case KeyClass::Memory:
        vars_->LeftText = entryValue(key);
        main_ = formula_ = vars_->LeftText;
        vars_->CalcState = 1;
        vars_->AfterResult = false;
        break;
    case KeyClass::Arithmetic:
    case KeyClass::Multiple:
        beginOperation(vars_->AnswerText, key, true);
        break;
    case KeyClass::Function:
    case KeyClass::Reciprocal:
        // A zero answer becomes 1 before a function or reciprocal applies to it; carry then makes
        // the left formula show that 1.
        substitute(true);
        beginOperation(vars_->AnswerText, key, true);
        carry();
        break;
    case KeyClass::Factorial:
        substitute(true);
        beginOperation(vars_->AnswerText, key, true);
        carry();
        // A factorial has no right operand, so it is evaluated at once.
        pressEqualsNested(out);
        break;
    case KeyClass::Clear:
        clear();
        break;
    case KeyClass::Equals:
        // "=" with only an answer showing changes nothing.
        break;
    }
}

void CalcEngine::state1(KeyIndex key, PressOutcome& out)
{
    switch (keyInfo(key).keyClass) {
    case KeyClass::Entry:
        if (!appendEntry(vars_->LeftText, key))
            return;
        main_ = formula_ = vars_->LeftText;
        break;
    case KeyClass::Constant:
    case KeyClass::Memory:
        vars_->LeftText = entryValue(key);
        main_ = formula_ = vars_->LeftText;
        break;
    case KeyClass::Arithmetic:
    case KeyClass::Function:
    case KeyClass::Reciprocal:
    case KeyClass::Multiple:
        beginOperation(vars_->LeftText, key, false);
        break;
    case KeyClass::Factorial:
        // An answer emptied by a refusal counts as no answer here rather than a failure.
        substitute(false);
        beginOperation(vars_->LeftText, key, false);
        pressEqualsNested(out);
        break;
    case KeyClass::Clear:
        clear();
        break;
    case KeyClass::Equals:
        // "=" on a typed operand makes it the answer without calculating.
        vars_->AnswerText = vars_->LeftText;
        main_ = formula_ = vars_->AnswerText;
        vars_->CalcState = 0;
        break;
    }
}

void CalcEngine::showRightOperand(std::string_view chainText)
{
    // The main display shows the right operand's value. The formula gets chainText on a chain, and
    // otherwise the operator formula with the right operand appended.
    main_ = vars_->RightText;
    if (!vars_->FormulaChain.empty()) {
        // A constant or a memory enters a chain by its caption, not its value.
        vars_->FormulaChain += chainText;
        formula_ = vars_->FormulaChain;
    } else if (vars_->AfterResult) {
        vars_->FormulaAnswerRight = vars_->FormulaAnswerOp + vars_->RightText;
        formula_ = vars_->FormulaAnswerRight;
    } else {
        vars_->FormulaLeftRight = vars_->FormulaLeftOp + vars_->RightText;
        formula_ = vars_->FormulaLeftRight;
    }
}

// A further operator while one is pending: complete it and chain the next.
void CalcEngine::chain(KeyIndex key, PressOutcome& out)
{
    const KeyInfo& info = keyInfo(key);
    // Read before evaluate, since chain later sets AfterResult true whatever it was.
    const bool afterResultBefore = vars_->AfterResult;
    evaluate(out);
    vars_->PendingOp = info.key;
    main_ = vars_->AnswerText;
    vars_->LeftText = vars_->AnswerText;
    const std::string x = currentFormula();
    switch (info.keyClass) {
    case KeyClass::Arithmetic:
        // Add and Subtract extend the formula without brackets. Other operators bracket it, unless
        // AfterResult was false and a chain was already running, when the caption is simply
        // appended. For example, typing 2, +, 3 and then multiply gives "(2+3)" followed by that
        // key's caption.
        if (info.key == CalcKey::Add || info.key == CalcKey::Subtract)
            vars_->FormulaChain = x + std::string(info.caption);
        else if (!afterResultBefore && !vars_->FormulaChain.empty())
            vars_->FormulaChain += info.caption;
        else
            vars_->FormulaChain = "(" + x + ")" + std::string(info.caption);
        break;
    case KeyClass::Reciprocal:
        vars_->FormulaChain = "(" + x + ")" + std::string(info.mark);
        break;
    default:  // Function, Factorial
        vars_->FormulaChain = "(" + x + ")" + std::string(info.caption);
        break;
    }
    formula_ = vars_->FormulaChain;
    // Marks where the next right operand's text starts, so enterOperand can cut back to it.
    chainOperandStart_ = vars_->FormulaChain.size();
    vars_->RightText.clear();
    vars_->AfterResult = true;
}

void CalcEngine::state2(KeyIndex key, PressOutcome& out)
{
    switch (keyInfo(key).keyClass) {
    case KeyClass::Entry:
        if (!appendEntry(vars_->RightText, key))
            return;
        showRightOperand(keyInfo(key).caption);
        break;
    case KeyClass::Constant:
    case KeyClass::Memory:
        vars_->RightText = entryValue(key);
        showRightOperand(keyInfo(key).caption);
        break;
    case KeyClass::Arithmetic:
    case KeyClass::Function:
    case KeyClass::Factorial:
    case KeyClass::Reciprocal:
        chain(key, out);
        break;
    case KeyClass::Multiple:
        // A Multiple-class key while an operator is pending only beeps.
        out.beep = true;
        break;
    case KeyClass::Clear:
        clear();
        break;
    case KeyClass::Equals:
        evaluate(out);
        main_ = vars_->AnswerText;
        // Built before resetFormulas clears the texts that currentFormula reads.
        formula_ = currentFormula() + "=";
        vars_->CalcState = 0;
        vars_->AfterResult = true;
        resetFormulas();
        vars_->OneSubstituted = false;
        // A refusal's box leaves no answer; a failure never gets here.
        if (out.notices.empty())
            out.completed = CompletedCalculation{formula_, main_};
        break;
    }
}

}  // namespace poteden
