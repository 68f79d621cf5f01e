#include "controllers/window_placement.h"

#include <gtest/gtest.h>

#include <climits>

namespace nagiro {
namespace {

bool operator==(const WindowGeometry& a, const WindowGeometry& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

TEST(WindowPlacement, PullsWindowsOntoOneScreen) {
    const std::vector<ScreenArea> two = {{0, 0, 1600, 1000}, {1600, 0, 1280, 800}};
    struct Case {
        const char* what;
        WindowGeometry stored;
        WindowGeometry placed;
    } cases[] = {
        {"inside the first screen: unchanged", {80, 60, 900, 640}, {80, 60, 900, 640}},
        {"crept above the top", {80, -20, 900, 640}, {80, 0, 900, 640}},
        {"mostly on the second screen stays there", {2000, 100, 900, 640}, {1980, 100, 900, 640}},
        {"on a monitor that is gone: onto the primary",
         {5000, 3000, 900, 640},
         {700, 360, 900, 640}},
        {"larger than its screen: shrunk to it", {1700, 0, 3000, 2000}, {1600, 0, 1280, 800}},
        {"a size of nothing", {10, 10, 0, -5}, {10, 10, 1, 1}},
        {"sizes at the top of int", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {0, 0, 1600, 1000}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(placeOnScreens(c.stored, two) == c.placed) << c.what;
}

TEST(WindowPlacement, NoScreensLeavesTheGeometry) {
    const WindowGeometry g{-100, -100, 50, 50};
    EXPECT_TRUE(placeOnScreens(g, {}) == g);
}

}  // namespace
}  // namespace nagiro
