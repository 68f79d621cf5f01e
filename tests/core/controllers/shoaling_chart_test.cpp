/*
 * Checks the shoaling charts made from a run. A run goes through runShoaling with default
 * coefficients. shoalingOffshore then gives H0 and L0, and shoalingCharts turns the result, window
 * inputs, offshore values and a profile outline into height, velocity and distribution charts.
 * Helpers for axis scaling, profile clipping and CSV export are checked on hand-built charts. Each
 * chart reads the march steps and point results of the run, so its series lengths follow them.
 */
#include "controllers/shoaling_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/prompts.h"

namespace nagiro {
namespace {

// Default coefficients and dialog settings throughout. The prompts answer with a fixed true, so a
// run that asks a question does not wait.
ShoalingResult run(const ShoalingInputs& in, const ProgressCallback& progress = {}) {
    FixedAnswerPrompts prompts(true);
    return runShoaling(in, CoefficientSet{}, ShoalingDialogSettings{}, prompts, true, progress);
}

TEST(ShoalingChart, TheWaveHeightAlongTheProfileAtTheDefaults) {
    ShoalingWindowInputs w;
    const ShoalingResult r = run(w.run);
    ASSERT_EQ(r.failure, "");
    const ShoalingOffshore o = shoalingOffshore(w.run, CoefficientSet{});
    EXPECT_NEAR(o.H0, 3, 1e-12);
    EXPECT_NEAR(o.L0, 99.8897, 1e-4);  // 9.80665·8²/2π
    const ShoalingCharts c = shoalingCharts(r, w, o, planeSlopeOutline(0.1, 0, 100));
    // H0/L0 = 3/99.8897 = 0.03003, shown to four decimals.
    EXPECT_EQ(c.height.title.lines, std::vector<std::string>{"H0/L0=0.0300"});
    EXPECT_EQ(c.height.bottom.title, "h (m)");
    EXPECT_EQ(c.height.left.title, "Hrms (m)");
    // Depth abscissae: no profile drawn.
    ASSERT_EQ(c.height.series.size(), 1u);
    const ChartSeries& s = c.height.series[0];
    // One point per march step: depth on x, Hrms on y.
    ASSERT_EQ(s.size(), r.run.march.size());
    ASSERT_GT(s.size(), 10u);
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s.x[i], r.run.march[i].h);
        EXPECT_EQ(s.y[i], r.run.march[i].Hrms);
    }
    // Height axes are fixed rather than automatic and start at 0.
    EXPECT_FALSE(c.height.left.automatic);
    EXPECT_EQ(c.height.left.minimum, 0);
    // No velocity was asked for.
    ASSERT_EQ(c.velocity.series.size(), 1u);
    // Even without velocities, the velocity chart keeps one empty series.
    EXPECT_EQ(c.velocity.series[0].size(), 0u);
    // Goda's densities at the three points, deepest first.
    ASSERT_EQ(c.distribution.series.size(), 3u);
    // One density series per point, titled by depth when depths are the abscissa.
    EXPECT_EQ(c.distribution.series[0].title, "h = 6 m");
    EXPECT_EQ(c.distribution.series[2].title, "h = 2 m");
    EXPECT_EQ(c.distribution.bottom.title, "H (m)");
    EXPECT_EQ(c.distribution.left.title, "Probability Density p(H)");
}

TEST(ShoalingChart, RelativeHeightsDistancesAndTheProfileOnTheRightAxis) {
    ShoalingWindowInputs w;
    w.run.distanceAxis = true;
    w.run.offshoreEnd = "80";
    w.run.points = "20,40";
    w.statistic = 2;  // Hs
    w.relativeHeight = true;
    const ShoalingResult r = run(w.run);
    ASSERT_EQ(r.failure, "");
    const ShoalingOffshore o = shoalingOffshore(w.run, CoefficientSet{});
    const ShoalingCharts c = shoalingCharts(r, w, o, planeSlopeOutline(0.1, 0, 80));
    EXPECT_EQ(c.height.bottom.title, "x (m)");
    EXPECT_EQ(c.height.left.title, "Hs/H0'");
    EXPECT_EQ(c.height.right.title, "h (m)");
    ASSERT_EQ(c.height.series.size(), 2u);
    const ChartSeries& s = c.height.series[0];
    ASSERT_EQ(s.size(), r.run.march.size());
    EXPECT_EQ(s.x[3], r.run.march[3].x);
    // Relative heights are divided by H0 = 3.
    EXPECT_NEAR(s.y[3], r.run.march[3].Hs / 3, 1e-15);
    const ChartSeries& bed = c.height.series[1];
    EXPECT_EQ(bed.title, "h");
    EXPECT_EQ(bed.axis, VertAxis::Right);
    EXPECT_TRUE(bed.filled);
    // The bed from planeSlopeOutline(0.1, 0, 80) runs from 0 to 80 m, falling to -0.1·80 = -8 m.
    // It is drawn filled against the right axis.
    EXPECT_EQ(bed.x, (std::vector<double>{0, 80}));
    EXPECT_EQ(bed.y, (std::vector<double>{0, -8}));
    EXPECT_EQ(c.distribution.series[0].title, "X = 40 m");
}

