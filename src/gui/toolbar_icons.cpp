#include "toolbar_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

static void registerIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace nagiro::gui {

QIcon toolbarIcon(const QString& name) {
    registerIcons();
    QSvgRenderer renderer(":/icons/" + name + ".svg");
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace nagiro::gui
