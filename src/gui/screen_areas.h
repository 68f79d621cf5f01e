#pragma once
// The screens' available areas for the placement of stored window geometries, and the
// client-area geometry of a window as the settings file keeps it.

#include <QWidget>
#include <vector>

#include "controllers/main_window_settings.h"
#include "controllers/window_placement.h"

namespace nagiro::gui {

// The available areas of the screens, the primary first.
std::vector<ScreenArea> screenAreas();

// The position saved and restored is the client area's, both times: the frame's is unknown
// until the window manager has framed the window, and mixing the two moved a window by its
// title bar at every start.
WindowGeometry clientGeometry(const QWidget& window);
// Sets the client area to g, pulled onto a screen first (placeOnScreens).
void placeWindow(QWidget& window, const WindowGeometry& g);

}  // namespace nagiro::gui
