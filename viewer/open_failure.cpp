#include "viewer/open_failure.h"

#include <string>

namespace poteden {

namespace {

struct Reason {
    std::errc code;
    const char* words;
};

constexpr Reason kReasons[] = {
    {std::errc::permission_denied, "アクセスが許可されていません"},
    {std::errc::operation_not_permitted, "アクセスが許可されていません"},
    {std::errc::no_such_file_or_directory, "フォルダが見つかりません"},
    {std::errc::not_a_directory, "フォルダではありません"},
    {std::errc::too_many_symbolic_link_levels, "リンクがたどれません"},
    {std::errc::filename_too_long, "パスが長すぎます"},
    {std::errc::io_error, "読み取り中にエラーが起きました"},
    {std::errc::no_such_device, "装置が見つかりません"},
    {std::errc::too_many_files_open, "開いているファイルが多すぎます"},
    {std::errc::too_many_files_open_in_system, "開いているファイルが多すぎます"},
    {std::errc::not_enough_memory, "メモリが足りません"},
};

std::string reasonWords(std::errc why)
{
    for (const Reason& reason : kReasons) {
        if (reason.code == why)
            return reason.words;
    }
    return "読み取れません（エラー番号 " + std::to_string(static_cast<int>(why)) + "）";
}

}  // namespace

Notice FolderUnopenable(std::string_view folder, std::errc why)
{
    return {POTEDEN_TR_NOOP("ViewerNotices", "%1 を開けません: %2"), "", kViewerTexts,
            {std::string(folder), reasonWords(why)}};
}

}  // namespace poteden
