#include "screen_areas.h"

#include <QGuiApplication>
#include <QScreen>

namespace nagiro::gui {

std::vector<ScreenArea> screenAreas() {
    std::vector<ScreenArea> areas;
    // The primary screen first: a window on no screen goes there.
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (const QScreen* screen : screens) {
        const QRect a = screen->availableGeometry();
        areas.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    return areas;
}

WindowGeometry clientGeometry(const QWidget& window) {
    const QRect client = window.geometry();
    return {client.x(), client.y(), client.width(), client.height()};
}

void placeWindow(QWidget& window, const WindowGeometry& g) {
    const WindowGeometry placed = placeOnScreens(g, screenAreas());
    window.setGeometry(placed.left, placed.top, placed.width, placed.height);
}

}  // namespace nagiro::gui
