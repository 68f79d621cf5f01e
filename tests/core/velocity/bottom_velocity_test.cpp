#include "velocity/bottom_velocity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "breaking/breaker_formulas.h"
#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "format/number_format.h"
#include "numerics/wave_number.h"

namespace nagiro {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(UbmaxAiry, LinearAmplitudeAtTheBed) {
    const CoefficientSet c;
    const double k = WaveNumber(8, 10, c.Gravity);
    EXPECT_NEAR(Ubmax_Airy({.depth = 10, .height = 2, .period = 8}, c),
                kPi * 2 / (8 * std::sinh(k * 10)), 1e-14);
    EXPECT_NEAR(Ubmax_Airy({.depth = 10, .height = 2, .period = 8}, c), 0.780, 5e-4);
}

TEST(UbmaxAiry, DeepWaterGivesItsLimitNotAnOverflow) {
    // kh is about 800 here: sinh overflows, the velocity at the bed is 0.
    EXPECT_EQ(Ubmax_Airy({.depth = 5000, .height = 1, .period = 5}, CoefficientSet{}), 0.0);
    EXPECT_NEAR(CoshOverSinh(800, 805), std::exp(-5.0), 1e-15);
}

TEST(UbmaxAiry, ZeroPeriodOrDepthStops) {
    EXPECT_THROW(Ubmax_Airy({.depth = 10, .height = 1, .period = 0}, CoefficientSet{}), CalcError);
    EXPECT_THROW(Ubmax_Airy({.depth = 0, .height = 1, .period = 8}, CoefficientSet{}), CalcError);
}

TEST(MonocroWave, BreakingWaveGivesDennysVelocity) {
    const CoefficientSet c;
    const double h = 3, H = 2.9, T = 8;
    const double L0 = c.Gravity * T * T / (2 * kPi);
    ASSERT_GT(H, GodaBreakerHeight(h, L0, 0.02, c));
    const MonocroWaveResult r =
        MonocroWave({.depth = h, .height = H, .period = T, .slope = 0.02}, c);
    EXPECT_TRUE(r.breaking);
    EXPECT_NEAR(r.Umax, 0.3 * std::sqrt(c.Gravity * (h + H)), 1e-12);
    const double U = 2 * Ubmax_Airy({.depth = h, .height = H, .period = T}, c);
    EXPECT_NEAR(r.Uac, U * (1 - 0.5 * (H / h) * (H / h)), 1e-12);
    EXPECT_EQ(r.UacTransfer, r.Uac);
    EXPECT_NEAR(r.Ulinear, U, 1e-12);
}

TEST(MonocroWave, AnUnbrokenWave) {
    const MonocroWaveResult r =
        MonocroWave({.depth = 10, .height = 2, .period = 8}, CoefficientSet{});
    EXPECT_FALSE(r.breaking);
    EXPECT_EQ(formatFixed(r.Ulinear, 7, 3), "1.560");
    EXPECT_GT(r.E, 0.5);  // the onshore peak is the larger one
    EXPECT_NEAR(r.onshoreDuration, (1 - r.E) * 8, 1e-12);
}

// Isobe-Horikawa's E at the given τ and w, as the published formula states it (no slope).
double publishedE(double tau, double w) {
    const double c = tau > 30 ? 0.0056 * tau * tau - 4e-5 * tau * tau * tau
                              : 0.0032 * tau * tau + 8e-5 * tau * tau * tau;
    const double A = tau > 15 ? 0.53 * tau - 2.7 : 1.35 * tau - 15;
    const double B = (0.5 - c) / (A - 1 + std::exp(-A));
    const double D = B * A + c;
    return (0.5 - B) + D * w + B * std::exp(-A * w);
}

TEST(MonocroWave, HorizontalBedSkipsTheSlopeCorrection) {
    const CoefficientSet c;
    const double h = 5, T = 9;
    const MonocroWaveResult r = MonocroWave({.depth = h, .height = 1, .period = T}, c);
    const double tau = T * std::sqrt(c.Gravity / h);
    EXPECT_NEAR(r.E, publishedE(tau, r.Uac / std::sqrt(c.Gravity * h)), 1e-12);
    const MonocroWaveResult sloped =
        MonocroWave({.depth = h, .height = 1, .period = T, .slope = 0.05}, c);
    EXPECT_NE(sloped.E, r.E);
}

TEST(MonocroWave, LimitsWhereThePublishedFormDividesByZero) {
    const CoefficientSet c;
    const double g = c.Gravity;
    // A = 1.35τ − 15 vanishes at τ = 100/9; 0.5 − 0.018τ at τ = 250/9.
    struct Case {
        double T, tau, slope;
    };
    for (const Case& k :
         {Case{10, 100.0 / 9, 0}, Case{10, 100.0 / 9, 0.05}, Case{20, 250.0 / 9, 0.05}}) {
        const double h = g * k.T * k.T / (k.tau * k.tau);
        const MonocroWaveResult at =
            MonocroWave({.depth = h, .height = 0.3, .period = k.T, .slope = k.slope}, c);
        const MonocroWaveResult near = MonocroWave(
            {.depth = h * (1 + 1e-7), .height = 0.3, .period = k.T, .slope = k.slope}, c);
        EXPECT_TRUE(std::isfinite(at.Umax)) << k.T;
        EXPECT_NEAR(at.Umax, near.Umax, 1e-6) << k.T;
        EXPECT_NEAR(at.onshoreDuration, near.onshoreDuration, 1e-5) << k.T;
    }
}

TEST(MonocroWave, EquivalentDeepWaterHeightIsFoundBelowTheFirstStep) {
    const CoefficientSet c;
    const double g = c.Gravity;
    // Shallow, long waves (Ursell number above 30), heights whose H0 lies below the first step
    // of the search (1 m for heights from 1 to 10 m, 0.1 m from 0.1 to 1 m).
    struct Case {
        double h, H, T;
    };
    for (const Case& k : {Case{3, 1.2, 12}, Case{2, 0.5, 14}, Case{6, 3, 15}}) {
        ASSERT_GT(g * k.H * k.T * k.T / (k.h * k.h), 30);
        const MonocroWaveResult r = MonocroWave({.depth = k.h, .height = k.H, .period = k.T}, c);
        ASSERT_FALSE(r.breaking) << k.H;
        EXPECT_GT(r.H0, 0) << k.H;
        EXPECT_LE(ShutoShoalingCoefficient(r.H0, k.T, k.h, g) * r.H0, k.H) << k.H;
        const double above = r.H0 + 1e-4;
        EXPECT_GT(ShutoShoalingCoefficient(above, k.T, k.h, g) * above, k.H) << k.H;
    }
}

TEST(ShutoShoalingCoefficient, RegionsJoin) {
    const double g = 9.80665, T = 10, H0 = 2;
    // Linear above h30; continuous and growing shoreward across h30 and h50.
    const double kh = WaveNumber(T, 100, g) * 100;
    const double t = std::tanh(kh);
    EXPECT_NEAR(ShutoShoalingCoefficient(H0, T, 100, g), 1 / std::sqrt(t + kh * (1 - t * t)),
                1e-12);
    double previous = ShutoShoalingCoefficient(H0, T, 40, g);
    for (double h = 39.99; h > 2; h -= 0.01) {
        const double K = ShutoShoalingCoefficient(H0, T, h, g);
        EXPECT_GT(K, previous * (1 - 1e-4)) << h;
        EXPECT_LT(K, previous * 1.01) << h;
        previous = K;
    }
}

TEST(ElfrinkModel, PhaseOrderAtEitherStart) {
    const CoefficientSet c;
    for (auto model : {WaveFormModelChoice::Elfrink2006, WaveFormModelChoice::AiryElfrink}) {
        const auto up =
            WaveFormModel(model, {.depth = 10, .height = 2, .period = 8, .slope = 0.02}, true, c);
        const auto down =
            WaveFormModel(model, {.depth = 10, .height = 2, .period = 8, .slope = 0.02}, false, c);
        ASSERT_TRUE(up && down);
        EXPECT_LT(up->Tc, up->Tz);
        EXPECT_LT(up->Tz, up->Tt);
        EXPECT_LT(up->Tt, 8);
        EXPECT_LT(down->Tt, down->Tz);
        EXPECT_LT(down->Tz, down->Tc);
        EXPECT_LT(down->Tc, 8);
        EXPECT_NEAR(up->Uf, up->Uc + up->UT, 1e-12);
        EXPECT_EQ(up->Uc, down->Uc);
    }
}

TEST(ElfrinkModel, AiryVariantKeepsTheLinearCrest) {
    const CoefficientSet c;
    const auto w =
        AiryElfrinkModel({.depth = 10, .height = 2, .period = 8, .slope = 0.02}, true, c);
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->Uc, Ubmax_Airy({.depth = 10, .height = 2, .period = 8}, c), 1e-14);
    EXPECT_EQ(w->U0, 0);
    // The Elfrink crest is skewed above the linear amplitude in shallow water.
    const auto e =
        ElfrinkModel_Rev2({.depth = 4, .height = 1.5, .period = 10, .slope = 0.02}, true, c);
    ASSERT_TRUE(e);
    EXPECT_GT(e->Uc, e->UT);
}

