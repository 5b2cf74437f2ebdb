// The one message the viewer shows: a file it was asked to show could not be
// opened, read or loaded. OK only, no icon.
#pragma once

#include "engine/notice.h"

namespace poteden {

inline Notice OpenFailure() { return {"ファイルのオープンに失敗しました。", "オープンエラー"}; }

}  // namespace poteden
