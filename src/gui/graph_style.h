#pragma once
// Conversions between the chart model's plain style values and Qt's.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "common/chart_model.h"

namespace nagiro::gui {

inline QColor toQColor(ChartColor c) {
    return QColor(chartRed(c), chartGreen(c), chartBlue(c));
}
inline ChartColor fromQColor(const QColor& c) {
    return chartRgb(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                    static_cast<uint8_t>(c.blue()));
}

// An empty family stands for the application's default family.
QFont toQFont(const ChartFont& f);
ChartFont fromQFont(const QFont& font, ChartColor color);

inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string ss(const QString& s) {
    return s.toStdString();
}

Qt::PenStyle toPenStyle(LineStyle style);
Qt::PenStyle toPenStyle(GridStyle style);

}  // namespace nagiro::gui
