#include "common/chart_decimate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace nagiro {
namespace {

TEST(DecimateForDrawing, ShortSeriesAreKeptWholeExceptUndrawablePoints) {
    const std::vector<double> x = {0, 1, 2, NAN, 4, -1};
    const std::vector<double> y = {0, 1, INFINITY, 3, 4, 5};
    DecimationWindow w{0, 4, false, 10};
    EXPECT_EQ(DecimateForDrawing(x, y, w), (std::vector<std::size_t>{0, 1, 4, 5}));
    w.logarithmic = true;  // 0 and -1 cannot be placed on a logarithmic axis
    EXPECT_EQ(DecimateForDrawing(x, y, w), (std::vector<std::size_t>{1, 4}));
}

TEST(DecimateForDrawing, TimeSeriesKeepsEveryColumnsExtremes) {
    const std::size_t n = 1 << 16;
    std::vector<double> x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = static_cast<double>(i);
        y[i] = std::sin(i * 0.01);
    }
    y[12345] = 50;  // a spike must survive
    y[40000] = -50;
    const auto picked = DecimateForDrawing(x, y, {0, double(n - 1), false, 100});
    EXPECT_LE(picked.size(), 400u);
    EXPECT_TRUE(std::is_sorted(picked.begin(), picked.end()));
    EXPECT_EQ(picked.front(), 0u);
    EXPECT_EQ(picked.back(), n - 1);
    EXPECT_NE(std::find(picked.begin(), picked.end(), 12345u), picked.end());
    EXPECT_NE(std::find(picked.begin(), picked.end(), 40000u), picked.end());
}

TEST(DecimateForDrawing, PointsOutsideTheWindowLeaveOnlyTheirNeighbours) {
    const std::size_t n = 10000;
    std::vector<double> x(n), y(n, 1.0);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = static_cast<double>(i);
    const auto picked = DecimateForDrawing(x, y, {5000, 5999, false, 10});
    EXPECT_EQ(picked.front(), 4999u);  // the line still enters from the left edge
    EXPECT_EQ(picked.back(), 6000u);
    EXPECT_LE(picked.size(), 42u);
}

TEST(DecimateForDrawing, CurvesKeepTheirExtremesInXAndY) {
    // A closed loop: x is not monotonic.
    const std::size_t n = 100000;
    std::vector<double> x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        x[i] = std::cos(a);
        y[i] = std::sin(a);
    }
    const auto picked = DecimateForDrawing(x, y, {-1, 1, false, 50});
    EXPECT_LE(picked.size(), 300u);
    double xmin = 1, xmax = -1, ymin = 1, ymax = -1;
    for (auto i : picked) {
        xmin = std::min(xmin, x[i]);
        xmax = std::max(xmax, x[i]);
        ymin = std::min(ymin, y[i]);
        ymax = std::max(ymax, y[i]);
    }
    EXPECT_NEAR(xmin, -1, 1e-9);
    EXPECT_NEAR(xmax, 1, 1e-9);
    EXPECT_NEAR(ymin, -1, 1e-9);
    EXPECT_NEAR(ymax, 1, 1e-9);
}

TEST(DecimateForDrawing, EmptyWindowFallsBackToRunsOfPoints) {
    const std::size_t n = 5000;
    std::vector<double> x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = static_cast<double>(i);
        y[i] = static_cast<double>(i % 7);
    }
    const auto picked = DecimateForDrawing(x, y, {3, 3, false, 10});
    EXPECT_FALSE(picked.empty());
    EXPECT_LE(picked.size(), 60u);
    EXPECT_EQ(picked.back(), n - 1);
}

}  // namespace
}  // namespace nagiro
