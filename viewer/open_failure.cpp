/*
 * Turns the error code of a failed folder open into a notice: the table pairs known codes with a
 * marked phrase, and FolderUnopenable fills the folder and that phrase into one template, or the
 * code's number into another when the table has no row for it.
 */
#include "viewer/open_failure.h"

#include "engine/text_marks.h"

#include <string>

namespace poteden {

namespace {

// A row of the table; several codes may share one phrase, as the two permission codes and the two
// open-file limits do.
struct Reason {
    std::errc code;
    const char* words;
};

constexpr Reason kReasons[] = {
    {std::errc::permission_denied, POTEDEN_TR_NOOP("ViewerNotices", "アクセスが許可されていません")},
    {std::errc::operation_not_permitted, POTEDEN_TR_NOOP("ViewerNotices", "アクセスが許可されていません")},
    {std::errc::no_such_file_or_directory, POTEDEN_TR_NOOP("ViewerNotices", "フォルダが見つかりません")},
    {std::errc::not_a_directory, POTEDEN_TR_NOOP("ViewerNotices", "フォルダではありません")},
    {std::errc::too_many_symbolic_link_levels, POTEDEN_TR_NOOP("ViewerNotices", "リンクがたどれません")},
    {std::errc::filename_too_long, POTEDEN_TR_NOOP("ViewerNotices", "パスが長すぎます")},
    {std::errc::io_error, POTEDEN_TR_NOOP("ViewerNotices", "読み取り中にエラーが起きました")},
    {std::errc::no_such_device, POTEDEN_TR_NOOP("ViewerNotices", "装置が見つかりません")},
    {std::errc::too_many_files_open, POTEDEN_TR_NOOP("ViewerNotices", "開いているファイルが多すぎます")},
    {std::errc::too_many_files_open_in_system, POTEDEN_TR_NOOP("ViewerNotices", "開いているファイルが多すぎます")},
    {std::errc::not_enough_memory, POTEDEN_TR_NOOP("ViewerNotices", "メモリが足りません")},
};

}  // namespace

Notice FolderUnopenable(std::string_view folder, std::errc why)
{
    for (const Reason& reason : kReasons) {
        if (reason.code == why)
            return {POTEDEN_TR_NOOP("ViewerNotices", "%1 を開けません: %2"), "", kViewerTexts,
                    {std::string(folder), word(reason.words)}};
    }
    // An unlisted code shows as its integer value, which for std::errc is the platform's errno
    // number.
    return {POTEDEN_TR_NOOP("ViewerNotices", "%1 を開けません: 読み取れません（エラー番号 %2）"), "", kViewerTexts,
            {std::string(folder), std::to_string(static_cast<int>(why))}};
}

}  // namespace poteden
