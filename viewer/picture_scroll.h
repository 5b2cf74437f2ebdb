// The picture area's scrolling, in twips: where the picture box sits in its frame,
// and the two scroll bars' visibility, range, steps and value.
//
// The viewport is the frame less the bars: 5880 × 3480. Each time the picture box
// changes size the bars are set again:
//   - HScrol shows when the box's right edge (left + width) reaches the window's
//     outer width, VScrol when 2460 + top + height reaches its outer height; equal
//     is not less. A box wider than the viewport but narrower than the window gets
//     no bar, and what of it lies beyond the frame cannot be reached.
//   - Max = width − 5880 (height − 3480): at Max the picture's far edge meets the
//     bar. A picture smaller than the viewport gives a negative Max.
//   - SmallChange = |Max \ 16| + 1, LargeChange = |Max \ 4| + 1 (\ cuts toward zero).
// Min stays 0. A negative Max makes a reversed bar whose range runs from Max up to
// Min, as the bars of the design allow; a value between them is kept, so a small
// picture does not move when its Max turns negative. Only a value outside the new
// range is pulled to its nearer end, and the picture follows it.
// The ranges are not cut to 16 bits: a photograph 4000 pixels wide is still
// reachable to its right edge.
//
// The picture box's place changes only through a bar's value:
// left = −HScrol value, top = −VScrol value. A new picture of the same size
// changes nothing.
#pragma once

namespace poteden {

inline constexpr int kFrameTop = 2460;
inline constexpr int kViewportWidth = 5880;   // the left of VScrol
inline constexpr int kViewportHeight = 3480;  // the top of HScrol
inline constexpr int kPictureBoxStartWidth = 5895;
inline constexpr int kPictureBoxStartHeight = 3495;

struct ScrollBar {
    int min = 0;
    int max = 32767;
    int value = 0;
    int smallChange = 1;
    int largeChange = 1;
    bool visible = true;

    // The ends of the range, whichever of Min and Max is lower.
    int lowest() const { return min < max ? min : max; }
    int highest() const { return min < max ? max : min; }
    bool reversed() const { return max < min; }
};

class PictureScroll {
public:
    // The picture box now measures `width` × `height`, in a window whose outer size
    // (borders and caption included) is `windowWidth` × `windowHeight`. Runs the
    // rule and returns true when the size differs from before; otherwise nothing.
    bool resize(int width, int height, int windowWidth, int windowHeight);

    // The rule itself, whether or not the size changed.
    void applyRule(int width, int height, int windowWidth, int windowHeight);

    // The picture area was shown: both bars show, whatever the picture's size.
    void showBars();

    // A bar's value was changed by the user; the picture box follows. Values outside
    // the bar's range are pulled into it.
    void hScrolChange(int value);
    void vScrolChange(int value);

    const ScrollBar& hScrol() const { return hScrol_; }
    const ScrollBar& vScrol() const { return vScrol_; }
    int left() const { return -hScrol_.value; }
    int top() const { return -vScrol_.value; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    ScrollBar hScrol_;
    ScrollBar vScrol_;
    int width_ = kPictureBoxStartWidth;
    int height_ = kPictureBoxStartHeight;
};

}  // namespace poteden
