// The messages the viewer shows when what it was asked to show cannot be shown: a
// file that could not be opened, read or loaded, a picture too large to show, a
// folder that cannot be opened. OK only, no icon.
#pragma once

#include "engine/notice.h"
#include "viewer/picture_head.h"

#include <string_view>
#include <system_error>

namespace poteden {

inline Notice OpenFailure() { return {"ファイルのオープンに失敗しました。", "オープンエラー"}; }

// The second line names the limit the viewer holds to.
static_assert(kMostPicturePixels == 260'000'000);
inline Notice PictureTooLarge()
{
    return {"画像が大きすぎるため表示できません。\n表示できるのは２億６千万画素までです。", "オープンエラー"};
}

// "<folder> を開けません: <why>", the reason in words, under the application's title.
// `folder` as the user reads it (UTF-8).
Notice FolderUnopenable(std::string_view folder, std::errc why);

}  // namespace poteden
