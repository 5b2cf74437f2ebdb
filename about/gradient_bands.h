// The version window's background: horizontal bands of pure blue, two pixel
// rows each, from blue 100 at the top down to blue 255. Plain C++, no Qt.
//
// The rule stops at blue 255 (row 310 is the first row of the last band), so a
// surface taller than 312 rows keeps whatever lay below; the version window is
// 240 rows high and shows the bands of blue 100 to 219.
#pragma once

#include <vector>

namespace poteden {

inline constexpr int kGradientFirstBlue = 100;
inline constexpr int kGradientLastBlue = 255;
inline constexpr int kGradientBandRows = 2;

struct GradientBand {
    int top;   // first pixel row; the band fills kGradientBandRows rows from here
    int blue;  // red and green are 0
};

// Every band, top to bottom.
std::vector<GradientBand> GradientBands();

}  // namespace poteden
