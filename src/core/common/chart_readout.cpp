#include "common/chart_readout.h"

#include <algorithm>
#include <cmath>

#include "format/number_format.h"

namespace nagiro {

double AxisPixelMap::toPixel(double v) const {
    double lo = minimum, hi = maximum;
    if (logarithmic) {
        if (!(v > 0.0) || !(lo > 0.0) || !(hi > 0.0))
            return NAN;
        v = std::log10(v);
        lo = std::log10(lo);
        hi = std::log10(hi);
    }
    if (hi == lo)
        return NAN;
    return pixelAtMin + (v - lo) / (hi - lo) * (pixelAtMax - pixelAtMin);
}

namespace {

// Interval of values whose pixel lies within `tolerance` of `pixel`: a pre-test in data units
// spares the pixel mapping (and its logarithm) for the many points far from the pointer.
struct ValueWindow {
    double lo = -INFINITY, hi = INFINITY;
};

ValueWindow valueWindow(const AxisPixelMap& map, double pixel, double tolerance) {
    ValueWindow w;
    const double dp = map.pixelAtMax - map.pixelAtMin;
    if (map.logarithmic || dp == 0.0 || map.maximum == map.minimum)
        return w;
    const double perPixel = (map.maximum - map.minimum) / dp;
    const double a = map.minimum + (pixel - tolerance - map.pixelAtMin) * perPixel;
    const double b = map.minimum + (pixel + tolerance - map.pixelAtMin) * perPixel;
    // Widened by a pixel so that rounding never drops a point the exact test accepts.
    const double slack = std::fabs(perPixel);
    w.lo = std::min(a, b) - slack;
    w.hi = std::max(a, b) + slack;
    return w;
}

}  // namespace

std::optional<ReadoutHit> FindPointUnderMouse(const ChartModel& chart, const AxisPixelMap& bottom,
                                              const AxisPixelMap& left, const AxisPixelMap& right,
                                              double mouseX, double mouseY, double tolerance) {
    const ValueWindow xs = valueWindow(bottom, mouseX, tolerance);
    for (std::size_t si = 0; si < chart.series.size(); ++si) {
        const ChartSeries& s = chart.series[si];
        if (!s.active)
            continue;
        const AxisPixelMap& vertical = s.axis == VertAxis::Left ? left : right;
        const ValueWindow ys = valueWindow(vertical, mouseY, tolerance);
        const std::size_t n = std::min(s.x.size(), s.y.size());
        for (std::size_t i = 0; i < n; ++i) {
            const double x = s.x[i], y = s.y[i];
            if (!(x >= xs.lo && x <= xs.hi && y >= ys.lo && y <= ys.hi))
                continue;
            const double px = bottom.toPixel(x);
            const double py = vertical.toPixel(y);
            if (std::fabs(px - mouseX) < tolerance && std::fabs(py - mouseY) < tolerance) {
                return ReadoutHit{static_cast<int>(si), i, x, y, px, py};
            }
        }
    }
    return std::nullopt;
}

std::string ReadoutText(double x, double y) {
    return "x=" + formatShortest(x, 7) + ", y=" + formatShortest(y, 7);
}

}  // namespace nagiro
