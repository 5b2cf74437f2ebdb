/*
 * Computes where windows go from their outer frames and a screen box, with no side effects.
 * placePair and followArea keep the designed side-by-side pair where they can, shift it whole onto
 * the screen through fitTogether and fitInside where it overhangs, and report in `together`
 * whether the design held. Otherwise placePair falls back on placeApart, which scores each
 * crossing of the relevant edges. placeNear tries four fixed sides before that same search.
 */
#include "placement/window_placement.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace poteden::placement {

namespace {

// Length of the half-open run [start, end), zero where the two do not meet; it is long long so
// that overlap can multiply two lengths without overflowing int.
long long span(int start, int end) { return end > start ? static_cast<long long>(end) - start : 0; }

// The places of one axis where a best place may lie: each edge that matters, for
// the window's near side and for its far side, held to the range allowed.
std::vector<int> crossings(const std::vector<int>& edges, int length, int lowest, int highest)
{
    std::vector<int> places;
    for (int edge : edges) {
        // Each edge is tried as the window's near side and, less its length, as its far side:
        // edges {0, 1920}, length 400 and range 0..1520 give 0, 0, 1520, 1520, which become {0,
        // 1520} after the dedupe below.
        places.push_back(std::clamp(edge, lowest, highest));
        places.push_back(std::clamp(edge - length, lowest, highest));
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

// The pair as one block, moved into the screen; false when the two cannot stand
// side by side on it.
bool fitTogether(int left, int top, const Box& main, const Box& area, const Box& screen, PairPlace& place)
{
    // Only widths decide. A block taller than the screen still fits, with fitInside keeping its
    // top on the screen.
    if (main.width + area.width > screen.width)
        return false;
    const Box block{left, top, main.width + area.width, std::max(main.height, area.height)};
    const Spot at = fitInside(block, screen);
    place = {at, {at.x + main.width, at.y}, true};
    return true;
}

}  // namespace

bool Box::contains(const Box& other) const
{
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

long long Box::overlap(const Box& other) const
{
    return span(std::max(x, other.x), std::min(right(), other.right())) *
           span(std::max(y, other.y), std::min(bottom(), other.bottom()));
}

bool titleBarInside(const Box& frame, int titleBar, const Box& area)
{
    // The strip is at least one row and at most the whole frame, so a zero title bar still tests
    // the top row.
    return area.contains({frame.x, frame.y, frame.width, std::min(std::max(titleBar, 1), frame.height)});
}

Spot titleBarMiddle(const Box& frame, int titleBar)
{
    return {frame.x + frame.width / 2, frame.y + std::min(std::max(titleBar, 1), frame.height) / 2};
}

bool reachableAt(const Box& frame, int titleBar, const Box& area)
{
    const Spot middle = titleBarMiddle(frame, titleBar);
    return area.contains({middle.x, middle.y, 1, 1});
}

Spot fitInside(const Box& frame, const Box& area)
{
    // Overhangs are pulled back first, and then the top-left is held inside. Frame
    // {1800,100,400,300} in area {0,0,1920,1080} moves to x 1520, while a frame wider than the
    // area ends at area.x.
    Spot at = frame.topLeft();
    if (frame.right() > area.right())
        at.x -= frame.right() - area.right();
    if (frame.bottom() > area.bottom())
        at.y -= frame.bottom() - area.bottom();
    at.x = std::max(at.x, area.x);
    at.y = std::max(at.y, area.y);
    return at;
}

PairPlace placePair(const Box& main, const Box& area, const Box& screen, const Box& keepClear, int titleBar)
{
    const Spot beside{main.right(), main.y};
    // Only the area window is checked here; the main window keeps its place.
    if (screen.contains(area.movedTo(beside)))
        return {main.topLeft(), beside, true};
    PairPlace place;
    if (fitTogether(main.x, main.y, main, area, screen, place))
        return place;
    // Apart, below the display lines where it cannot go beside them; the main
    // window rises as far as that takes to show the area window whole, and as the
    // screen allows.
    const int rise = std::clamp(keepClear.isEmpty() ? 0 : keepClear.bottom() + area.height - screen.bottom(), 0,
                                std::max(0, main.y - screen.y));
    PairPlace best;
    long long bestShown = -1;
    // The main window is tried unraised and fully raised. With display lines ending at 700, an
    // area window 500 tall and a screen ending at 1040, rise is 160, capped to 100 when the main
    // window stands 100 below the screen top. The strict comparison keeps the unraised place on a
    // tie.
    for (const int up : {0, rise}) {
        const Box raised = main.movedTo({main.x, main.y - up});
        const Box clear = keepClear.movedTo({keepClear.x, keepClear.y - up});
        const Spot at = placeApart({.screen = screen, .width = area.width, .height = area.height,
                                    .titleBar = titleBar, .keepClear = clear, .calculator = raised,
                                    .preferred = {raised.right(), raised.y}});
        const long long shown = area.movedTo(at).overlap(screen);
        if (shown > bestShown) {
            best = {raised.topLeft(), at, false};
            bestShown = shown;
        }
    }
    return best;
}

PairPlace followArea(const Box& main, const Box& area, const Box& screen)
{
    const Spot beside{area.x - main.width, area.y};
    // Unlike placePair, both frames must lie on the screen for the design to be kept unchanged.
    if (screen.contains(main.movedTo(beside)) && screen.contains(area))
        return {beside, area.topLeft(), true};
    PairPlace place;
    if (fitTogether(beside.x, beside.y, main, area, screen, place))
        return place;
    return {main.topLeft(), area.topLeft(), false};
}

Spot placeApart(const ApartRequest& r)
{
    const Box& s = r.screen;
    // The title bar wholly on the screen: the window's left and top stay within these.
    const int lowestX = s.x;
    // The whole width must fit across but only the title bar down, so a tall window may hang below
    // the screen. A window wider than the screen stays at s.x.
    const int highestX = std::max(s.x, s.right() - r.width);
    const int lowestY = s.y;
    const int highestY = std::max(s.y, s.bottom() - std::max(r.titleBar, 1));
    const Box& c = r.calculator;
    const Box& k = r.keepClear;
    std::vector<int> xEdges{s.x, s.right(), c.x, c.right(), k.x, k.right(), r.preferred.x + r.width};
    std::vector<int> yEdges{s.y, s.bottom(), c.y, c.bottom(), k.y, k.bottom(), r.preferred.y + r.height};
    for (const Box& o : r.others) {
        xEdges.insert(xEdges.end(), {o.x, o.right()});
        // The bottoms of the others' title bars are edges too, so the search tries places just
        // below them.
        yEdges.insert(yEdges.end(), {o.y, o.y + r.titleBar, o.bottom()});
    }
    // The others' title bars stay in reach as the calculator's top does.
    const auto coversWhatStaysClear = [&r, &k](const Box& frame) {
        if (!k.isEmpty() && frame.overlap(k) > 0)
            return true;
        return std::any_of(r.others.begin(), r.others.end(), [&r, &frame](const Box& o) {
            return frame.overlap({o.x, o.y, o.width, std::min(r.titleBar, o.height)}) > 0;
        });
    };
    const std::vector<int> xs = crossings(xEdges, r.width, lowestX, highestX);
    const std::vector<int> ys = crossings(yEdges, r.height, lowestY, highestY);
    // Smaller is better, compared in order.
    using Score = std::tuple<bool, long long, long long, long long, long long>;
    Spot best{lowestX, lowestY};
    Score bestScore{};
    bool first = true;
    for (int x : xs) {
        for (int y : ys) {
            const Box frame{x, y, r.width, r.height};
            long long others = 0;
            for (const Box& o : r.others)
                others += frame.overlap(o);
            const Score score{coversWhatStaysClear(frame), -frame.overlap(s), frame.overlap(c), others,
                              std::llabs(static_cast<long long>(x) - r.preferred.x) +
                                  std::llabs(static_cast<long long>(y) - r.preferred.y)};
            // Scores compare lexicographically, and among equal scores the strict less-than keeps
            // the first one tried: smallest x, then smallest y.
            if (first || score < bestScore) {
                best = {x, y};
                bestScore = score;
                first = false;
            }
        }
    }
    return best;
}

Spot placeNear(const ApartRequest& r)
{
    const Box& c = r.calculator;
    const Spot sides[] = {
        {c.x, c.bottom()},
        {c.x, c.y - r.height},
        {c.x - r.width, c.y},
        {c.right(), c.y},
    };
    for (const Spot& at : sides) {
        const Box frame{at.x, at.y, r.width, r.height};
        // keepClear and calculator are not scored here; only the screen and the other windows rule
        // a side out.
        if (r.screen.contains(frame) &&
            std::none_of(r.others.begin(), r.others.end(), [&frame](const Box& o) { return frame.overlap(o) > 0; }))
            return at;
    }
    return placeApart(r);
}

}  // namespace poteden::placement