TEST(ShoalingChart, SetUpAxisStartsAtItsLowestValue) {
    ShoalingWindowInputs w;
    // For η the relative-height choice is ignored: the title stays in metres and the values are
    // the raw η.
    w.statistic = 6;          // η
    w.relativeHeight = true;  // never for η
    const ShoalingResult r = run(w.run);
    const ShoalingOffshore o = shoalingOffshore(w.run, CoefficientSet{});
    const ShoalingCharts c = shoalingCharts(r, w, o, {});
    EXPECT_EQ(c.height.left.title, "η (m)");
    const ChartSeries& s = c.height.series[0];
    double lowest = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s.y[i], r.run.march[i].eta);
        lowest = std::min(lowest, s.y[i]);
    }
    ASSERT_LT(lowest, 0);  // the set-down seaward of breaking
    EXPECT_LT(c.height.left.minimum, 0);
    // With η the axis is not pinned at 0, so the negative set-down stays on the chart.
    EXPECT_LE(c.height.left.minimum, lowest);
}

TEST(ShoalingChart, VelocitySeriesWithTheColoursOfItsRules) {
    ShoalingWindowInputs w;
    w.run.velocity = true;
    w.run.velocityMethod = GodaVelocityMethod::finiteAmplitude;
    w.run.velocityDisplay = 0;
    const ShoalingResult r = run(w.run);
    ASSERT_EQ(r.failure, "");
    const ShoalingCharts c = shoalingCharts(r, w, shoalingOffshore(w.run, CoefficientSet{}), {});
    EXPECT_EQ(c.velocity.left.title, "Uc_Hrms (m/s)");
    ASSERT_GE(c.velocity.series.size(), 2u);
    const ChartSeries& v = c.velocity.series[0];
    EXPECT_EQ(v.title, "Velocity");
    ASSERT_EQ(v.size(), r.run.marchVelocity.size());
    // The first series plots Uc at each velocity step. Every further series is markers only, and
    // their points add up to the steps whose source is not the model.
    EXPECT_EQ(v.y[5], r.run.marchVelocity[5].Uc);
    size_t tagged = 0;
    for (const StepVelocity& s : r.run.marchVelocity)
        tagged += s.source != VelocitySource::model ? 1 : 0;
    size_t marked = 0;
    for (size_t k = 1; k < c.velocity.series.size(); ++k) {
        EXPECT_EQ(c.velocity.series[k].lineStyle, LineStyle::None);
        marked += c.velocity.series[k].size();
    }
    EXPECT_EQ(marked, tagged);
}

TEST(ShoalingChart, ACancelledRunKeepsThePointsAndStepsSoFar) {
    ShoalingWindowInputs w;
    // Progress runs over the distances 100 … 0 m: 6 m depth lies at 40 %, 4 m at 60 %.
    const ShoalingResult r = run(w.run, [](int percent) { return percent < 50; });
    EXPECT_TRUE(r.stoppedByUser);
    ASSERT_EQ(r.grid.rows.size(), 4u);
    EXPECT_EQ(r.grid.rows[1][0], "6");
    EXPECT_NE(r.grid.rows[1][1], "");
    // Only the reached point fills its row; the points not reached keep an empty second column.
    EXPECT_EQ(r.grid.rows[2][1], "");
    EXPECT_EQ(r.grid.rows[3][1], "");
    const ShoalingCharts c = shoalingCharts(r, w, shoalingOffshore(w.run, CoefficientSet{}), {});
    EXPECT_EQ(c.height.series[0].size(), r.run.march.size());
    ASSERT_GT(r.run.march.size(), 0u);
    EXPECT_GT(r.run.march.back().h, 4);
    // Only the one point reached gets a density series.
    EXPECT_EQ(c.distribution.series.size(), 1u);
}

