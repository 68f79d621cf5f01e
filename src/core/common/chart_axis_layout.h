#pragma once
// Where the axes of a chart run and where their labels stand, decided once for every place a
// chart is drawn or exported: the graph window draws these ranges and labels, and the exports
// and the command line can state them without a display.
//
// An automatic axis (or a manual one whose range cannot be drawn) spans the active data with
// rounded limits (NiceAxisRange, n = 5); flat data is centred in a span that shows its value; a
// logarithmic axis spans whole decades. A manual linear axis keeps its range, and gets a rounded
// increment when its own is missing or would give more than kMaxAxisTicks labels.

#include <string>
#include <vector>

#include "common/chart_model.h"

namespace nagiro {

enum class ChartAxisId { Bottom = 0, Left = 1, Right = 2 };

inline constexpr double kMaxAxisTicks = 200;

struct AxisLayout {
    double minimum = 0, maximum = 1;
    double increment = 0;  // 0: no labels of its own (a logarithmic axis labels its decades)
};

// An automatic right axis beside a linear left axis in use is laid out by alignedRightAxis,
// so that the grid lines of the two axes coincide.
AxisLayout axisLayout(const ChartModel& chart, ChartAxisId axis);

// A right axis for the data lo … hi with as many intervals as the left layout, so that its
// ticks fall on the left axis's grid lines: its increment is the smallest of the form m·10^k
// (m = 1 … 9) that holds the data. When the left axis shows zero and the data reach or cross
// it, the right axis's zero stands at the same height too. lo > hi (no data): the layout of
// an empty automatic axis.
AxisLayout alignedRightAxis(const AxisLayout& left, double lo, double hi);

struct AxisTick {
    double value;
    std::string label;  // the program's shortest number form, 6 digits
};

// The labels of a linear axis at exact multiples of the increment (0 written as "0", never
// "5.55112e-17"), a label equal to the one before it dropped; none for more than
// kMaxAxisTicks labels or no increment.
std::vector<AxisTick> axisTicks(const AxisLayout& layout);

}  // namespace nagiro
