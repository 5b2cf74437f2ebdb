/*
 * Keeps the session's list of calculations in step with the HistoryStore. load() reads the stored
 * text once and keeps the newest kLimit entries. add() appends to both the shown list and
 * unsaved_. save() then merges unsaved_ into whatever the store holds at that moment, inside one
 * update. failureTold_ makes a failed save speak once until a save succeeds, while clear() reports
 * each failure.
 */
#include "history/calc_history.h"

#include "history/history_text.h"

#include <limits>

namespace poteden {

namespace {

using State = HistoryStore::Stored::State;

// Lets the first merge in save() build the whole text before any byte cap can drop entries.
constexpr std::size_t kNoSizeLimit = std::numeric_limits<std::size_t>::max();

constexpr char kUnusable[] = POTEDEN_TR_NOOP("CalcHistory", "計算履歴のファイルを使えないため、計算履歴を保存できません。"
                                                            "この回の計算履歴は、終了するまで計算履歴の画面に残ります。");
constexpr char kNotSaved[] = POTEDEN_TR_NOOP("CalcHistory", "計算履歴を保存できませんでした。次に計算したときにもう一度保存します。");
constexpr char kNotCleared[] = POTEDEN_TR_NOOP("CalcHistory", "保存された計算履歴を消去できませんでした。");
// Then the reason, the name the old file now has and the place of the new one.
constexpr char kSetAside[] = POTEDEN_TR_NOOP("CalcHistory", "計算履歴のファイルを使い続けられないため、別の名前にして残し、新しいファイルを始めました。") "\n"
    POTEDEN_TR_NOOP("CalcHistory", "理由: %1") "\n"
    POTEDEN_TR_NOOP("CalcHistory", "残したファイル: %2") "\n"
    POTEDEN_TR_NOOP("CalcHistory", "新しいファイル: %3");
constexpr char kNoRoom[] = POTEDEN_TR_NOOP("CalcHistory", "読めない行のために、計算履歴が保存できる大きさに収まりません");

}  // namespace

CalcHistory::CalcHistory(HistoryStore& store) : store_(store) {}

// `text`, then the place and what went wrong there on a line of their own.
Notice CalcHistory::notice(const std::string& text, const std::string& problem) const
{
    return fileNotice(text, store_.place(), problem, kHistoryTitle, kHistoryTexts);
}

Notice CalcHistory::setAsideNotice(const NoticeArg& reason, const std::string& setAsideAs) const
{
    return Notice{kSetAside, kHistoryTitle, kHistoryTexts, {reason, setAsideAs, store_.place()}};
}

std::vector<Notice> CalcHistory::load()
{
    // loaded_ is set before the read, so an unusable store is not read again on the next add().
    if (loaded_)
        return {};
    loaded_ = true;
    const HistoryStore::Stored stored = store_.read();
    if (stored.state == State::Unusable) {
        // Counts as told, so the first failing save after this stays silent.
        failureTold_ = true;
        return {notice(kUnusable, stored.problem)};
    }
    for (HistoryEntry& entry : readSavedHistory(stored.text).entries)
        entries_.push_back(std::move(entry));
    while (entries_.size() > kLimit)
        entries_.pop_front();
    // What it shows is kept at once in a new file, while the old one is set aside.
    if (stored.state == State::TooLarge)
        return save();
    return {};
}

std::vector<Notice> CalcHistory::add(HistoryEntry entry)
{
    std::vector<Notice> notices = load();
    entries_.push_back(entry);
    if (entries_.size() > kLimit)
        entries_.pop_front();
    unsaved_.push_back(std::move(entry));
    // unsaved_ keeps at most kLimit entries, dropping the oldest, so repeated failed saves do not
    // grow it without end.
    if (unsaved_.size() > kLimit)
        unsaved_.erase(unsaved_.begin());
    for (Notice& notice : save())
        notices.push_back(std::move(notice));
    return notices;
}

std::vector<Notice> CalcHistory::save()
{
    // Set inside the change, which update runs, and read afterwards only when the store reports
    // that it set a file aside.
    NoticeArg asideReason("");
    const auto startAnew = [this](std::string_view text) -> std::optional<HistoryStore::Next> {
        std::optional<std::string> fresh = withEntriesAdded(entryLinesOf(text), unsaved_, kLimit, kMaxSavedBytes);
        if (!fresh)
            return std::nullopt;
        return HistoryStore::Next{std::move(*fresh), true};
    };
    const HistoryStore::Saved saved = store_.update([&](const HistoryStore::Stored& now) {
        // A text too large to read is not merged into: a new text starts from its readable lines
        // plus the unsaved entries, capped at kMaxSavedBytes.
        if (now.state == State::TooLarge) {
            asideReason = now.problem;
            return startAnew(now.text);
        }
        // Merged first with no byte cap, to see whether the count limit alone keeps the text
        // within kMaxSavedBytes.
        const std::optional<std::string> whole = withEntriesAdded(now.text, unsaved_, kLimit, kNoSizeLimit);
        if (whole->size() <= kMaxSavedBytes)
            return std::optional(HistoryStore::Next{*whole, false});
        // Lines it cannot read never cost an entry: with them the history goes aside.
        if (readSavedHistory(now.text).unreadLines > 0) {
            asideReason = word(kNoRoom);
            return startAnew(now.text);
        }
        // Only when every line is readable may the byte cap drop old entries to make room.
        std::optional<std::string> next = withEntriesAdded(now.text, unsaved_, kLimit, kMaxSavedBytes);
        if (!next)
            return std::optional<HistoryStore::Next>();
        return std::optional(HistoryStore::Next{std::move(*next), false});
    });

    std::vector<Notice> notices;
    // Told whether or not the write itself succeeded.
    if (!saved.setAsideAs.empty())
        notices.push_back(setAsideNotice(asideReason, saved.setAsideAs));
    if (saved.saved) {
        unsaved_.clear();
        failureTold_ = false;
    } else if (!failureTold_) {
        failureTold_ = true;
        // The message depends on whether the store was found unusable or only the write failed.
        notices.push_back(notice(saved.found == State::Unusable ? kUnusable : kNotSaved, saved.problem));
    }
    return notices;
}

std::vector<Notice> CalcHistory::clear()
{
    // Marked as loaded, so a later add() cannot bring back, from the old text, the entries just
    // cleared.
    loaded_ = true;
    entries_.clear();
    unsaved_.clear();
    NoticeArg asideReason("");
    const HistoryStore::Saved saved = store_.update([&](const HistoryStore::Stored& now) {
        asideReason = now.problem;
        // Writes an empty text whatever is there. The store's problem is kept as the reason only
        // for the case where a file too large to read is set aside.
        return std::optional(HistoryStore::Next{std::string(), now.state == State::TooLarge});
    });
    std::vector<Notice> notices;
    if (!saved.setAsideAs.empty())
        notices.push_back(setAsideNotice(asideReason, saved.setAsideAs));
    if (!saved.saved)
        notices.push_back(notice(kNotCleared, saved.problem));
    return notices;
}

}  // namespace poteden
