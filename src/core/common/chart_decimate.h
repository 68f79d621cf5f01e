#pragma once
// Choosing the points of a long series worth drawing. A line through a million points looks
// the same as one through the first, last, lowest and highest point of every pixel column, so
// only those are handed to the display. Read-out and exports always use the full series.

#include <cstddef>
#include <vector>

namespace nagiro {

struct DecimationWindow {
    double xMin = 0.0;  // visible x range (data units)
    double xMax = 1.0;
    bool logarithmic = false;  // x positions are spaced by log10 x
    int columns = 2000;        // pixel columns across the range, >= 1
};

// Indices, ascending, of the points to draw. Points with a non-finite coordinate (or x ≤ 0 on
// a logarithmic axis) are never returned: a display cannot place them. Short series (at most
// 4 points per column) are returned whole.
//
// When x never decreases, the points are grouped by pixel column of the window; each column
// keeps its first, last, lowest and highest point, and of the points left or right of the
// window only the nearest one on each side is kept so that the line still runs off the edge.
// Otherwise (a curve such as a velocity profile) consecutive runs of the series are grouped,
// one group per column, and each keeps its first and last point and its extremes in x and y.
std::vector<std::size_t> DecimateForDrawing(const std::vector<double>& x,
                                            const std::vector<double>& y,
                                            const DecimationWindow& window);

}  // namespace nagiro
