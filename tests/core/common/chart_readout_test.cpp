#include "common/chart_readout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nagiro {
namespace {

// A plot 500 x 400 pixels at (100, 50): x 0..10, left y -1..1, right y 0..100.
class Readout : public ::testing::Test {
  protected:
    ChartModel chart = ChartModel::GraphWindowChart();
    AxisPixelMap bottom{0, 10, false, 100, 600};
    AxisPixelMap left{-1, 1, false, 450, 50};
    AxisPixelMap right{0, 100, false, 450, 50};

    void SetUp() override {
        chart.series[0].active = true;
        chart.series[0].add(2, 0);    // pixel (200, 250)
        chart.series[0].add(2.1, 0);  // pixel (205, 250)
        chart.series[1].active = true;
        chart.series[1].axis = VertAxis::Right;
        chart.series[1].add(5, 50);  // pixel (350, 250)
        chart.series[2].add(8, 0);   // inactive, pixel (500, 250)
    }
};

TEST_F(Readout, FirstPointWithinFourPixelsInBothDirections) {
    struct {
        double mx, my;
        int series;
        std::size_t index;
    } cases[] = {
        {200, 250, 0, 0},     {203.9, 246.1, 0, 0},  // both offsets just under 4
        {204, 250, 0, 1},  // 4 pixels from the first point: only the second is near
        {208.9, 253.9, 0, 1}, {350, 250, 1, 0},  // right-axis series mapped by the right axis
    };
    for (const auto& c : cases) {
        const auto hit = FindPointUnderMouse(chart, bottom, left, right, c.mx, c.my);
        ASSERT_TRUE(hit.has_value()) << c.mx << "," << c.my;
        EXPECT_EQ(hit->series, c.series);
        EXPECT_EQ(hit->index, c.index);
    }
    const auto hit = FindPointUnderMouse(chart, bottom, left, right, 351, 249);
    EXPECT_NEAR(hit->px, 350, 1e-9);
    EXPECT_NEAR(hit->py, 250, 1e-9);
    EXPECT_NEAR(hit->y, 50, 1e-12);
}

TEST_F(Readout, NothingNearOrOnlyInactivePoints) {
    const double misses[][2] = {{200, 254}, {196, 250}, {500, 250}, {350, 300}};
    for (const auto& m : misses) {
        EXPECT_FALSE(FindPointUnderMouse(chart, bottom, left, right, m[0], m[1]).has_value())
            << m[0] << "," << m[1];
    }
}

TEST_F(Readout, LogarithmicAxis) {
    AxisPixelMap logBottom{1, 1000, true, 100, 400};  // 100 pixels per decade
    chart.series[0].clear();
    chart.series[0].add(10, 0);
    chart.series[0].add(-1, 0);  // cannot be placed; never matches
    const auto hit = FindPointUnderMouse(chart, logBottom, left, right, 201, 251);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->px, 200, 1e-9);
    EXPECT_TRUE(std::isnan(logBottom.toPixel(0)));
}

TEST(ReadoutText, SevenSignificantDigits) {
    EXPECT_EQ(ReadoutText(1.23456789, -0.5), "x=1.234568, y=-0.5");
    EXPECT_EQ(ReadoutText(0, 12345678), "x=0, y=1.234568E7");
}

}  // namespace
}  // namespace nagiro
