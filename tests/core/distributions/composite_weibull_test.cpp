#include "distributions/composite_weibull.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/calc_error.h"
#include "numerics/integration.h"

namespace nagiro {
namespace {

constexpr double k1 = 2.0, k2 = 3.6;

// The r.m.s. condition evaluated independently with the adaptive quadrature.
double ReferenceResidual(double xtr, double H1, double H2) {
    const double t = std::pow(xtr / H1, k1);
    const double lower =
        IntegrateGL(0.0, t, [](double s) { return std::pow(s, 2 / k1) * std::exp(-s); });
    const double upper =
        IntegrateGL(t, 20.0, [](double s) { return std::pow(s, 2 / k2) * std::exp(-s); });
    return H1 * H1 * lower + H2 * H2 * upper - 1;
}

TEST(LowerIncompleteGamma, AgainstClosedFormsAndQuadrature) {
    for (double x : {0.0, 0.3, 1.0, 2.9, 3.1, 8.0, 20.0}) {
        EXPECT_NEAR(LowerIncompleteGamma(1, x), -std::expm1(-x), 1e-14) << x;
        EXPECT_NEAR(LowerIncompleteGamma(2, x), 1 - (1 + x) * std::exp(-x), 1e-14) << x;
        const double a = 1 + 2 / k2;
        const double q =
            IntegrateGL(0.0, x, [a](double s) { return std::pow(s, a - 1) * std::exp(-s); });
        EXPECT_NEAR(LowerIncompleteGamma(a, x), q, 1e-11) << x;
    }
}

TEST(CalCompositeWeibull, SolvesTheRmsConditionAcrossTheRange) {
    // 0.06 to 0.094 and 0.487 to 0.498 lie outside the fitted bracket, which is widened there.
    for (double xtr : {0.05, 0.06, 0.0736, 0.094, 0.1, 0.3, 0.4866, 0.4925, 0.4984, 0.5, 0.8, 1.0,
                       1.2, 1.5, 2.0, 2.4, 2.75}) {
        const CompositeWeibullScales s = CalCompositeWeibull(xtr, k1, k2);
        EXPECT_NEAR(ReferenceResidual(xtr, s.H1, s.H2), 0, 1e-8) << xtr;
        // Continuity of the distribution at the transition height.
        EXPECT_NEAR(std::pow(xtr / s.H1, k1), std::pow(xtr / s.H2, k2), 1e-8) << xtr;
    }
}

// Above 2.75 the lower part alone is Rayleigh.
TEST(CalCompositeWeibull, LargeTransitionIsRayleigh) {
    const CompositeWeibullScales s = CalCompositeWeibull(3.0, k1, k2);
    EXPECT_EQ(s.H1, 1.0);
    EXPECT_NEAR(s.H2, std::pow(3.0, 1 - k1 / k2), 1e-14);
}

TEST(CalCompositeWeibull, RefusesNoTransitionHeight) {
    EXPECT_THROW(CalCompositeWeibull(0, k1, k2), CalcError);
    EXPECT_THROW(CalCompositeWeibull(-1, k1, k2), CalcError);
}

TEST(CompositeWeibull, DensityAndMean) {
    EXPECT_EQ(CompositeWeibullDensity(0, k1, k2, 1.2, 1.1), 0.0);
    const double h1 = 0.9, h2 = 0.8, x = 0.5;
    EXPECT_NEAR(CompositeWeibullDensity(x, k1, k2, h1, h2),
                k1 / x * std::pow(x / h1, k1) * std::exp(-std::pow(x / h1, k1)), 1e-15);
    EXPECT_NEAR(CompositeWeibullDensity(1.5, k1, k2, h1, h2),
                k2 / 1.5 * std::pow(1.5 / h2, k2) * std::exp(-std::pow(1.5 / h2, k2)), 1e-15);
    const double mean = CompositeWeibullMeanAbove(1.2, k1, k2, h1, h2);
    EXPECT_GT(mean, 1.2);
    EXPECT_LT(mean, 2.0);
    EXPECT_NEAR(TransitionHeight(0.02, 5), (0.35 + 0.116) * 5, 1e-14);
}

}  // namespace
}  // namespace nagiro
