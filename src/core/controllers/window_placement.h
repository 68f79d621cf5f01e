#pragma once
// Where a window stored in the settings file opens: on the screen it was on, whole. A
// geometry saved on a monitor that is gone, or larger than the screen it comes back on, is
// pulled onto a screen that can show it.

#include <vector>

#include "controllers/main_window_settings.h"

namespace nagiro {

// A screen's available area in desktop pixels.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The geometry g moved and shrunk as little as needed to lie wholly inside one screen: the
// screen it overlaps most, or the first (the primary screen) when it overlaps none. Sizes
// below 1 pixel become 1. With no screens g is returned unchanged.
WindowGeometry placeOnScreens(WindowGeometry g, const std::vector<ScreenArea>& screens);

}  // namespace nagiro