TEST(ElfrinkModel, AFloatingPointFaultIsAFailure) {
    // A short wave in deep water (L/h < 1) takes the square root of a negative number.
    EXPECT_FALSE(ElfrinkModel_Rev2({.depth = 50, .height = 1, .period = 2}, true, CoefficientSet{})
                     .has_value());
    EXPECT_FALSE(AiryElfrinkModel({.depth = 50, .height = 1, .period = 2}, true, CoefficientSet{})
                     .has_value());
    // The failure leaves no fault behind for the caller's guard.
    FpGuard guard;
    EXPECT_FALSE(ElfrinkModel_Rev2({.depth = 50, .height = 1, .period = 2}, true, CoefficientSet{})
                     .has_value());
    EXPECT_NO_THROW(guard.check());
}

TEST(VelocityFormElfrink2006, PassesThroughThePhasePoints) {
    WaveformParameters p;
    p.Uc = 1.2;
    p.UT = 0.8;
    p.U0 = 0.1;
    p.Uf = 2.0;
    p.Tc = 2;
    p.Tz = 4;
    p.Tt = 6;
    const int n = 800;
    const std::vector<double> u = VelocityFormElfrink2006(p, 8, true, n);
    ASSERT_EQ(u.size(), static_cast<size_t>(n + 1));
    EXPECT_NEAR(u[0], 0, 1e-12);
    EXPECT_NEAR(u[200], 1.2, 1e-12);   // t = Tc
    EXPECT_NEAR(u[400], 0, 1e-12);     // t = Tz
    EXPECT_NEAR(u[600], -0.8, 1e-12);  // t = Tt
    EXPECT_NEAR(u[800], 0, 1e-12);
    // The secondary term: at the middle of crest-to-zero, cos(π/4)·Uc − U0.
    EXPECT_NEAR(u[300], 1.2 * std::cos(kPi / 4) - 0.1, 1e-12);

    WaveformParameters d = p;
    d.Tt = 2;
    d.Tz = 4;
    d.Tc = 6;
    const std::vector<double> v = VelocityFormElfrink2006(d, 8, false, n);
    EXPECT_NEAR(v[200], -0.8, 1e-12);
    EXPECT_NEAR(v[400], 0, 1e-12);
    EXPECT_NEAR(v[600], 1.2, 1e-12);
    EXPECT_NEAR(v[700], 1.2 * std::cos(kPi / 4) - 0.1, 1e-12);
    EXPECT_THROW(VelocityFormElfrink2006(p, 8, true, 0), CalcError);
}

}  // namespace
}  // namespace nagiro