// A result of n points with the density {0, 1, 2} over x1 = 2 (x = H/H0).
ShoalingResult syntheticPoints(size_t n) {
    // Each point has Hrms 1.5 and Hmean 1.2 against the offshore H0 = 3 used below, so rescaling
    // to H/Hrms or H/Hmean gives factors of 2 and 2.5.
    ShoalingResult r;
    for (size_t i = 0; i < n; ++i) {
        ShoalingPointResult p;
        p.position = static_cast<double>(i + 1);
        p.reached = true;
        p.step.Hrms = 1.5;
        p.step.goda = GodaStepExtras{};
        p.step.goda->Hmean = 1.2;
        p.step.goda->x1 = 2;
        p.density = {0, 1, 2};
        r.run.points.push_back(p);
    }
    return r;
}

TEST(ShoalingChart, DistributionReferences) {
    struct Case {
        int reference;
        double R;
        const char* bottom;
        const char* left;
    };
    // R converts H/H0 into the chosen variable: 3 for metres, 1 for H/H0', 3/1.5 = 2 for H/Hrms
    // and 3/1.2 = 2.5 for H/Hmean. The abscissae 0, 1 and 2 are multiplied by R and the densities
    // divided by R, so y[2] = 2/R.
    const Case cases[] = {{0, 3, "H (m)", "Probability Density p(H)"},
                          {1, 1, "H/H0'", "Probability Density p(H/H0')"},
                          {2, 2, "H/Hrms", "Probability Density p(H/Hrms)"},
                          {3, 2.5, "H/Hmean", "Probability Density p(H/Hmean)"}};
    for (const Case& c : cases) {
        ShoalingWindowInputs w;
        w.distributionReference = c.reference;
        ShoalingOffshore o;
        o.H0 = 3;
        o.L0 = 100;
        const ShoalingCharts charts = shoalingCharts(syntheticPoints(1), w, o, {});
        const ChartSeries& s = charts.distribution.series.at(0);
        EXPECT_EQ(charts.distribution.bottom.title, c.bottom);
        EXPECT_EQ(charts.distribution.left.title, c.left);
        EXPECT_EQ(s.x, (std::vector<double>{0, c.R, 2 * c.R}));
        EXPECT_NEAR(s.y[2], 2 / c.R, 1e-15);
    }
}

TEST(ShoalingChart, DistributionColoursWrapWithinThePalette) {
    ShoalingOffshore o;
    o.H0 = 3;
    o.L0 = 100;
    const ShoalingCharts c = shoalingCharts(syntheticPoints(20), ShoalingWindowInputs{}, o, {});
    ASSERT_EQ(c.distribution.series.size(), 20u);
    const auto& s = c.distribution.series;
    EXPECT_EQ(s[0].lineColor, chartRgb(255, 0, 0));
    EXPECT_EQ(s[8].lineColor, chartRgb(192, 192, 192));
    // Nine line colours wrap, so series 9 reuses series 0's line colour. It is told apart by its
    // marker colour and a line width of 2.
    EXPECT_EQ(s[9].lineColor, chartRgb(255, 0, 0));  // wraps: a tenth colour does not exist
    EXPECT_EQ(s[9].markerColor, chartRgb(0, 0, 255));
    EXPECT_EQ(s[9].lineWidth, 2);
    EXPECT_EQ(s[0].markerColor, chartRgb(255, 0, 0));
    EXPECT_EQ(s[0].lineWidth, 1);
    EXPECT_EQ(s[0].marker, MarkerStyle::Circle);
    EXPECT_EQ(s[0].markerSize, 2);
    EXPECT_EQ(s[19].lineColor, chartRgb(0, 0, 255));
    EXPECT_EQ(s[19].markerColor, chartRgb(0, 255, 0));
}

