#include "common/chart_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nagiro {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct RangeCase {
    double min, max;
    int n;
    double niceMin, niceMax, inc;
};

TEST(NiceAxisRange, RoundsOutwardToMultiplesOfRoundedIncrement) {
    const RangeCase cases[] = {
        {0.13, 9.7, 5, 0, 10, 2},          // a = 1.914, e = 1
        {-9.7, -0.13, 5, -10, 0, 2},       // the same mirrored
        {0, 1, 5, 0, 1, 0.2},              // a = 0.2 exactly
        {-1.3, 0.4, 5, -1.5, 0.6, 0.3},    // a = 0.34 -> 0.3
        {-0.75, 0.75, 5, -0.9, 0.9, 0.3},  // a/e = 2.9999999999999996 still gives 3
        {0, 125, 5, 0, 150, 30},           // a/e = 2.5: the half rounds away from zero
        {0.0021, 0.0049, 5, 0.0018, 0.0054, 0.0006},
        {1000, 99000, 4, 0, 100000, 20000},           // a/e = 2.45 rounds down
        {0, 9.5, 1, 0, 10, 10},                       // a/e = 9.5 rounds up to the next decade
        {-1.1e38, 1.1e38, 5, -1.2e38, 1.2e38, 4e37},  // huge but finite spans still round
    };
    for (const auto& c : cases) {
        double lo = c.min, hi = c.max, inc = -1;
        NiceAxisRange(lo, hi, inc, c.n);
        const double tol = 1e-9 * c.inc;
        EXPECT_NEAR(inc, c.inc, tol) << c.min << " " << c.max;
        EXPECT_NEAR(lo, c.niceMin, tol) << c.min << " " << c.max;
        EXPECT_NEAR(hi, c.niceMax, tol) << c.min << " " << c.max;
    }
}

TEST(NiceAxisRange, LeavesEverythingUnchangedWithoutAPositiveFiniteStep) {
    const RangeCase cases[] = {
        {3, 3, 5, 3, 3, 7},   // max = min
        {5, 1, 5, 5, 1, 7},   // reversed
        {0, 1, 0, 0, 1, 7},   // no divisions
        {0, 1, -2, 0, 1, 7},  // negative count
        {0, kInf, 5, 0, kInf, 7}, {kNaN, 1, 5, kNaN, 1, 7},
    };
    for (const auto& c : cases) {
        double lo = c.min, hi = c.max, inc = 7;
        NiceAxisRange(lo, hi, inc, c.n);
        EXPECT_EQ(inc, 7) << c.min << " " << c.max << " " << c.n;
        if (std::isnan(c.min)) {
            EXPECT_TRUE(std::isnan(lo));
        } else {
            EXPECT_EQ(lo, c.niceMin);
        }
        EXPECT_EQ(hi, c.niceMax);
    }
}

class GraphChart : public ::testing::Test {
  protected:
    ChartModel chart = ChartModel::GraphWindowChart();
};

TEST_F(GraphChart, HasThreeSeriesInTheWindowColours) {
    ASSERT_EQ(chart.series.size(), 3u);
    EXPECT_EQ(chart.series[0].color, chartRgb(255, 0, 0));
    EXPECT_EQ(chart.series[1].color, chartRgb(64, 153, 234));
    EXPECT_EQ(chart.series[2].color, chartRgb(0, 255, 0));
    EXPECT_EQ(chart.series[1].lineColor, chartRgb(64, 153, 234));
    EXPECT_EQ(chartRed(chartRgb(64, 153, 234)), 64);
    EXPECT_EQ(chartGreen(chartRgb(64, 153, 234)), 153);
    EXPECT_EQ(chartBlue(chartRgb(64, 153, 234)), 234);
    EXPECT_EQ(chartRgb(64, 153, 234), 0x00EA9940u);  // 0x00BBGGRR
    EXPECT_EQ(chart.title.font.pointSize, 12);
    EXPECT_EQ(chart.bottom.titleFont.pointSize, 12);
    EXPECT_FALSE(chart.legend.visible);
    EXPECT_EQ(chart.legend.alignment, LegendAlignment::Top);
}

TEST_F(GraphChart, ClearGraphEmptiesUntitlesDeactivatesAndHidesLegend) {
    for (auto& s : chart.series) {
        s.active = true;
        s.title = "u";
        s.add(1, 2);
    }
    chart.legend.visible = true;
    chart.bottom.title = "t (s)";
    chart.items[0] = "t (s)";
    chart.ClearGraph();
    for (const auto& s : chart.series) {
        EXPECT_EQ(s.size(), 0u);
        EXPECT_EQ(s.y.size(), 0u);
        EXPECT_EQ(s.title, "");
        EXPECT_FALSE(s.active);
    }
    EXPECT_FALSE(chart.legend.visible);
    // Axis and export titles belong to the calculation that fills the chart next.
    EXPECT_EQ(chart.bottom.title, "t (s)");
    EXPECT_EQ(chart.items[0], "t (s)");
}

