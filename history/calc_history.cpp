#include "history/calc_history.h"

#include "history/history_text.h"

namespace poteden {

namespace {

constexpr char kUnreadable[] = "計算履歴のファイルを読めないため、計算履歴を保存できません。ファイルはそのまま残します。";
constexpr char kNotSaved[] = "計算履歴を保存できませんでした。次に計算したときにもう一度保存します。";
constexpr char kNotCleared[] = "保存された計算履歴を消去できませんでした。";

}  // namespace

CalcHistory::CalcHistory(HistoryStore& store) : store_(store) {}

std::vector<Notice> CalcHistory::failed(const char* text)
{
    return {Notice{std::string(text) + "\n" + store_.place(), kHistoryTitle}};
}

std::vector<Notice> CalcHistory::load()
{
    if (loaded_)
        return {};
    loaded_ = true;
    const std::optional<std::string> text = store_.read();
    if (!text) {
        failureTold_ = true;
        return failed(kUnreadable);
    }
    for (HistoryEntry& entry : readSavedHistory(*text).entries)
        entries_.push_back(std::move(entry));
    while (entries_.size() > kLimit)
        entries_.pop_front();
    return {};
}

std::vector<Notice> CalcHistory::add(HistoryEntry entry)
{
    std::vector<Notice> notices = load();
    entries_.push_back(entry);
    if (entries_.size() > kLimit)
        entries_.pop_front();
    unsaved_.push_back(std::move(entry));
    if (unsaved_.size() > kLimit)
        unsaved_.erase(unsaved_.begin());

    const bool saved = store_.update([this](const std::string& now) {
        return withEntriesAdded(now, unsaved_, kLimit, kMaxSavedBytes);
    });
    if (saved) {
        unsaved_.clear();
        failureTold_ = false;
    } else if (!failureTold_) {
        failureTold_ = true;
        return failed(kNotSaved);
    }
    return notices;
}

std::vector<Notice> CalcHistory::clear()
{
    loaded_ = true;
    entries_.clear();
    unsaved_.clear();
    if (!store_.update([](const std::string&) { return std::string(); }))
        return failed(kNotCleared);
    return {};
}

}  // namespace poteden
