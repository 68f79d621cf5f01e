#include "common/chart_decimate.h"

#include <algorithm>
#include <cmath>

namespace nagiro {

namespace {

// Collects up to six indices of one group and emits them in ascending order.
struct Group {
    std::size_t first = 0, last = 0, yLo = 0, yHi = 0, xLo = 0, xHi = 0;
    bool any = false;

    void add(std::size_t i, const std::vector<double>& x, const std::vector<double>& y) {
        if (!any) {
            first = last = yLo = yHi = xLo = xHi = i;
            any = true;
            return;
        }
        last = i;
        if (y[i] < y[yLo])
            yLo = i;
        if (y[i] > y[yHi])
            yHi = i;
        if (x[i] < x[xLo])
            xLo = i;
        if (x[i] > x[xHi])
            xHi = i;
    }
    void flush(std::vector<std::size_t>& out, bool withX) {
        if (!any)
            return;
        std::size_t picks[6] = {first, yLo, yHi, last, xLo, xHi};
        const int n = withX ? 6 : 4;
        std::sort(picks, picks + n);
        for (int k = 0; k < n; ++k) {
            if (out.empty() || out.back() != picks[k])
                out.push_back(picks[k]);
        }
        any = false;
    }
};

}  // namespace

std::vector<std::size_t> DecimateForDrawing(const std::vector<double>& x,
                                            const std::vector<double>& y,
                                            const DecimationWindow& window) {
    const std::size_t n = std::min(x.size(), y.size());
    const int columns = std::max(window.columns, 1);
    auto drawable = [&](std::size_t i) {
        return std::isfinite(x[i]) && std::isfinite(y[i]) && (!window.logarithmic || x[i] > 0.0);
    };

    std::vector<std::size_t> out;
    if (n <= static_cast<std::size_t>(columns) * 4) {
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (drawable(i))
                out.push_back(i);
        }
        return out;
    }

    bool monotonic = true;
    double previous = -INFINITY;
    for (std::size_t i = 0; i < n && monotonic; ++i) {
        if (!drawable(i))
            continue;
        monotonic = x[i] >= previous;
        previous = x[i];
    }

    out.reserve(static_cast<std::size_t>(columns) * 6 + 2);
    Group group;
    if (!monotonic) {
        const std::size_t perGroup = (n + columns - 1) / columns;
        for (std::size_t start = 0; start < n; start += perGroup) {
            const std::size_t end = std::min(n, start + perGroup);
            for (std::size_t i = start; i < end; ++i) {
                if (drawable(i))
                    group.add(i, x, y);
            }
            group.flush(out, true);
        }
        return out;
    }

    auto position = [&](double v) { return window.logarithmic ? std::log10(v) : v; };
    const double lo = position(window.xMin);
    const double hi = position(window.xMax);
    const double span = hi - lo;
    if (!(span > 0.0) || !std::isfinite(span)) {
        // No usable window: fall back to equal runs of points.
        DecimationWindow whole = window;
        whole.logarithmic = false;
        std::vector<double> index(n);
        for (std::size_t i = 0; i < n; ++i)
            index[i] = drawable(i) ? static_cast<double>(i) : NAN;
        whole.xMin = 0;
        whole.xMax = static_cast<double>(n);
        std::vector<std::size_t> picked = DecimateForDrawing(index, y, whole);
        return picked;
    }

    std::size_t lastBefore = n;  // nearest drawable point left of the window
    bool afterKept = false;
    long column = -1;
    for (std::size_t i = 0; i < n; ++i) {
        if (!drawable(i))
            continue;
        const double p = position(x[i]);
        if (p < lo) {
            lastBefore = i;
            continue;
        }
        if (lastBefore != n) {
            out.push_back(lastBefore);
            lastBefore = n;
        }
        if (p > hi) {
            group.flush(out, false);
            out.push_back(i);  // first point right of the window; the rest cannot be seen
            afterKept = true;
            break;
        }
        const long c = std::min<long>(columns - 1, static_cast<long>((p - lo) / span * columns));
        if (c != column) {
            group.flush(out, false);
            column = c;
        }
        group.add(i, x, y);
    }
    if (!afterKept)
        group.flush(out, false);
    if (lastBefore != n)
        out.push_back(lastBefore);  // everything lay left of the window
    return out;
}

}  // namespace nagiro
