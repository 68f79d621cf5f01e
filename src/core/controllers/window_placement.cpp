#include "controllers/window_placement.h"

#include <algorithm>
#include <cstdint>

namespace nagiro {

namespace {

int64_t overlap(const WindowGeometry& g, const ScreenArea& s) {
    // In 64 bits: a hostile settings file may hold sizes near the top of int.
    const int64_t left = std::max<int64_t>(g.left, s.left);
    const int64_t right = std::min<int64_t>(int64_t{g.left} + g.width, int64_t{s.left} + s.width);
    const int64_t top = std::max<int64_t>(g.top, s.top);
    const int64_t bottom = std::min<int64_t>(int64_t{g.top} + g.height, int64_t{s.top} + s.height);
    if (right <= left || bottom <= top)
        return 0;
    return (right - left) * (bottom - top);
}

}  // namespace

WindowGeometry placeOnScreens(WindowGeometry g, const std::vector<ScreenArea>& screens) {
    if (screens.empty())
        return g;
    g.width = std::max(g.width, 1);
    g.height = std::max(g.height, 1);
    const ScreenArea* best = &screens.front();
    int64_t bestOverlap = overlap(g, *best);
    for (const ScreenArea& s : screens) {
        const int64_t o = overlap(g, s);
        if (o > bestOverlap) {
            best = &s;
            bestOverlap = o;
        }
    }
    const ScreenArea& s = *best;
    g.width = std::min(g.width, std::max(s.width, 1));
    g.height = std::min(g.height, std::max(s.height, 1));
    g.left = std::clamp(g.left, s.left, s.left + std::max(s.width, 1) - g.width);
    g.top = std::clamp(g.top, s.top, s.top + std::max(s.height, 1) - g.height);
    return g;
}

}  // namespace nagiro
