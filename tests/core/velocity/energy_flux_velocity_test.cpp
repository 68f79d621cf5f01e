#include <gtest/gtest.h>

#include <cmath>

#include "common/calc_error.h"
#include "distributions/composite_weibull.h"
#include "numerics/wave_number.h"
#include "settings/coefficient_editor.h"
#include "velocity/energy_flux_step_velocity.h"
#include "velocity/friction_dissipation.h"
#include "velocity/max_velocity_waveform.h"
#include "velocity/spectral_velocity.h"

namespace nagiro {
namespace {

// The program's coefficient set: the spectrum constants derived from γ.
CoefficientSet standardSet() {
    return CoefficientEditor().coefficients();
}

TEST(FrictionFactor, PublishedFitsCappedBeforeTheyOverflow) {
    // ks/Ar = 0.01: Jonsson (Swart's fit) and Nielsen.
    EXPECT_NEAR(FrictionFactor(0.02, 2, FrictionFactorModel::jonsson, 0.3),
                std::exp(5.213 * std::pow(0.01, 0.194) - 5.977), 1e-15);
    EXPECT_NEAR(FrictionFactor(0.02, 2, FrictionFactorModel::nielsen, 0.3),
                std::exp(5.5 * std::pow(0.01, 0.2) - 6.3), 1e-15);
    // A vanishing excursion (deep water, or no wave) takes the cap, never inf or a fault.
    for (double Ar : {0.0, 1e-300, 1e-30}) {
        EXPECT_EQ(FrictionFactor(0.02, Ar, FrictionFactorModel::jonsson, 0.3), 0.3) << Ar;
        EXPECT_EQ(FrictionFactor(0.02, Ar, FrictionFactorModel::nielsen, 0.25), 0.25) << Ar;
    }
}

TEST(FrictionDissipation, SingleWaveOfHrmsAndTp) {
    const CoefficientSet c = standardSet();
    const double Hrms = 1, T = 10, h = 5;
    const double kh = WaveNumber(T, h, c.Gravity) * h;
    const double Ar = Hrms / (2 * std::sinh(kh));
    const double Um = 2 * M_PI * Ar / T;
    const double fw = std::exp(5.213 * std::pow(c.RoughnessKs / Ar, 0.194) - 5.977);
    FrictionSettings s;
    s.method = FrictionVelocityMethod::singleWave;
    EXPECT_NEAR(FrictionDissipation(Hrms, T, h, s, c),
                0.21220659078919377 * c.Rho * fw * Um * Um * Um, 1e-12);
    // Deep water: no velocity at the bed, no dissipation, no fault.
    EXPECT_EQ(FrictionDissipation(Hrms, 4, 5000, s, c), 0);
}

TEST(FrictionDissipation, SpectrumMeanUsesSoulsbysVelocity) {
    const CoefficientSet c = standardSet();
    FrictionSettings s;
    const double Hrms = 1, T = 10, h = 5;
    const double Um =
        std::sqrt(2.0) * SoulsbyGeneralModel(spectralSea(h, std::sqrt(2.0) * Hrms, T), c).Urms;
    const double Ar = ExcursionAmplitude(h, Hrms, T, c);
    const double fw = FrictionFactor(c.RoughnessKs, Ar, FrictionFactorModel::jonsson, c.FwMax);
    const double want = 0.21220659078919377 * c.Rho * fw * Um * Um * Um;
    EXPECT_NEAR(FrictionDissipation(Hrms, T, h, s, c), want, 1e-9 * want);
    EXPECT_NEAR(FrictionDissipationFunction(s, c)(Hrms, T, h), want, 1e-9 * want);
}

TEST(CalMaxVelocityBG, CompositeWeibullHeightsFeedTheWaveform) {
    const CoefficientSet c = standardSet();
    const double h = 3, slope = 0.02, Hrms = 1, T = 9, q = 0.004;
    const MaxVelocityBG r = CalMaxVelocityBG(h, slope, Hrms, T, q, 0, c);
    // Htr = (0.35 + 5.8·0.02)·3 = 1.398 m; the highest third and the 0.4 % tail above it.
    const double Htr = 1.398;
    const CompositeWeibullScales s = CalCompositeWeibull(Htr / Hrms, 2, 3.6);
    EXPECT_GT(r.Hq, r.H13);
    // The height exceeded by a third of the waves: on the lower Weibull below Htr, on the
    // upper one above it; then the mean of the waves above it (heights in units of Htr).
    const double H1 = s.H1 * Hrms, H2 = s.H2 * Hrms;
    const double lower = H1 * std::sqrt(std::log(3.0));
    const double upper = H2 * std::pow(std::log(3.0), 1 / 3.6);
    const double third = Htr < upper ? upper : lower;
    const double H13 = Htr * CompositeWeibullMeanAbove(third / Htr, 2, 3.6, H1 / Htr, H2 / Htr);
    EXPECT_NEAR(r.H13, H13, 1e-12);
    MaxVelocityWaveformInputs in{h, T, r.H13, r.Hq, 0};
    EXPECT_DOUBLE_EQ(r.Ua, MaxVelocityWaveformParameters(in, c).Ua);
}

TEST(CalMaxVelocityBG, Refusals) {
    const CoefficientSet c = standardSet();
    for (double q : {0.0, 1.0, -0.1, 1.5})
        EXPECT_THROW(CalMaxVelocityBG(3, 0.02, 1, 9, q, 0, c), CalcError) << q;
    EXPECT_THROW(CalMaxVelocityBG(3, -0.01, 1, 9, 0.004, 0, c), CalcError);
    EnergyFluxVelocitySettings s;
    s.q = 1;
    EXPECT_THROW(CheckEnergyFluxVelocitySettings(s), CalcError);
}

TEST(EnergyFluxStepVelocity, DisplaysOfSoulsbysVelocity) {
    const CoefficientSet c = standardSet();
    MarchStep step;
    step.h = 4;
    step.eta = 0.05;
    step.Hrms = 0.9;
    step.Hs = 1.4157 * 0.9;
    const SoulsbyResult s = SoulsbyGeneralModel(spectralSea(4.05, 1.4157 * 0.9, 10), c);
    const double want[] = {s.Urms, std::sqrt(2.0) * s.Urms, s.Us};
    for (int display = 0; display < 3; ++display) {
        EnergyFluxVelocitySettings settings;
        settings.display = static_cast<EnergyFluxVelocityDisplay>(display);
        const StepVelocity v = EnergyFluxStepVelocityFunction(settings, 10, c)(step);
        EXPECT_NEAR(v.shown(), want[display], 1e-12) << display;
    }
}

}  // namespace
}  // namespace nagiro
