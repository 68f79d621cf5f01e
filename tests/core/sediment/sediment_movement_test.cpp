// Critical depth against an independent bracketing root-finder, the sand-movement numbers of
// the default wave, and the range limits of Nielsen's ripple formulas.
#include "sediment/sediment_movement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "calc_error_message.h"
#include "numerics/wave_number.h"
#include "settings/coefficient_editor.h"

namespace nagiro {
namespace {

constexpr double g = 9.80665;

using testing::messageOf;

// Expands upward from 100 m until c·sinh(kh) passes H0/L0, then bisects.
double bisectedDepth(double H0, double T, double d, CriticalDepthMethod m) {
    const auto [alpha, n] = criticalDepthCoefficients(m);
    const double L0 = g * T * T / (2 * std::numbers::pi);
    const double c = alpha * std::pow(d / L0, n), target = H0 / L0;
    const auto v = [&](double h) { return c * std::sinh(WaveNumber(T, h, g) * h); };
    double lo = 0, hi = 100;
    while (v(hi) < target)
        hi *= 2;
    for (int i = 0; i < 80; ++i) {
        const double mid = (lo + hi) / 2;
        (v(mid) < target ? lo : hi) = mid;
    }
    return lo;
}

struct DepthCase {
    double H0, T;
    CriticalDepthMethod method;
    double expected;  // m
};

class CriticalDepthCases : public ::testing::TestWithParam<DepthCase> {};

TEST_P(CriticalDepthCases, MatchesABracketedRootWithinATenthOfAPercent) {
    const auto& p = GetParam();
    const auto h = CalculateCriticalDepth(p.H0, p.T, 0.0002, p.method, g);
    ASSERT_TRUE(h.has_value());
    EXPECT_NEAR(*h, p.expected, p.expected * 1e-3);
    EXPECT_NEAR(*h, bisectedDepth(p.H0, p.T, 0.0002, p.method), p.expected * 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Roots, CriticalDepthCases,
    ::testing::Values(DepthCase{10, 20, CriticalDepthMethod::InitialMovement, 200.254},
                      DepthCase{1, 8, CriticalDepthMethod::InitialMovement, 16.393},
                      DepthCase{1, 8, CriticalDepthMethod::SurfaceMovement, 14.786},
                      DepthCase{1, 8, CriticalDepthMethod::CompleteMovement, 4.505},
                      DepthCase{30, 5, CriticalDepthMethod::InitialMovement, 32.550},
                      DepthCase{0.001, 8, CriticalDepthMethod::CompleteMovement, 5.5033e-6}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CriticalDepth, GrowsWithTheOffshoreHeight) {
    double before = 0;
    for (double H0 : {0.01, 0.1, 1.0, 5.0, 20.0}) {
        const double h =
            *CalculateCriticalDepth(H0, 10, 0.0003, CriticalDepthMethod::SurfaceMovement, g);
        EXPECT_GT(h, before) << H0;
        before = h;
    }
}

TEST(CriticalDepth, NoDepthWithoutAWaveAndRefusals) {
    EXPECT_FALSE(CalculateCriticalDepth(0, 8, 0.0002, CriticalDepthMethod::InitialMovement, g));
    EXPECT_FALSE(CalculateCriticalDepth(-1, 8, 0.0002, CriticalDepthMethod::InitialMovement, g));
    EXPECT_EQ(messageOf([] {
                  CalculateCriticalDepth(1, 0, 0.0002, CriticalDepthMethod::InitialMovement, g);
              }),
              "0 による浮動小数点数除算");
    EXPECT_EQ(
        messageOf([] { CalculateCriticalDepth(1, 8, 0, CriticalDepthMethod::InitialMovement, g); }),
        "粒径d(mm)には正の値を入力して下さい。");
}

TEST(SandMovement, DefaultSinusoidalWave) {
    SandMovementInputs in;
    const SandMovementValues v = CalculateSandMovement(in, CoefficientSet{});
    EXPECT_NEAR(v.A, 0.4964567, 1e-6);
    EXPECT_NEAR(v.Um, 0.3899162, 1e-6);
    EXPECT_NEAR(v.theta25, 0.2432335, 1e-6);
    EXPECT_DOUBLE_EQ(v.thetaFlat, 5 * v.theta25);
    EXPECT_DOUBLE_EQ(v.thetaRippled, 10 * v.theta25);
    EXPECT_NEAR(v.psi, 48.89477, 1e-4);
    EXPECT_DOUBLE_EQ(v.phi, 4 * v.psi);
    ASSERT_TRUE(v.ursell);
    EXPECT_NEAR(*v.ursell, 5.024458, 1e-5);
    EXPECT_NEAR(*v.rippleLength, 0.4494435, 1e-6);
    EXPECT_NEAR(*v.rippleHeight, 0.06015340, 1e-7);
}

TEST(SandMovement, GivenExcursionHasNoWaveNoUrsellAndNoRipples) {
    SandMovementInputs in;
    in.method = ExcursionMethod::Given;
    in.depth = -5;  // not read
    const SandMovementValues v = CalculateSandMovement(in, CoefficientSet{});
    EXPECT_NEAR(v.Um, 2 * std::numbers::pi * 0.1 / 8, 1e-12);
    EXPECT_NEAR(v.theta25, 0.01624305, 1e-7);
    EXPECT_FALSE(v.ursell);
    EXPECT_FALSE(v.rippleLength);
    EXPECT_FALSE(v.rippleHeight);
}

TEST(SandMovement, IrregularSeaReadsHsAndTsWhenTold) {
    const CoefficientSet c = CoefficientEditor{}.coefficients();
    SandMovementInputs rms;
    rms.method = ExcursionMethod::Irregular;
    rms.basis = IrregularVelocityBasis::LinearHs;
    rms.height = 1;          // Hrms
    rms.period = 8 * c.RTp;  // Tp
    SandMovementInputs sig = rms;
    sig.heightIsHs = true;
    sig.height = std::sqrt(2.0);
    sig.periodIsTs = true;
    sig.period = 8;
    const auto a = CalculateSandMovement(rms, c), b = CalculateSandMovement(sig, c);
    EXPECT_NEAR(a.H, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(a.Us, b.Us, 1e-12);
    // Linear velocity of Hs: ω·Hs/(2·sinh kh), Um = Us/√2, A = Um/ω, As = Us/ω.
    const double Tp = 8 * c.RTp, omega = 2 * std::numbers::pi / Tp;
    const double kh = WaveNumber(Tp, 10, g) * 10;
    EXPECT_NEAR(a.Us, omega * std::sqrt(2.0) / (2 * std::sinh(kh)), 1e-12);
    EXPECT_NEAR(a.Um, a.Us / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(a.As, a.Us / omega, 1e-12);
    EXPECT_DOUBLE_EQ(a.Upsi, a.Us);

    SandMovementInputs spectral = rms;
    spectral.basis = IrregularVelocityBasis::SpectralUrms;
    const auto s = CalculateSandMovement(spectral, c);
    EXPECT_GT(s.Us, 0);
    EXPECT_NE(s.Us, a.Us);
}

TEST(SandMovement, ZeroDiameterStopsWithTheFloatingPointMessage) {
    SandMovementInputs in;
    in.diameter = 0;
    EXPECT_EQ(messageOf([&] { CalculateSandMovement(in, CoefficientSet{}); }),
              "0 による浮動小数点数除算");
}

struct RippleCase {
    double psi;
    bool lengthInRange, heightZero;
};

class RegularRipples : public ::testing::TestWithParam<RippleCase> {};

TEST_P(RegularRipples, RangeMarks) {
    const Ripples r = NielsenRipplesRegular(GetParam().psi, 0.1);
    EXPECT_EQ(r.length > 0, GetParam().lengthInRange);
    EXPECT_EQ(r.height == 0.0, GetParam().heightZero);
    EXPECT_NEAR(std::abs(r.length), std::abs(2.2 - 0.345 * std::pow(GetParam().psi, 0.34)) * 0.1,
                1e-15);
}

INSTANTIATE_TEST_SUITE_P(Limits, RegularRipples,
                         ::testing::Values(RippleCase{1.9, false, false},
                                           RippleCase{2.0, true, false},
                                           RippleCase{155.9, true, false},
                                           RippleCase{156, true, true}, RippleCase{230, true, true},
                                           RippleCase{231, false, true}));

TEST(IrregularRipples, HeightMarkedBelowPsiTen) {
    EXPECT_LT(NielsenRipplesIrregular(9.9, 0.1).height, 0);
    const Ripples r = NielsenRipplesIrregular(10, 0.1);
    EXPECT_NEAR(r.height, 21 * 0.1 * std::pow(10.0, -1.85), 1e-15);
    const double l = std::log(50.0);
    EXPECT_NEAR(NielsenRipplesIrregular(50, 0.2).length,
                0.2 * std::exp((693 - 0.37 * std::pow(l, 8)) / (1000 + 0.75 * std::pow(l, 7))),
                1e-14);
}

TEST(Transport, OnshoreBoundaryIsInclusive) {
    const double ur = 100;
    const double limit = 0.048 * std::pow(ur, 1.5);
    EXPECT_TRUE(OnshoreTransport(limit, ur));
    EXPECT_FALSE(OnshoreTransport(std::nextafter(limit, 1e9), ur));
}

}  // namespace
}  // namespace nagiro
