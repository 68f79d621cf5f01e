#include "common/chart_model.h"

#include <algorithm>
#include <cmath>

#include "common/chart_axis_layout.h"
#include "format/number_format.h"

namespace nagiro {

namespace {

// Smallest and largest value seen; starts empty at (1.1e38, −1.1e38).
struct Extent {
    double lo = 1.1e38;
    double hi = -1.1e38;

    void widen(double v) {
        if (!std::isfinite(v))
            return;
        if (v < lo)
            lo = v;
        if (v > hi)
            hi = v;
    }
    bool used() const { return hi > -1e38; }
};

void fitAxis(ChartAxis& axis, const Extent& extent) {
    if (!extent.used())
        return;
    double lo = extent.lo;
    double hi = extent.hi;
    double inc = axis.increment;
    if (!(hi > lo)) {
        axis.automatic = true;
        return;
    }
    NiceAxisRange(lo, hi, inc, 5);
    axis.automatic = false;
    axis.minimum = lo;
    axis.maximum = hi;
    axis.increment = inc;
}

ChartSeries makeSeries(ChartColor colour) {
    ChartSeries s;
    s.color = colour;
    s.lineColor = colour;
    s.markerColor = colour;
    return s;
}

}  // namespace

void NiceAxisRange(double& minimum, double& maximum, double& increment, int n) {
    const double a = (maximum - minimum) / n;
    if (!(a > 0.0) || !std::isfinite(a))
        return;
    const double e = std::pow(10.0, std::floor(std::log10(a)));
    const double inc = RoundHalfAway(a / e) * e;
    increment = inc;
    minimum = std::floor(minimum / inc) * inc;
    maximum = std::ceil(maximum / inc) * inc;
}

ChartModel ChartModel::GraphWindowChart() {
    ChartModel chart;
    chart.series = {makeSeries(kChartRed), makeSeries(kChartSkyBlue), makeSeries(kChartLime)};
    return chart;
}

ChartSeries& ChartModel::addSeries(ChartColor colour, std::string title, std::string exportTitle) {
    // items[k + 1] belongs to series[k]; the list grows with the series.
    items.resize(std::max(items.size(), series.size() + 2));
    items[series.size() + 1] = std::move(exportTitle);
    ChartSeries& s = series.emplace_back(makeSeries(colour));
    s.title = std::move(title);
    s.active = true;
    return s;
}

void ChartModel::ClearGraph() {
    for (ChartSeries& s : series) {
        s.clear();
        s.title.clear();
        s.active = false;
    }
    legend.visible = false;
}

void ChartModel::OptimalAxis() {
    if (series.empty())
        return;
    Extent xs, leftYs, rightYs;
    for (const ChartSeries& s : series) {
        if (!s.active)
            continue;
        Extent& ys = s.axis == VertAxis::Left ? leftYs : rightYs;
        const std::size_t n = std::min(s.x.size(), s.y.size());
        for (std::size_t i = 0; i < n; ++i) {
            // A point counts only with both coordinates finite, as only such points are drawn.
            if (!std::isfinite(s.x[i]) || !std::isfinite(s.y[i]))
                continue;
            xs.widen(s.x[i]);
            ys.widen(s.y[i]);
        }
    }
    fitAxis(bottom, xs);
    fitAxis(left, leftYs);
    fitAxis(right, rightYs);
    // With both vertical axes in use the right one takes the left one's intervals, so that
    // the two grids (and their zero lines, where both show zero) coincide.
    if (leftYs.used() && rightYs.used() && !left.automatic && !right.automatic &&
        !left.logarithmic && !right.logarithmic) {
        const AxisLayout aligned = alignedRightAxis(
            AxisLayout{left.minimum, left.maximum, left.increment}, rightYs.lo, rightYs.hi);
        right.minimum = aligned.minimum;
        right.maximum = aligned.maximum;
        right.increment = aligned.increment;
    }
}

void ChartModel::ResetAxesAutomatic() {
    bottom.automatic = true;
    left.automatic = true;
    right.automatic = true;
}

bool ChartModel::axisInUse(VertAxis axis) const {
    for (const ChartSeries& s : series) {
        if (s.active && s.axis == axis && s.size() > 0)
            return true;
    }
    return false;
}

}  // namespace nagiro
