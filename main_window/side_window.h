// The windows the main window's menu opens.
#pragma once

namespace poteden {

enum class SideWindow { Area, Utilities, Viewer, Game, Version };
inline constexpr int kSideWindowCount = 5;

}  // namespace poteden
