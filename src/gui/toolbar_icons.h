#pragma once
// The toolbar's 32×32 pictures, drawn as SVG files shipped inside the program:
// "profile", "shoaling", "sediment", "calculate", "help".

#include <QIcon>
#include <QString>

namespace nagiro::gui {

// Rendered without the SVG icon plug-in, so the pictures show wherever Qt runs.
QIcon toolbarIcon(const QString& name);

}  // namespace nagiro::gui
