#include "distributions/cal_prob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nagiro {
namespace {

// The reference in long double: its argument is rounded 2 048 times more finely, which keeps
// erfc's relative error far below 1e-15 even in the far tail.
double ExactQ(double u) {
    return static_cast<double>(0.5L * std::erfc(static_cast<long double>(u) / std::sqrt(2.0L)));
}

TEST(Qnor, WorkedValues) {
    EXPECT_EQ(Qnor(0.0), 0.5);
    EXPECT_NEAR(Qnor(1.959964), 0.025, 1e-8);
    EXPECT_NEAR(Qnor(-1.959964), 0.975, 1e-8);
    EXPECT_NEAR(Qnor(1.0), 0.15865525393145705, 1e-15);
}

// Relative accuracy across the range, the far tail included (where 0.5 − ∫_0^u φ would give 0
// or a negative value).
TEST(Qnor, RelativeAccuracyAgainstErfc) {
    const struct {
        double u;
        double relTol;
    } cases[] = {{-8, 1e-15},   {-3, 1e-15},   {-0.5, 1e-15},   {1e-9, 1e-15},   {0.1, 1e-15},
                 {2, 1e-15},    {4, 1e-15},    {8, 1e-15},      {10, 1e-15},     {20, 1e-15},
                 {37, 1e-15},   {37.5, 1e-12}, {0.9368, 1e-15}, {2.6431, 1e-15}, {-0.9368, 1e-15},
                 {27.3, 1e-15}, {33.33, 1e-15}};
    for (const auto& c : cases) {
        const double exact = ExactQ(c.u);
        EXPECT_NEAR(Qnor(c.u), exact, c.relTol * exact) << "u = " << c.u;
    }
}

TEST(Qnor, LimitsAndNaN) {
    EXPECT_EQ(Qnor(std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_EQ(Qnor(-std::numeric_limits<double>::infinity()), 1.0);
    EXPECT_EQ(Qnor(1e300), 0.0);
    EXPECT_EQ(Qnor(-1e300), 1.0);
    EXPECT_TRUE(std::isnan(Qnor(std::nan(""))));
}

TEST(Qnor, NeverNegativeAndDecreasing) {
    double previous = 1.0;
    for (double u = -10; u <= 40; u += 0.01) {
        const double q = Qnor(u);
        ASSERT_GE(q, 0.0) << u;
        ASSERT_LE(q, previous) << u;
        previous = q;
    }
}

TEST(Pnor, WorkedValues) {
    EXPECT_NEAR(Pnor(0.5), 0.0, 1e-6);
    EXPECT_NEAR(Pnor(0.025), 1.959964, 1e-5);
    EXPECT_NEAR(Pnor(0.975), -1.959964, 1e-5);
    EXPECT_NEAR(Pnor(0.05), 1.6448536, 1e-5);
}

// One Newton step from the rational start (error up to 3e-3) leaves about 1e-5 in u; more in
// the far tail, where the start is rougher.
TEST(Pnor, InvertsQnor) {
    const struct {
        double p;
        double uTol;
    } cases[] = {{1e-300, 1e-4}, {1e-20, 5e-5}, {1e-8, 2e-5},    {1e-3, 2e-5},
                 {0.1, 2e-5},    {0.3, 2e-5},   {0.49, 2e-5},    {0.51, 2e-5},
                 {0.9, 2e-5},    {0.999, 2e-5}, {1 - 1e-9, 2e-5}};
    for (const auto& c : cases) {
        const double u = Pnor(c.p);
        const double density = std::exp(-0.5 * u * u) / std::sqrt(2 * M_PI);
        // Error in u = error in probability / density.
        EXPECT_NEAR((ExactQ(u) - c.p) / density, 0.0, c.uTol) << "p = " << c.p;
    }
}

TEST(Pnor, EndpointsAndOutOfRange) {
    EXPECT_EQ(Pnor(0.0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Pnor(1.0), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Pnor(-0.1)));
    EXPECT_TRUE(std::isnan(Pnor(1.5)));
    EXPECT_TRUE(std::isnan(Pnor(std::nan(""))));
}

}  // namespace
}  // namespace nagiro
