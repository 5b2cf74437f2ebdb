#include "history/history_entry.h"

namespace poteden {

namespace {

bool pressesEquals(KeyIndex key, std::int16_t stateBefore)
{
    switch (keyInfo(key).keyClass) {
    case KeyClass::Equals: return stateBefore == 2;
    case KeyClass::Factorial: return stateBefore == 0 || stateBefore == 1;
    default: return false;
    }
}

}  // namespace

std::optional<HistoryEntry> completedCalculation(KeyIndex key, std::int16_t stateBefore, const PressOutcome& outcome,
                                                 const std::string& formulaLine, const std::string& mainLine)
{
    if (key < 0 || key >= kKeyCount || !pressesEquals(key, stateBefore) || !outcome.notices.empty()
        || mainLine.empty())
        return std::nullopt;
    return HistoryEntry{formulaLine, mainLine};
}

std::string historyLineText(const HistoryEntry& entry) { return entry.formula + " " + entry.answer; }

std::string copiedText(const std::vector<HistoryEntry>& entries)
{
    std::string text;
    for (const HistoryEntry& entry : entries) {
        if (!text.empty())
            text += '\n';
        text += historyLineText(entry);
    }
    return text;
}

const std::string& recallText(const HistoryEntry& entry) { return entry.answer; }

}  // namespace poteden
