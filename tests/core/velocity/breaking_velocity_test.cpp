/*
 * Checks the breaking-point velocity formulas and the maximum-velocity waveform against closed
 * forms rebuilt in each test. Goda's breaker height feeds the linear bed amplitude. Goda's
 * nonlinear factor is clipped at both ends. Each empirical fit is rebuilt from its coefficient.
 * The breaker-type text is chosen by ξb. The waveform parameters of the highest wave are checked
 * below and above an Ursell-number threshold.
 */
#include "velocity/breaking_velocity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "breaking/breaker_formulas.h"
#include "common/calc_error.h"
#include "numerics/wave_number.h"
#include "velocity/bottom_velocity.h"
#include "velocity/max_velocity_waveform.h"

namespace nagiro {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(BreakingVelocity, GodaAtTheBedIsTheLinearAmplitudeOfHb) {
    const CoefficientSet c;
    for (double slope : {0.0, 0.02, 0.1}) {
        const GodaBreakingVelocity v = VmaxAtBreakingPoint_Goda(3, 8, slope, 0, c);
        // Deep-water wavelength L0 = gT²/2π, where 64 is T² for T = 8 s; the loop checks three
        // slopes, including a flat bed.
        const double L0 = c.Gravity * 64 / (2 * kPi);
        EXPECT_DOUBLE_EQ(v.Hb, GodaBreakerHeight(3, L0, slope, c));
        // At z = 0 the breaking-point velocity must be exactly the linear bed amplitude of a wave
        // of height Hb; 1e-14 allows rounding only.
        EXPECT_NEAR(v.velocity, Ubmax_Airy({.depth = 3, .height = v.Hb, .period = 8}, c), 1e-14);
    }
    // Above the bed the nonlinear factor and cosh(kz) raise it.
    EXPECT_GT(VmaxAtBreakingPoint_Goda(3, 8, 0.02, 1.5, c).velocity,
              VmaxAtBreakingPoint_Goda(3, 8, 0.02, 0, c).velocity);
}

TEST(BreakingVelocity, GodaFactorLimits) {
    // Long waves: the factor falls to its lower limit 0.26; short ones reach 1.5 at most.
    EXPECT_EQ(GodaBreakingVelocityFactor(100, 2), 0.26);
    // Both limits are exact equalities, so the factor is clipped rather than approached.
    EXPECT_EQ(GodaBreakingVelocityFactor(0.01, 2), 1.5);
    // Between the limits, at 0.5 with second argument 2, the value is 2.007·exp(−1.67) + 0.188 ≈
    // 0.566.
    EXPECT_NEAR(GodaBreakingVelocityFactor(0.5, 2), 2.007 * std::exp(-1.67) + 0.188, 1e-15);
}

TEST(BreakingVelocity, EmpiricalFormulas) {
    CoefficientSet c;
    const double g = c.Gravity, Hb = 2, h = 2.5;
    // With the last argument 0 only the 0.2 coefficient remains; with 1 the term 0.1·s/(1.125 − s)
    // is added.
    EXPECT_NEAR(VmaxAtBreakingPoint_VanDorn(h, Hb, 0, c), 0.2 * std::sqrt(2 * g * 0.77 * Hb),
                1e-14);
    // For Hb = 2 and h = 2.5, s = 1/4.04 ≈ 0.2475, which adds about 0.028 to the coefficient.
    const double s = 1 / (0.77 * Hb + h);
    EXPECT_NEAR(VmaxAtBreakingPoint_VanDorn(h, Hb, 1, c),
                (0.2 + 0.1 * s / (1.125 - s)) * std::sqrt(2 * g * 0.77 * Hb), 1e-14);
    EXPECT_NEAR(VmaxAtBreakingPoint_Hedges_Kirkgoz(Hb, c), 0.4 * std::sqrt(g * Hb), 1e-14);
    EXPECT_NEAR(VmaxAtBreakingPoint_Denny(Hb, h, c), 0.3 * std::sqrt(g * (Hb + h)), 1e-14);
    EXPECT_NEAR(VmaxAtBreakingPoint_Shishin(h, c), 0.4 * std::sqrt(g * h), 1e-14);
    c.K_gHw = 0.5;
    EXPECT_NEAR(VmaxAtBreakingPoint_Hedges_Kirkgoz(Hb, c), 0.5 * std::sqrt(g * Hb), 1e-14);
}

TEST(BreakingVelocity, BreakerTypeBoundaries) {
    struct Case {
        double xib;
        const char* text;
    };
    // Each boundary belongs to the upper class: just below 0.4 and just below 2.0 the lower text
    // is kept.
    const Case cases[] = {{0.0, "(崩れ波砕波)"},
                          {std::nextafter(0.4, 0.0), "(崩れ波砕波)"},
                          {0.4, "(巻き波砕波)"},
                          {std::nextafter(2.0, 0.0), "(巻き波砕波)"},
                          {2.0, "(巻き寄せ波または砕け寄せ波砕波)"},
                          {5.0, "(巻き寄せ波または砕け寄せ波砕波)"}};
    for (const Case& k : cases)
        EXPECT_STREQ(BreakerTypeText(k.xib), k.text) << k.xib;
}

TEST(BreakingVelocity, AllAtOnePoint) {
    const CoefficientSet c;
    const BreakingPointVelocities v = BreakingPointVelocitiesAt(3, 8, 0.05, c);
    const double L0 = c.Gravity * 64 / (2 * kPi);
    // ξb = slope/√(Hb/L0), using the breaker height the function found itself.
    EXPECT_NEAR(v.xib, 0.05 / std::sqrt(v.Hb / L0), 1e-14);
    EXPECT_EQ(v.designManual, Ubmax_Airy({.depth = 3, .height = v.Hb, .period = 8}, c));
    EXPECT_EQ(v.denny, VmaxAtBreakingPoint_Denny(v.Hb, 3, c));
}

TEST(MaxVelocityWaveform, AtTheBedAndItsLimits) {
    const CoefficientSet c;
    const MaxVelocityWaveformInputs in;  // h 10, T 14, Hs 9, Hmax 9, z 0
    const MaxVelocityWaveform w = MaxVelocityWaveformParameters(in, c);
    const double k = WaveNumber(14, 10, c.Gravity);
    EXPECT_NEAR(w.UAiry, kPi * 9 / (14 * std::sinh(k * 10)), 1e-14);
    const double L = 2 * kPi / k;
    // Ursell number Hmax·L²/h³ with h³ = 1000; the looser tolerance reflects L² being of order
    // 10⁴.
    EXPECT_NEAR(w.Ur, 9 * L * L / 1000, 1e-9);
    // 0.9 is the height over the depth, 9/10, and 9/L is the height over the wavelength.
    EXPECT_NEAR(
        w.Ua,
        (1 - 0.471 * std::tanh(1.46 * std::pow(0.9, 1.44))) * (3.77 * 9 / L + 0.947) * w.UAiry,
        1e-14);
    // Tpp must stay below half the period (7 s) and Tzp at most a quarter of it (3.5 s).
    EXPECT_LT(w.Tpp, 7.0);
    EXPECT_LE(w.Tzp, 14.0 / 4);
}

TEST(MaxVelocityWaveform, TppIsHalfThePeriodBelowUrsellSixPointFour) {
    const CoefficientSet c;
    // 0.515·(1 + exp(−0.00939·Ur)) = 1 at Ur = ln(0.515/0.485)/0.00939 ≈ 6.39.
    const double Ur0 = std::log(0.515 / 0.485) / 0.00939;
    EXPECT_NEAR(Ur0, 6.39, 0.005);
    MaxVelocityWaveformInputs in;
    in.h = 20;
    in.T = 5;
    in.Hs = 1;
    in.Hmax = 1.5;
    // A short wave in 20 m keeps Ur under the threshold, so Tpp is exactly T/2 = 2.5 s.
    const MaxVelocityWaveform low = MaxVelocityWaveformParameters(in, c);
    ASSERT_LT(low.Ur, Ur0);
    EXPECT_EQ(low.Tpp, 2.5);
    // A longer wave in shallower water lifts Ur above the threshold, and Tpp then follows the
    // exponential law times T/2 = 6.
    in.h = 10;
    in.T = 12;
    const MaxVelocityWaveform high = MaxVelocityWaveformParameters(in, c);
    ASSERT_GT(high.Ur, Ur0);
    EXPECT_LT(high.Tpp, 6.0);
    EXPECT_NEAR(high.Tpp, 0.515 * (1 + std::exp(-0.00939 * high.Ur)) * 6, 1e-12);
}

TEST(MaxVelocityWaveform, TzpApproachesItsFloor) {
    // An Hmax fifty times the depth drives Tzp to its floor, 0.033·T/4 = 0.0825 s.
    MaxVelocityWaveformInputs in;
    in.h = 1;
    in.Hmax = 50;
    in.T = 10;
    const MaxVelocityWaveform w = MaxVelocityWaveformParameters(in, CoefficientSet{});
    EXPECT_NEAR(w.Tzp, 0.033 * 10 / 4, 1e-6);
    // With no height, Tzp is the full quarter period, 2.5 s.
    in.Hmax = 0;
    EXPECT_EQ(MaxVelocityWaveformParameters(in, CoefficientSet{}).Tzp, 2.5);
}

TEST(MaxVelocityWaveform, AboveTheBedUsesCosh) {
    const CoefficientSet c;
    MaxVelocityWaveformInputs in;
    // 4.5 is half the default height of 9, and cosh(kz) lifts the bed amplitude at z = 4.
    in.z = 4;
    const double k = WaveNumber(14, 10, c.Gravity);
    EXPECT_NEAR(MaxVelocityWaveformParameters(in, c).UAiry,
                2 * kPi / 14 * 4.5 * std::cosh(k * 4) / std::sinh(k * 10), 1e-13);
    // A zero period is refused with CalcError rather than returning a value.
    in.T = 0;
    EXPECT_THROW(MaxVelocityWaveformParameters(in, c), CalcError);
}

}  // namespace
}  // namespace nagiro
