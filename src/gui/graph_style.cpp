/*
 * Converts the chart model's fonts and line and grid styles to Qt values and back. Fonts start
 * from the application font, so a family or size the model leaves unset keeps the application's.
 */
#include "graph_style.h"

#include <QApplication>

namespace nagiro::gui {

QFont toQFont(const ChartFont& f) {
    QFont font = QApplication::font();
    if (!f.family.empty())
        font.setFamily(qs(f.family));
    // A size of 0 or below keeps the application font's point size.
    font.setPointSize(f.pointSize > 0 ? f.pointSize : font.pointSize());
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

ChartFont fromQFont(const QFont& font, ChartColor color) {
    ChartFont f;
    f.family = ss(font.family());
    // pointSize() is -1 for a font sized in pixels; such a font is recorded as 9 points.
    f.pointSize = font.pointSize() > 0 ? font.pointSize() : 9;
    f.bold = font.bold();
    f.italic = font.italic();
    f.color = color;
    return f;
}

Qt::PenStyle toPenStyle(LineStyle style) {
    switch (style) {
        case LineStyle::Solid:
            return Qt::SolidLine;
        case LineStyle::Dash:
            return Qt::DashLine;
        case LineStyle::Dot:
            return Qt::DotLine;
        case LineStyle::None:
            return Qt::NoPen;
    }
    // Fallback for a value outside the enumerators.
    return Qt::SolidLine;
}

Qt::PenStyle toPenStyle(GridStyle style) {
    switch (style) {
        case GridStyle::None:
            return Qt::NoPen;
        case GridStyle::Solid:
            return Qt::SolidLine;
        case GridStyle::Dash:
            return Qt::DashLine;
        case GridStyle::Dot:
            return Qt::DotLine;
        case GridStyle::DashDotDot:
            return Qt::DashDotDotLine;
    }
    return Qt::SolidLine;
}

}  // namespace nagiro::gui
