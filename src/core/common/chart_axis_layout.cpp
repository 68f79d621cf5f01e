#include "common/chart_axis_layout.h"

#include <algorithm>
#include <cmath>

#include "format/number_format.h"

namespace nagiro {

namespace {

struct Extent {
    double lo = INFINITY, hi = -INFINITY;
    void widen(double v) {
        if (v < lo)
            lo = v;
        if (v > hi)
            hi = v;
    }
    bool empty() const { return !(hi >= lo); }
};

// Data extent of the active series on one axis (x for the bottom axis).
Extent dataExtent(const ChartModel& chart, ChartAxisId axis, bool logarithmic) {
    Extent e;
    for (const ChartSeries& s : chart.series) {
        if (!s.active)
            continue;
        if (axis == ChartAxisId::Left && s.axis != VertAxis::Left)
            continue;
        if (axis == ChartAxisId::Right && s.axis != VertAxis::Right)
            continue;
        const std::vector<double>& v = axis == ChartAxisId::Bottom ? s.x : s.y;
        for (double d : v) {
            if (!std::isfinite(d) || (logarithmic && d <= 0))
                continue;
            e.widen(d);
        }
    }
    return e;
}

AxisLayout automaticLayout(const ChartModel& chart, ChartAxisId axis, bool logarithmic) {
    const Extent e = dataExtent(chart, axis, logarithmic);
    AxisLayout l;
    if (logarithmic) {
        if (e.empty()) {
            l.minimum = 1;
            l.maximum = 10;
        } else {
            l.minimum = std::pow(10.0, std::floor(std::log10(e.lo)));
            l.maximum = std::pow(10.0, std::ceil(std::log10(e.hi)));
            if (!(l.maximum > l.minimum))
                l.maximum = l.minimum * 10;
        }
        return l;
    }
    if (e.empty())
        return l;
    l.minimum = e.lo;
    l.maximum = e.hi;
    if (!(l.maximum > l.minimum)) {
        // Flat data: centre it in a span that shows its value.
        const double half = l.minimum == 0 ? 1.0 : std::fabs(l.minimum) * 0.1;
        l.minimum -= half;
        l.maximum += half;
    }
    NiceAxisRange(l.minimum, l.maximum, l.increment, 5);
    return l;
}

const ChartAxis& axisOf(const ChartModel& chart, ChartAxisId id) {
    switch (id) {
        case ChartAxisId::Left:
            return chart.left;
        case ChartAxisId::Right:
            return chart.right;
        case ChartAxisId::Bottom:
        default:
            return chart.bottom;
    }
}

// The smallest m·10^k (m a whole number 1 … 10) not below x > 0.
double roundUpIncrement(double x) {
    const double e = std::pow(10.0, std::floor(std::log10(x)));
    const double m = std::ceil(x / e - 1e-9);
    return m * e;
}

}  // namespace

AxisLayout alignedRightAxis(const AxisLayout& left, double lo, double hi) {
    AxisLayout r;
    if (!(hi >= lo))
        return r;
    if (!(hi > lo)) {
        const double half = lo == 0 ? 1.0 : std::fabs(lo) * 0.1;
        lo -= half;
        hi += half;
    }
    const double intervals = std::round((left.maximum - left.minimum) / left.increment);
    if (!(left.increment > 0) || !(intervals >= 1) || intervals > kMaxAxisTicks) {
        r.minimum = lo;
        r.maximum = hi;
        NiceAxisRange(r.minimum, r.maximum, r.increment, 5);
        return r;
    }
    const double below = std::round(-left.minimum / left.increment);  // intervals under zero
    const bool leftShowsZero = below >= 0 && below <= intervals;
    if (leftShowsZero && lo <= 0 && hi >= 0) {
        double need = 0;
        bool possible = true;
        if (hi > 0) {
            possible = possible && intervals - below > 0;
            if (possible)
                need = std::max(need, hi / (intervals - below));
        }
        if (lo < 0) {
            possible = possible && below > 0;
            if (possible)
                need = std::max(need, -lo / below);
        }
        if (possible && need > 0 && std::isfinite(need)) {
            r.increment = roundUpIncrement(need);
            r.minimum = -below * r.increment;
            r.maximum = r.minimum + intervals * r.increment;
            return r;
        }
    }
    // The grid lines only: the smallest increment whose whole multiples hold the data in
    // the left axis's number of intervals. Each pass raises the increment by at least one
    // step of its leading digit, so a few dozen passes reach any data span.
    double inc = roundUpIncrement((hi - lo) / intervals);
    for (int pass = 0; pass < 64 && std::isfinite(inc); ++pass) {
        const double minimum = std::floor(lo / inc + 1e-9) * inc;
        if (minimum + intervals * inc >= hi - 1e-9 * inc) {
            r.minimum = minimum;
            r.maximum = minimum + intervals * inc;
            r.increment = inc;
            return r;
        }
        inc = roundUpIncrement(inc * (1 + 1e-6));
    }
    r.minimum = lo;
    r.maximum = hi;
    NiceAxisRange(r.minimum, r.maximum, r.increment, 5);
    return r;
}

AxisLayout axisLayout(const ChartModel& chart, ChartAxisId id) {
    const ChartAxis& axis = axisOf(chart, id);
    if (id == ChartAxisId::Right && axis.automatic && !axis.logarithmic &&
        !chart.left.logarithmic && chart.axisInUse(VertAxis::Left) &&
        chart.axisInUse(VertAxis::Right)) {
        const Extent e = dataExtent(chart, id, false);
        return alignedRightAxis(axisLayout(chart, ChartAxisId::Left), e.lo, e.hi);
    }
    if (axis.automatic || !(axis.maximum > axis.minimum) || !std::isfinite(axis.minimum) ||
        !std::isfinite(axis.maximum)) {
        return automaticLayout(chart, id, axis.logarithmic);
    }
    AxisLayout l{axis.minimum, axis.maximum, axis.increment};
    if (axis.logarithmic && !(l.minimum > 0)) {
        l.minimum = automaticLayout(chart, id, true).minimum;
        if (!(l.maximum > l.minimum))
            l.maximum = l.minimum * 10;
    }
    if (!axis.logarithmic &&
        (!(l.increment > 0) || (l.maximum - l.minimum) / l.increment > kMaxAxisTicks)) {
        double lo = l.minimum, hi = l.maximum;
        NiceAxisRange(lo, hi, l.increment, 5);
    }
    return l;
}

std::vector<AxisTick> axisTicks(const AxisLayout& layout) {
    std::vector<AxisTick> ticks;
    const double inc = layout.increment;
    if (!(inc > 0))
        return ticks;
    const double first = std::ceil(layout.minimum / inc - 1e-9);
    const double last = std::floor(layout.maximum / inc + 1e-9);
    // Counted, not stepped by ++k: a range only a few ulps wide (a constant series with
    // rounding noise, 1 to 1 + 2.2e-16) puts first above 2^53, where k + 1 == k and the loop
    // would never end.
    const double count = last - first;
    const int n = count >= 0 && count <= kMaxAxisTicks ? static_cast<int>(count) : -1;
    for (int i = 0; i <= n; ++i) {
        double v = (first + i) * inc;
        if (std::fabs(v) < inc * 1e-9)
            v = 0;
        std::string label = formatShortest(v, 6);
        if (!ticks.empty() && ticks.back().label == label)
            continue;
        ticks.push_back({v, std::move(label)});
    }
    return ticks;
}

}  // namespace nagiro
