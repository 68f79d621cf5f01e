#pragma once
// The mouse read-out of a chart: which data point lies under the pointer, and the status text
// naming it. Pixel positions come from the display; the search itself needs none.

#include <cstddef>
#include <optional>
#include <string>

#include "common/chart_model.h"

namespace nagiro {

// Maps values of one axis to pixels: minimum -> pixelAtMin, maximum -> pixelAtMax (the
// vertical axes run upward, so their pixelAtMin is the larger pixel). A logarithmic axis maps
// log10 of the value and places values ≤ 0 nowhere.
struct AxisPixelMap {
    double minimum = 0.0;
    double maximum = 1.0;
    bool logarithmic = false;
    double pixelAtMin = 0.0;
    double pixelAtMax = 1.0;

    // NaN when the value cannot be placed.
    double toPixel(double v) const;
};

struct ReadoutHit {
    int series = -1;
    std::size_t index = 0;
    double x = 0.0, y = 0.0;    // data values of the point
    double px = 0.0, py = 0.0;  // its pixel position
};

// The first point, searching the active series in order and their points in order, whose
// pixel position is less than `tolerance` pixels from (mouseX, mouseY) in both x and y.
std::optional<ReadoutHit> FindPointUnderMouse(const ChartModel& chart, const AxisPixelMap& bottom,
                                              const AxisPixelMap& left, const AxisPixelMap& right,
                                              double mouseX, double mouseY, double tolerance = 4.0);

// "x=" + x + ", y=" + y, both in general format with 7 significant digits.
std::string ReadoutText(double x, double y);

}  // namespace nagiro