TEST_F(GraphChart, OptimalAxisFitsEachAxisToItsActiveSeries) {
    auto& eta = chart.series[0];
    eta.active = true;
    eta.add(0, -0.5);
    eta.add(9.7, 0.48);
    auto& u = chart.series[1];
    u.active = true;
    u.axis = VertAxis::Right;
    u.add(0.13, -1.3);
    u.add(5, 0.4);
    auto& hidden = chart.series[2];  // inactive points never widen a range
    hidden.add(-100, 100);

    chart.OptimalAxis();
    EXPECT_FALSE(chart.bottom.automatic);
    EXPECT_NEAR(chart.bottom.minimum, 0, 1e-12);
    EXPECT_NEAR(chart.bottom.maximum, 10, 1e-12);
    EXPECT_NEAR(chart.bottom.increment, 2, 1e-12);
    EXPECT_FALSE(chart.left.automatic);
    EXPECT_NEAR(chart.left.minimum, -0.6, 1e-12);  // a = 0.196 -> 0.2
    EXPECT_NEAR(chart.left.maximum, 0.6, 1e-12);
    EXPECT_NEAR(chart.left.increment, 0.2, 1e-12);
    EXPECT_FALSE(chart.right.automatic);
    // The left axis's six intervals with its zero line: -1.3 needs 0.5 below zero times 3.
    EXPECT_NEAR(chart.right.minimum, -1.5, 1e-12);
    EXPECT_NEAR(chart.right.maximum, 1.5, 1e-12);
    EXPECT_NEAR(chart.right.increment, 0.5, 1e-12);
}

TEST_F(GraphChart, OptimalAxisLeavesUnusedAxesAlone) {
    chart.right.minimum = 3;
    chart.right.maximum = 4;
    chart.series[0].active = true;
    chart.series[0].add(0, 0);
    chart.series[0].add(1, 1);
    chart.series[1].active = true;  // active but empty: no range
    chart.series[1].axis = VertAxis::Right;
    chart.OptimalAxis();
    EXPECT_FALSE(chart.left.automatic);
    EXPECT_TRUE(chart.right.automatic);
    EXPECT_EQ(chart.right.minimum, 3);
    EXPECT_EQ(chart.right.maximum, 4);
    EXPECT_TRUE(chart.axisInUse(VertAxis::Left));
    EXPECT_FALSE(chart.axisInUse(VertAxis::Right));

    ChartModel noSeries;
    noSeries.OptimalAxis();
    EXPECT_TRUE(noSeries.bottom.automatic);
}

TEST_F(GraphChart, OptimalAxisWithNoActivePointsKeepsTheBottomAxis) {
    // Fitting to the empty start range (1.1e38, -1.1e38) would reverse the axis.
    chart.bottom.automatic = false;
    chart.bottom.minimum = 0;
    chart.bottom.maximum = 8;
    chart.OptimalAxis();
    EXPECT_FALSE(chart.bottom.automatic);
    EXPECT_EQ(chart.bottom.minimum, 0);
    EXPECT_EQ(chart.bottom.maximum, 8);
}

TEST_F(GraphChart, OptimalAxisGivesFlatDataAnAutomaticRangeAndSkipsNonFinitePoints) {
    auto& v = chart.series[2];  // a vertical velocity of zero at the bed
    v.active = true;
    v.add(0, 0);
    v.add(kNaN, 5);
    v.add(2, kInf);
    v.add(5, 0);
    chart.left.automatic = false;
    chart.OptimalAxis();
    EXPECT_TRUE(chart.left.automatic);
    EXPECT_NEAR(chart.bottom.minimum, 0, 1e-12);
    EXPECT_NEAR(chart.bottom.maximum, 5, 1e-12);
    EXPECT_NEAR(chart.bottom.increment, 1, 1e-12);
}

TEST_F(GraphChart, ResetAxesAutomatic) {
    chart.bottom.automatic = chart.left.automatic = chart.right.automatic = false;
    chart.ResetAxesAutomatic();
    EXPECT_TRUE(chart.bottom.automatic);
    EXPECT_TRUE(chart.left.automatic);
    EXPECT_TRUE(chart.right.automatic);
}

TEST(ChartModelSeries, AnyNumberOfSeriesWithTheirExportTitles) {
    // A tool that draws more than the window's three curves (one per estimation point).
    ChartModel chart = ChartModel::GraphWindowChart();
    chart.items[0] = "x (m)";
    for (int k = 0; k < 5; ++k) {
        ChartSeries& s =
            chart.addSeries(kChartRed, "H" + std::to_string(k), "H" + std::to_string(k) + " (m)");
        s.add(k, 10.0 * k);
        s.add(k + 1, 10.0 * k + 1);
    }
    ASSERT_EQ(chart.series.size(), 8u);
    ASSERT_EQ(chart.items.size(), 9u);
    EXPECT_EQ(chart.items[4], "H0 (m)");
    EXPECT_EQ(chart.items[8], "H4 (m)");
    EXPECT_TRUE(chart.series[7].active);
    EXPECT_EQ(chart.series[7].title, "H4");
    chart.OptimalAxis();
    EXPECT_EQ(chart.bottom.minimum, 0);
    EXPECT_EQ(chart.bottom.maximum, 5);
    EXPECT_EQ(chart.left.maximum, 48);  // 41/5 rounds to an increment of 8

    ChartModel bare;  // no series yet: titles still line up
    bare.addSeries(kChartLime, "a", "a (m)");
    EXPECT_EQ(bare.items[1], "a (m)");
}

}  // namespace
}  // namespace nagiro
