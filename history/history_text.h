// The saved form of the calculation history: UTF-8 text, one entry a line, oldest
// first, each line the formula and the answer with a tab between them:
//
//   7×6=<TAB>42
//   (5+3)×2=<TAB>16
//   9\\2=<TAB>4              the integer-division key "\" written as "\\"
//
// Within a field a backslash is written "\\", a tab "\t", a line feed "\n", a
// carriage return "\r" and any other control character "\xHH" (two upper-case hex
// digits), so no text a formula can hold breaks its line or its field.
//
// Reading is tolerant, a line at a time: a line that lacks its one tab, holds an
// unknown escape, an empty formula or an answer that is not a number as the
// calculator writes its answers (engine/numeric_text.h, IsAnswerText: " 5 ", "+5",
// "1e5" are not) costs only itself, so a recall only ever enters an answer the
// calculator could have shown. A change keeps every line it cannot read as it stands, so nothing the
// user has is thrown away unseen; blank lines go, as a CR at a line's end (a file
// edited on another system) is read past.
#pragma once

#include "history/history_entry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace poteden {

// One entry as its saved line, without the line end.
std::string savedLine(const HistoryEntry& entry);

// The entry a saved line holds, or nothing when the line cannot be read.
std::optional<HistoryEntry> readSavedLine(std::string_view line);

struct SavedHistory {
    std::vector<HistoryEntry> entries;  // in the order of the file
    std::size_t unreadLines = 0;        // lines that hold text but no readable entry
};

SavedHistory readSavedHistory(std::string_view text);

// The saved text of the entries `text` holds, without the lines that hold none.
std::string entryLinesOf(std::string_view text);

// The saved text with `added` after its entries, keeping only the newest `limit`
// entries and dropping the oldest further while the text would exceed `maxBytes`.
// Lines that cannot be read stay where they are. Nothing when even without any
// older entry the text would exceed `maxBytes`.
std::optional<std::string> withEntriesAdded(std::string_view text, const std::vector<HistoryEntry>& added,
                                            std::size_t limit, std::size_t maxBytes);

}  // namespace poteden
