// One entry of the calculation history, and which key presses make one.
//
// An entry is the formula line and the main line as they stood when a press
// completed a calculation: "7×6=" and "42".
//
// A press completes a calculation when it evaluates the pending operation and
// leaves the calculator ready for the next one, with the formula closed by "=":
//   - "=" with an operator pending (state 2);
//   - "!" in the ready state or while the left operand is typed (states 0 and 1),
//     because there the factorial presses "=" itself.
// No other press completes one, whatever it shows:
//   - "=" in the ready state changes nothing, and "=" while the left operand is typed
//     only takes the typed number as the answer: nothing was calculated;
//   - the one-operand keys (√, 1/X, Sin, log …) start an operation that waits for
//     its operand, as "+" does (2Sin30 is 2 × sin 30);
//   - an operator pressed while one is pending, the factorial included, evaluates
//     the pending operation but carries its result on into a longer calculation.
// A press that showed a message box is never kept, even where it closed its
// formula: a refusal or a failure leaves no answer to recall.
#pragma once

#include "engine/calc_engine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace poteden {

struct HistoryEntry {
    std::string formula;
    std::string answer;

    bool operator==(const HistoryEntry&) const = default;
};

// The entry press `key` leaves, given the engine's state before it and the press's
// outcome and display lines after it; nothing when the press completed no calculation.
std::optional<HistoryEntry> completedCalculation(KeyIndex key, std::int16_t stateBefore, const PressOutcome& outcome,
                                                 const std::string& formulaLine, const std::string& mainLine);

// The entry as the history window lists it and copies it: "7×6= 42".
std::string historyLineText(const HistoryEntry& entry);

// Several entries copied at once: their lines in order, one a line.
std::string copiedText(const std::vector<HistoryEntry>& entries);

// What recalling the entry enters into the main line: its answer as it was shown.
const std::string& recallText(const HistoryEntry& entry);

}  // namespace poteden
