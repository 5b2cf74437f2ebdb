// One entry of the calculation history: a calculation the calculator completed
// (engine/calc_engine.h says which presses complete one), as the formula line and
// the main line showed it: "7×6=" and "42". Presses that complete nothing, or
// show a message box, leave no entry.
#pragma once

#include "engine/calc_engine.h"

#include <optional>
#include <string>
#include <vector>

namespace poteden {

struct HistoryEntry {
    std::string formula;
    std::string answer;

    bool operator==(const HistoryEntry&) const = default;
};

// The entry a press leaves: nothing when it completed no calculation.
std::optional<HistoryEntry> completedCalculation(const PressOutcome& outcome);

// The entry as the history window lists it and copies it: "7×6= 42".
std::string historyLineText(const HistoryEntry& entry);

// Several entries copied at once: their lines in order, one a line.
std::string copiedText(const std::vector<HistoryEntry>& entries);

// What recalling the entry enters into the main line: its answer as it was shown.
const std::string& recallText(const HistoryEntry& entry);

}  // namespace poteden
