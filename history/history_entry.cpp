/*
 * Turns an engine press outcome into a history entry and turns entries into the text the history
 * window shows, copies and recalls.
 */
#include "history/history_entry.h"

namespace poteden {

std::optional<HistoryEntry> completedCalculation(const PressOutcome& outcome)
{
    if (!outcome.completed)
        return std::nullopt;
    return HistoryEntry{outcome.completed->formula, outcome.completed->answer};
}

std::string historyLineText(const HistoryEntry& entry) { return entry.formula + " " + entry.answer; }

std::string copiedText(const std::vector<HistoryEntry>& entries)
{
    std::string text;
    for (const HistoryEntry& entry : entries) {
        // The line feed goes only between lines, so the copied text never ends in one.
        if (!text.empty())
            text += '\n';
        text += historyLineText(entry);
    }
    return text;
}

const std::string& recallText(const HistoryEntry& entry) { return entry.answer; }

}  // namespace poteden