TEST(ShoalingChart, AxisRangesRoundOutwardAndNeverCollapse) {
    struct Case {
        std::vector<double> y;
        bool fromZero;
        double minimum, maximum, increment;
    };
    // Worked ranges: 0.3 to 2.7 from zero gives 0 to 3 by 0.5, and -0.05 to 0.12 gives -0.06 to
    // 0.12 by 0.03. Zero data from zero gives 0 to 1, and 2 from zero gives 0 to 2 by 0.4.
    const Case cases[] = {
        {{0.3, 2.7}, true, 0, 3, 0.5},  {{-0.05, 0.12}, false, -0.06, 0.12, 0.03},
        {{1, 1}, false, 0.4, 1.6, 0.2},  // no extent: widened by half the value each way
        {{0, 0}, true, 0, 1, 0.2},      {{2, 2}, true, 0, 2, 0.4},
    };
    for (const Case& c : cases) {
        ChartModel chart;
        ChartSeries& s = chart.addSeries(kChartRed, "s", "s");
        s.x.assign(c.y.size(), 1);
        s.y = c.y;
        scaleFromData(chart, VertAxis::Left, c.fromZero);
        EXPECT_FALSE(chart.left.automatic);
        EXPECT_NEAR(chart.left.minimum, c.minimum, 1e-12) << c.y[0];
        EXPECT_NEAR(chart.left.maximum, c.maximum, 1e-12) << c.y[0];
        EXPECT_NEAR(chart.left.increment, c.increment, 1e-12) << c.y[0];
    }
}

TEST(ShoalingChart, ProfileOutlineInsideTheRange) {
    // Clipped to 5 to 30 m, with the ends interpolated: 5 m gives depth 0.5 and 30 m gives 3.
    // Elevations are negated depths, and an empty range yields no points.
    const ProfileOutline p = profileOutline({0, 10, 20, 40}, {0, 1, 2, 4}, 5, 30);
    EXPECT_EQ(p.x, (std::vector<double>{5, 10, 20, 30}));
    EXPECT_EQ(p.elevation, (std::vector<double>{-0.5, -1, -2, -3}));
    EXPECT_TRUE(profileOutline({0, 10}, {0, 1}, 5, 5).x.empty());
}

ChartModel twoSeries(std::vector<double> x0, std::vector<double> x1) {
    ChartModel c;
    c.bottom.title = "x (m)";
    c.left.title = "Hrms (m)";
    c.right.title = "h (m)";
    // Series a sits on the left axis at 1.234567891, and series b on the right axis at -2.
    ChartSeries& a = c.addSeries(kChartRed, "a", "a");
    a.x = x0;
    a.y.assign(x0.size(), 1.234567891);
    ChartSeries& b = c.addSeries(kChartRed, "b", "b");
    b.axis = VertAxis::Right;
    b.x = x1;
    b.y.assign(x1.size(), -2);
    return c;
}

TEST(ShoalingChart, GraphDataHasAThirdColumnOnlyWithTheVelocity) {
    const ChartModel height = twoSeries({10, 20, 30}, {});
    ChartModel velocity = twoSeries({10, 25}, {});
    velocity.left.title = "Ua* (m/s)";
    // Rows follow the height chart's x values only, with values at four decimals and CRLF line
    // ends. A velocity value appears only where its x matches, so 20 and 30 get an empty cell and
    // the 25 never shows.
    EXPECT_EQ(shoalingGraphDataCsv(height, nullptr),
              "x (m),Hrms (m)\r\n10,1.2346\r\n20,1.2346\r\n30,1.2346\r\n");
    EXPECT_EQ(shoalingGraphDataCsv(height, &velocity),
              "x (m),Hrms (m),Ua* (m/s)\r\n10,1.2346,1.2346\r\n20,1.2346,\r\n30,1.2346,\r\n");
}

TEST(ShoalingChart, SeriesDataLeavesEmptyPairsWhereASeriesIsShorter) {
    const ChartModel c = twoSeries({1, 2}, {5});
    // Each series gets an x and y column pair, at six significant digits, down to the longest
    // series. A shorter series is padded with empty pairs, and empty series leave just the header.
    EXPECT_EQ(chartSeriesCsv(c),
              "x (m),Hrms (m),x (m),h (m)\r\n1,1.234568,5,-2\r\n2,1.234568,,\r\n");
    EXPECT_EQ(chartSeriesCsv(twoSeries({}, {})), "x (m),Hrms (m),x (m),h (m)\r\n");
}

}  // namespace
}  // namespace nagiro
