#include "numerics/stream_function_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>
#include "core/numerics/cosine_series.h"

namespace nagiro {
namespace {

constexpr double kPi = std::numbers::pi;

std::vector<double> sampled(int N, const std::vector<double>& a) {
    return testing::cosineSeriesAtCollocation(N, a);
}

// A cosine series of order up to N, sampled at the collocation phases, is recovered exactly,
// and the series passes through every collocation value (the aliased top amplitude too).
TEST(SurfaceSeries, RecoversTheCosineSeriesThroughItsCollocationValues) {
    struct Case {
        int N;
        std::vector<double> a;
    };
    for (const Case& c :
         {Case{4, {0.1, 1.0, -0.3, 0.05, 0.02}}, Case{8, {0, 0.7, 0.2}}, Case{1, {0.25, -0.5}}}) {
        const std::vector<double> eta = sampled(c.N, c.a);
        const SurfaceSeries s(eta);
        ASSERT_EQ(s.order(), c.N);
        for (int i = 0; i <= c.N; ++i) {
            const double expected = i < static_cast<int>(c.a.size()) ? c.a[i] : 0.0;
            EXPECT_NEAR(s.amplitude(i), expected, 1e-14) << "N=" << c.N << " i=" << i;
        }
        for (int j = 0; j <= c.N; ++j)
            EXPECT_NEAR(s(j * kPi / c.N), eta[j], 1e-14) << "N=" << c.N << " j=" << j;
        for (double theta : {0.3, 1.1, 2.9}) {
            const double h = 1e-6;
            const double fd = (s(theta + h) - s(theta - h)) / (2 * h);
            EXPECT_NEAR(s.slope(theta), fd, 1e-8) << "N=" << c.N << " θ=" << theta;
        }
    }
}

// Extremes between the samples are refined onto the surface; extremes at the crest or trough
// phase are the values there, bit for bit.
TEST(SurfaceExtremes, FoundOnTheSurfaceItself) {
    struct Case {
        std::string name;
        std::vector<double> a;
        double highest, thetaHighest, lowest, thetaLowest;
    };
    // cos θ + b·cos 2θ has its lowest point at cos θ = −1/(4b) when b > 1/4.
    const double b = 0.5;
    const double thetaLow = std::acos(-1.0 / (4 * b));
    const double low = std::cos(thetaLow) + b * std::cos(2 * thetaLow);
    const std::vector<Case> cases = {
        {"crest and trough at 0 and π", {0, 1.0, 0.2}, 1.2, 0, -0.8, kPi},
        {"lowest point before the trough", {0, 1.0, b}, 1.5, 0, low, thetaLow},
        {"highest point at π, lowest between", {0, -1.0, b}, 1.0 + b, kPi, -0.75, kPi / 3},
    };
    for (const Case& c : cases) {
        const SurfaceSeries s(sampled(16, c.a));
        const SurfaceExtremes x = findSurfaceExtremes(
            64, [&](double t) { return s(t); }, [&](double t) { return s.slope(t); });
        EXPECT_NEAR(x.highest, c.highest, 1e-12) << c.name;
        EXPECT_NEAR(x.thetaHighest, c.thetaHighest, 1e-7) << c.name;
        EXPECT_NEAR(x.lowest, c.lowest, 1e-12) << c.name;
        EXPECT_NEAR(x.thetaLowest, c.thetaLowest, 1e-7) << c.name;
        for (const double end : {0.0, kPi}) {
            if (c.thetaHighest == end) {
                EXPECT_EQ(x.highest, s(end)) << c.name;
            }
            if (c.thetaLowest == end) {
                EXPECT_EQ(x.lowest, s(end)) << c.name;
            }
        }
    }
}

}  // namespace
}  // namespace nagiro
