// The messages the viewer shows when what it was asked to show cannot be shown: a
// file that could not be opened, read or loaded, a picture too large to show, a
// folder that cannot be opened. OK only, no icon.
#pragma once

#include "engine/notice.h"
#include "engine/text_marks.h"
#include "viewer/picture_head.h"

#include <string_view>
#include <system_error>

namespace poteden {

// The context the viewer's boxes are marked in (engine/text_marks.h).
inline constexpr char kViewerTexts[] = "ViewerNotices";

inline Notice OpenFailure()
{
    return {POTEDEN_TR_NOOP("ViewerNotices", "ファイルのオープンに失敗しました。"),
            POTEDEN_TR_NOOP("ViewerNotices", "オープンエラー"), kViewerTexts};
}

// The second line names the limit the viewer holds to.
static_assert(kMostPicturePixels == 260'000'000);
inline Notice PictureTooLarge()
{
    return {POTEDEN_TR_NOOP("ViewerNotices", "画像が大きすぎるため表示できません。") "\n"
                POTEDEN_TR_NOOP("ViewerNotices", "表示できるのは２億６千万画素までです。"),
            POTEDEN_TR_NOOP("ViewerNotices", "オープンエラー"), kViewerTexts};
}

// "<folder> を開けません: <why>", the reason in words, under the application's title.
// `folder` as the user reads it (UTF-8).
Notice FolderUnopenable(std::string_view folder, std::errc why);

}  // namespace poteden
