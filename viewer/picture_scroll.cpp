/*
 * Carries out the rule of picture_scroll.h: resize skips calls that keep the size, applyRule
 * records the size, sets each bar's visibility from the window's outer size and resets its range
 * and steps, and the change handlers clamp a user's value into the bar's range, which is what
 * moves the picture box.
 */
#include "viewer/picture_scroll.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace poteden {

namespace {

int clampToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

void setRange(ScrollBar& bar, std::int64_t max)
{
    // The range arrives in 64 bits because width − 5880 can leave int; it is clamped back here.
    bar.max = clampToInt(max);
    // Division in C++ cuts toward zero, as the rule asks.
    bar.smallChange = clampToInt(std::abs(static_cast<std::int64_t>(bar.max) / 16) + 1);
    // For example, Max = −385 gives SmallChange |−24| + 1 = 25 and LargeChange |−96| + 1 = 97.
    bar.largeChange = clampToInt(std::abs(static_cast<std::int64_t>(bar.max) / 4) + 1);
    // A value already in range, even on a reversed bar, stays where it is.
    bar.value = std::clamp(bar.value, bar.lowest(), bar.highest());
}

}  // namespace

bool PictureScroll::resize(int width, int height, int windowWidth, int windowHeight)
{
    if (width == width_ && height == height_)
        return false;
    applyRule(width, height, windowWidth, windowHeight);
    return true;
}

void PictureScroll::applyRule(int width, int height, int windowWidth, int windowHeight)
{
    width_ = width;
    height_ = height;

    const std::int64_t a = static_cast<std::int64_t>(left()) + width;
    const std::int64_t c = static_cast<std::int64_t>(kFrameTop) + top() + height;
    hScrol_.visible = !(a < windowWidth);
    vScrol_.visible = !(c < windowHeight);
    setRange(hScrol_, static_cast<std::int64_t>(width) - kViewportWidth);
    setRange(vScrol_, static_cast<std::int64_t>(height) - kViewportHeight);
}

void PictureScroll::showBars()
{
    hScrol_.visible = true;
    vScrol_.visible = true;
}

void PictureScroll::hScrolChange(int value) { hScrol_.value = std::clamp(value, hScrol_.lowest(), hScrol_.highest()); }

void PictureScroll::vScrolChange(int value) { vScrol_.value = std::clamp(value, vScrol_.lowest(), vScrol_.highest()); }

}  // namespace poteden
