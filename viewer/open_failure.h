// The messages the viewer shows when a file it was asked to show cannot be shown:
// it could not be opened, read or loaded, or it is a picture too large to show.
// OK only, no icon.
#pragma once

#include "engine/notice.h"

namespace poteden {

inline Notice OpenFailure() { return {"ファイルのオープンに失敗しました。", "オープンエラー"}; }

inline Notice PictureTooLarge()
{
    return {"画像が大きすぎるため表示できません。\n表示できるのは２億６千万画素までです。", "オープンエラー"};
}

}  // namespace poteden
