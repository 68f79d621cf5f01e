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
    EXPECT_NEAR(TransitionHeight(0.02, 5), (0.35 + 0.116) * 5, 1e-14);
}

// Characteristic heights (normalised by Hrms) of the composite distribution, evaluated
// independently from the closed forms in 30-digit arithmetic: H̃1, H̃2, the height Hc exceeded
// by the fraction Pr and the mean of the heights above it. They cover Hc above and below the
// transition and a far tail (Pr = 1e-6).
TEST(CompositeWeibull, CharacteristicHeightsAgainstExactValues) {
    struct Row {
        double xtr, Pr, H1, H2, Hc, mean;
    };
    const Row rows[] = {
        {0.5, 1.0 / 3, 1.9390495105, 1.06164789001, 1.08974825488, 1.28099223747},
        {1.0, 0.1, 1.18805056398, 1.10046176607, 1.38736402008, 1.522008013},
        {1.5, 1.0 / 3, 1.03320501521, 1.21939433704, 1.0829508135, 1.40983279526},
        {2.0, 1.0 / 3, 1.00471022424, 1.3643471847, 1.05308408172, 1.41631634414},
        {2.0, 0.1, 1.00471022424, 1.3643471847, 1.52457455143, 1.78810619248},
        {2.5, 0.001, 1.00046362819, 1.50305219414, 2.57112512833, 2.66569059403},
        {1.0, 1e-6, 1.18805056398, 1.10046176607, 2.28214667006, 2.32588539914},
    };
    // The r.m.s. condition cuts its tail integral at s = 20, which moves H̃1 by about 2e-8.
    for (const Row& r : rows) {
        const CompositeWeibullScales s = CalCompositeWeibull(r.xtr, k1, k2);
        EXPECT_NEAR(s.H1, r.H1, 1e-7) << r.xtr;
        EXPECT_NEAR(s.H2, r.H2, 1e-7) << r.xtr;
        const double q = -std::log(r.Pr);
        const double upper = s.H2 * std::pow(q, 1 / k2);
        const double Hc = upper > r.xtr ? upper : s.H1 * std::pow(q, 1 / k1);
        EXPECT_NEAR(Hc, r.Hc, 1e-7) << r.xtr << " " << r.Pr;
        const double mean =
            r.xtr * CompositeWeibullMeanAbove(Hc / r.xtr, k1, k2, s.H1 / r.xtr, s.H2 / r.xtr);
        EXPECT_NEAR(mean, r.mean, 1e-7) << r.xtr << " " << r.Pr;
    }
}

TEST(IncompleteGamma, UpperKeepsItsDigitsInTheTail) {
    const double a = 1 + 1 / k2;
    for (double x : {0.0, 0.5, 2.0, 2.2, 10.0, 40.0}) {
        EXPECT_NEAR(UpperIncompleteGamma(a, x) + LowerIncompleteGamma(a, x), std::tgamma(a), 1e-14)
            << x;
    }
    // Γ(1, x) = e^(−x), also where Γ(1) − γ(1, x) would have lost every digit.
    EXPECT_NEAR(UpperIncompleteGamma(1, 40) / std::exp(-40.0), 1, 1e-13);
}

TEST(CompositeWeibull, MeanAboveRefusesAnEmptyTail) {
    EXPECT_THROW(CompositeWeibullMeanAbove(1e6, k1, k2, 0.9, 0.8), CalcError);
}

}  // namespace
}  // namespace nagiro
