#include "breaking/breaker_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "numerics/wave_number.h"

namespace nagiro {
namespace {

CoefficientSet withFormula(uint8_t formula) {
    CoefficientSet c;
    c.GodaBreakerFormula = formula;
    return c;
}

TEST(GodaBreaker, SlopeFactorByFormula) {
    struct Case {
        uint8_t formula;
        double m;
        double K;
    };
    const Case cases[] = {
        {0, 0.0, -1.5},  {0, 0.02, -1.5 * (1 + 15 * std::pow(0.02, 4.0 / 3.0))},
        {1, 0.0, -1.55}, {1, 0.1, 16.21 * 0.01 - 0.707 - 1.55},
        {2, 0.0, -1.5},  {2, 0.02, -1.5 * (1 + 11 * std::pow(0.02, 4.0 / 3.0))},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GodaBreakerSlopeFactor(c.m, withFormula(c.formula)), c.K, 1e-12)
            << int(c.formula) << " m=" << c.m;
    }
    EXPECT_THROW(GodaBreakerSlopeFactor(0.01, withFormula(3)), CalcError);
}

TEST(GodaBreaker, HorizontalBedUsesMinusOnePointFive) {
    const CoefficientSet c;
    const double L0 = c.Gravity * 64 / (2 * std::numbers::pi);
    const double expected = 0.17 * L0 * (1 - std::exp(-1.5 * std::numbers::pi * 5 / L0));
    EXPECT_NEAR(GodaBreakerHeight(5, L0, 0, c), expected, 1e-12);
    // Deep water: Hb tends to A·L0.
    EXPECT_NEAR(GodaBreakerHeight(1e4, L0, 0, c), 0.17 * L0, 1e-9);
}

TEST(GodaBreaker, ZeroDeepWaterWavelengthIsAFault) {
    EXPECT_THROW(GodaBreakerHeight(5, 0, 0.01, CoefficientSet{}), CalcError);
}

TEST(BattjesJanssen, DepthLimitedAndDeepWater) {
    const CoefficientSet c;
    const double k = WaveNumber(8, 2, c.Gravity);
    EXPECT_NEAR(BattjesJanssenBreakerHeight(2, 8, 0.8, c), 0.88 / k * std::tanh(0.8 * k * 2 / 0.88),
                1e-12);
    // Shallow water: Hb ≈ γh.
    EXPECT_NEAR(BattjesJanssenBreakerHeight(0.05, 20, 0.8, c), 0.04, 1e-4);
}

TEST(Weggel, HeightSatisfiesItsRelation) {
    const CoefficientSet c;
    const double m = 0.02, T = 10, h = 3;
    const double Hb = WeggelBreakerHeight(h, m, T, c);
    const double a = 43.75 * (1 - std::exp(-19 * m));
    const double b = 1.56 / (1 + std::exp(-19.5 * m));
    EXPECT_NEAR(Hb / h, b - a * Hb / (c.Gravity * T * T), 1e-12);
}

TEST(Weggel, DeepWaterCurvePassesThroughItsAnchorPoints) {
    const CoefficientSet c;
    const double m = 0.05, T = 10;
    const double L0 = c.Gravity * T * T / (2 * std::numbers::pi);
    const double e = std::exp(-28 * m);
    // Hb/H0 = 1 + m at H0/L0 = 0.5m + 0.01.
    double H0 = (0.5 * m + 0.01) * L0;
    EXPECT_NEAR(WeggelBreakerFromDeepWater(m, H0, T, c).Hb / H0, 1 + m, 1e-9);
    // Hb/H0 = 1.715 − 0.185e at H0/L0 = 0.01(1 − e).
    H0 = 0.01 * (1 - e) * L0;
    const BreakerPoint p = WeggelBreakerFromDeepWater(m, H0, T, c);
    EXPECT_NEAR(p.Hb / H0, 1.715 - 0.185 * e, 1e-9);
    // The breaker depth is the one the first formula gives back the same height for.
    EXPECT_NEAR(WeggelBreakerHeight(p.hb, m, T, c), p.Hb, 1e-9);
}

TEST(SingamsettiWind, RangeMessageAtTheBounds) {
    struct Case {
        double steepness;
        double m;
        bool message;
    };
    const Case cases[] = {
        {0.02, 0.025, false}, {0.065, 0.2, false},  {0.04, 0.1, false},   {0.0199, 0.1, true},
        {0.0651, 0.1, true},  {0.04, 0.0249, true}, {0.04, 0.2001, true},
    };
    const double L0 = 100;
    for (const Case& c : cases) {
        const double H0 = c.steepness * L0;
        EXPECT_EQ(SingamsettiWindInRange(c.m, H0, L0), !c.message) << c.steepness << " " << c.m;
        const double Hb = SingamsettiWindBreakerHeight(2, c.m, H0, L0);
        EXPECT_NEAR(Hb, 0.937 * std::pow(c.m, 0.155) * std::pow(c.steepness, -0.13) * 2, 1e-12);
        const BreakerPoint p = SingamsettiWindBreakerFromDeepWater(c.m, H0, L0);
        EXPECT_NEAR(p.Hb, 0.575 * std::pow(c.m, 0.031) * std::pow(c.steepness, -0.254) * H0, 1e-12);
        // hb is the depth at which the first formula gives Hb.
        EXPECT_NEAR(SingamsettiWindBreakerHeight(p.hb, c.m, H0, L0), p.Hb, 1e-12);
    }
    EXPECT_STREQ(kSingamsettiWindRangeNote, "Singamsetti and Wind (1980)モデルの適用範囲外です。");
}

TEST(Nelson, SlopeLimit) {
    EXPECT_NEAR(NelsonSlopeLimit(2, 0.012), (0.55 + 0.88 * std::exp(-1.0)) * 2, 1e-12);
    // A horizontal bed takes the limit of the formula, 0.55·h, and milder slopes approach it.
    EXPECT_NEAR(NelsonSlopeLimit(2, 0), 1.1, 1e-15);
    EXPECT_NEAR(NelsonSlopeLimit(2, 1e-4), 1.1, 1e-15);
}

TEST(Nelson, ConstantDepthSatisfiesItsRelation) {
    const CoefficientSet c;
    for (double h : {0.5, 2.0, 10.0}) {
        for (double T : {3.0, 8.0, 20.0}) {
            const NelsonDepthLimit r = NelsonConstantDepthLimit(h, T, c);
            EXPECT_NEAR(r.x, r.Fc / (22 + 1.82 * r.Fc), 0.001 * r.x) << h << " " << T;
            // Nelson's parameter g^1.25·Hmax^0.5·T^2.5/h^1.75 (x = Fc/(22 + 1.82·Fc) holds only
            // with the exponent 1.75 on h).
            EXPECT_NEAR(r.Fc,
                        std::pow(c.Gravity, 1.25) * std::sqrt(r.x * h) * std::pow(T, 2.5) /
                            std::pow(h, 1.75),
                        1e-9 * r.Fc);
            EXPECT_GT(r.x, 0.0);
            EXPECT_LT(r.x, 1 / 1.82);
        }
    }
}

TEST(Nelson, ZeroDepthIsAFaultNotAHang) {
    EXPECT_THROW(NelsonConstantDepthLimit(0, 8, CoefficientSet{}), CalcError);
    EXPECT_THROW(NelsonConstantDepthLimit(2, 0, CoefficientSet{}), CalcError);
}

}  // namespace
}  // namespace nagiro
