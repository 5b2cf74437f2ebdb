// The calculation history: the calculations of this and earlier sessions, oldest
// first, the newest kLimit of them, kept in a HistoryStore between starts.
//
//   CalcHistory history(store);
//   auto notices = history.add({"7×6=", "42"});   // reads the saved history first, then saves
//   history.entries();                           // what the history window lists
//   notices = history.clear();                   // the list and the saved copy
//
// Promises:
//   - The saved history is read once, the first time anything needs it (load(), add()
//     or clear()), so a start that calculates nothing reads nothing. Entries of the
//     saved text that cannot be read cost only themselves (history/history_text.h).
//   - Every add() saves at once, as one change of the store: the entry goes after the
//     entries the store holds at that moment, and only the newest kLimit stay. An
//     entry whose save failed is saved again with the next one, so it is lost only
//     with the process, never silently.
//   - A saved history too large to read, or whose lines that cannot be read would
//     push entries out for room (lines it cannot read never cost an entry), is set
//     aside whole (never deleted) and a new one starts with its newest readable
//     entries; a notice says so, with both places and why.
//   - A saved history that cannot be used at all (no file there, no access) is left
//     as it is: the session's entries stay in the list, and every later add() tries
//     to save them again without a word. A failure, to read or to save, is told once
//     in a Notice with the place and the reason; after a save that succeeds, the next
//     failure is told again. No notice promises what the history does not do.
//   - clear() empties the list and the saved copy, whatever the saved copy held (one
//     too large to read is set aside instead). Its failure is told every time, as the
//     user asked for it.
#pragma once

#include "engine/notice.h"
#include "engine/text_marks.h"
#include "history/history_entry.h"
#include "history/history_store.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace poteden {

// The context the boxes of the history are marked in (engine/text_marks.h).
inline constexpr char kHistoryTexts[] = "CalcHistory";
inline constexpr char kHistoryTitle[] = POTEDEN_TR_NOOP("CalcHistory", "計算履歴");

class CalcHistory {
public:
    static constexpr std::size_t kLimit = 100;
    // The most a saved history may hold: what a file the user keeps may hold.
    static constexpr std::size_t kMaxSavedBytes = 1024 * 1024;

    explicit CalcHistory(HistoryStore& store);

    // Reads the saved history if it has not been read yet.
    std::vector<Notice> load();

    std::vector<Notice> add(HistoryEntry entry);
    std::vector<Notice> clear();

    const std::deque<HistoryEntry>& entries() const { return entries_; }

private:
    // Saves the entries not saved yet.
    std::vector<Notice> save();
    Notice notice(const std::string& text, const std::string& problem) const;
    Notice setAsideNotice(const NoticeArg& reason, const std::string& setAsideAs) const;

    HistoryStore& store_;
    bool loaded_ = false;
    bool failureTold_ = false;
    std::deque<HistoryEntry> entries_;
    std::vector<HistoryEntry> unsaved_;
};

}  // namespace poteden
