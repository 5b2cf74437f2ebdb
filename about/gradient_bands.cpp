/*
 * Builds the band list by stepping blue from first to last, each band starting kGradientBandRows
 * rows below the one before.
 */
#include "about/gradient_bands.h"

namespace poteden {

std::vector<GradientBand> GradientBands()
{
    std::vector<GradientBand> bands;
    bands.reserve(kGradientLastBlue - kGradientFirstBlue + 1);
    int top = 0;
    for (int blue = kGradientFirstBlue; blue <= kGradientLastBlue; ++blue) {
        bands.push_back({top, blue});
        top += kGradientBandRows;
    }
    return bands;
}

}  // namespace poteden
