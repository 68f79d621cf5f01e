#include "common/chart_axis_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nagiro {
namespace {

ChartModel chartWith(std::vector<double> x, std::vector<double> y) {
    ChartModel chart = ChartModel::GraphWindowChart();
    chart.series[0].active = true;
    chart.series[0].x = std::move(x);
    chart.series[0].y = std::move(y);
    return chart;
}

TEST(ChartAxisLayout, AutomaticAxesSpanTheDataWithRoundedLimits) {
    const ChartModel chart = chartWith({0, 8}, {-1.5, 1.52});
    const AxisLayout x = axisLayout(chart, ChartAxisId::Bottom);
    EXPECT_EQ(x.minimum, 0);
    EXPECT_EQ(x.maximum, 8);
    EXPECT_EQ(x.increment, 2);
    const AxisLayout y = axisLayout(chart, ChartAxisId::Left);
    // a = 3.02/5 rounds to an increment of 0.6.
    EXPECT_DOUBLE_EQ(y.increment, 0.6);
    EXPECT_DOUBLE_EQ(y.minimum, -1.8);
    EXPECT_DOUBLE_EQ(y.maximum, 1.8);
    // No series on the right axis: the default span.
    const AxisLayout right = axisLayout(chart, ChartAxisId::Right);
    EXPECT_EQ(right.minimum, 0);
    EXPECT_EQ(right.maximum, 1);
}

TEST(ChartAxisLayout, FlatDataIsCentredAndLogAxesSpanDecades) {
    ChartModel chart = chartWith({1, 2}, {5, 5});
    const AxisLayout flat = axisLayout(chart, ChartAxisId::Left);
    EXPECT_LT(flat.minimum, 5);
    EXPECT_GT(flat.maximum, 5);
    chart.bottom.logarithmic = true;
    chart.series[0].x = {0.002, 30};
    const AxisLayout log = axisLayout(chart, ChartAxisId::Bottom);
    EXPECT_DOUBLE_EQ(log.minimum, 0.001);
    EXPECT_DOUBLE_EQ(log.maximum, 100);
}

TEST(ChartAxisLayout, ManualRangeKeptWithARoundedIncrementWhenItsOwnIsUnusable) {
    ChartModel chart = chartWith({0, 1}, {0, 1});
    chart.left.automatic = false;
    chart.left.minimum = 0;
    chart.left.maximum = 10;
    chart.left.increment = 1e-6;  // 10 million labels
    const AxisLayout l = axisLayout(chart, ChartAxisId::Left);
    EXPECT_EQ(l.minimum, 0);
    EXPECT_EQ(l.maximum, 10);
    EXPECT_EQ(l.increment, 2);
}

TEST(ChartAxisLayout, TheRightAxisTakesTheLeftAxisGridAndZero) {
    const AxisLayout left{-0.6, 0.6, 0.2};  // six intervals, zero in the middle
    struct Case {
        const char* what;
        double lo, hi;
        AxisLayout expected;
    } cases[] = {
        {"crossing zero: zeros line up", -1.3, 0.4, {-1.5, 1.5, 0.5}},
        {"touching zero", 0, 7, {-9, 9, 3}},
        {"far from zero: grid lines only", 100, 101, {100, 101.2, 0.2}},
        {"flat data", 5, 5, {4.4, 5.6, 0.2}},
    };
    for (const Case& c : cases) {
        const AxisLayout r = alignedRightAxis(left, c.lo, c.hi);
        EXPECT_NEAR(r.minimum, c.expected.minimum, 1e-9) << c.what;
        EXPECT_NEAR(r.maximum, c.expected.maximum, 1e-9) << c.what;
        EXPECT_NEAR(r.increment, c.expected.increment, 1e-9) << c.what;
        EXPECT_NEAR((r.maximum - r.minimum) / r.increment, 6, 1e-9) << c.what;
        EXPECT_LE(r.minimum, c.lo) << c.what;
        EXPECT_GE(r.maximum, c.hi) << c.what;
    }
}

TEST(ChartAxisLayout, AnAutomaticRightAxisIsAlignedWhenBothAxesAreUsed) {
    ChartModel chart = chartWith({0, 8}, {-1.5, 1.52});
    chart.series[1].active = true;
    chart.series[1].axis = VertAxis::Right;
    chart.series[1].x = {0, 8};
    chart.series[1].y = {-0.1, 3};
    const AxisLayout l = axisLayout(chart, ChartAxisId::Left);
    const AxisLayout r = axisLayout(chart, ChartAxisId::Right);
    EXPECT_NEAR((l.maximum - l.minimum) / l.increment, (r.maximum - r.minimum) / r.increment, 1e-9);
    EXPECT_NEAR(-l.minimum / l.increment, -r.minimum / r.increment, 1e-9);  // the zero line
}

TEST(ChartAxisTicks, ExactMultiplesWithAZeroThatReadsZero) {
    const std::vector<AxisTick> ticks = axisTicks({-0.3, 0.3, 0.1});
    std::vector<std::string> labels;
    for (const AxisTick& t : ticks)
        labels.push_back(t.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3"}));
    EXPECT_EQ(ticks[3].value, 0.0);
}

TEST(ChartAxisTicks, NoLabelsForTooManyOrNoIncrement) {
    EXPECT_TRUE(axisTicks({0, 1, 0}).empty());
    EXPECT_TRUE(axisTicks({0, 1000, 1}).empty());  // 1001 labels
    // A range a few ulps wide above 2^53 ends at once instead of stepping for ever.
    EXPECT_LE(axisTicks({1, 1 + 2.2e-16, 1e-17}).size(), 201u);
}

}  // namespace
}  // namespace nagiro
