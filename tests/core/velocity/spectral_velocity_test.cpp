#include "velocity/spectral_velocity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/calc_error.h"
#include "numerics/integration.h"
#include "numerics/wave_number.h"
#include "settings/coefficient_editor.h"
#include "spectra/freq_spectrum.h"

namespace nagiro {
namespace {

constexpr double kPi = std::numbers::pi;

// The program's coefficient set: the spectrum constants derived from γ and m.
CoefficientSet standardSet() {
    return CoefficientEditor().coefficients();
}

TEST(SimpsonTable, ExactForCubics) {
    const int n = 5;
    const double d = 0.1;
    std::vector<double> y(2 * n + 1);
    for (int i = 0; i <= 2 * n; ++i) {
        const double x = i * d;
        y[i] = x * x * x - 2 * x + 1;
    }
    EXPECT_NEAR(SimpsonTable(n, y, d), 1.0 / 4 - 1 + 1, 1e-14);
    EXPECT_THROW(SimpsonTable(6, y, d), CalcError);
}

// The model as its authors state it: the spectrum integrated at the given Tp, a wave number per
// frequency, Simpson's rule over 400 steps.
SoulsbyResult reference(double h, double Hs, double Tp, CoefficientSet c) {
    c.PeakPeriod = Tp;
    const double f1 = 0.5 / Tp, f2 = 6 / Tp, df = (f2 - f1) / 400;
    const double m = IntegrateGL(f1, f2, [&](double f) { return FreqSpectrum(f, c); });
    std::vector<double> y(401);
    for (int i = 0; i <= 400; ++i) {
        const double f = f1 + i * df;
        const double k = WaveNumber(1 / f, h, c.Gravity);
        y[i] = std::pow(f / std::sinh(k * h), 2) * (0.0625 / m) * FreqSpectrum(f, c);
    }
    const double Urms = 2 * kPi * Hs * std::sqrt(SimpsonTable(200, y, df));
    return {Urms, 2 * Urms};
}

TEST(SoulsbyGeneralModel, AgreesWithTheDirectEvaluationForEverySpectrum) {
    struct Case {
        double h, Hs, Tp;
    };
    for (uint8_t form = 0; form < 4; ++form) {
        CoefficientSet c = standardSet();
        c.SpectrumForm = form;
        const SoulsbyModel model(c);
        for (const Case& k : {Case{10, 2, 8}, Case{3, 1, 12}, Case{40, 5, 14}, Case{1, 0.3, 4}}) {
            const SoulsbyResult ref = reference(k.h, k.Hs, k.Tp, c);
            const SoulsbyResult got = model({k.h, k.Hs, k.Tp});
            EXPECT_NEAR(got.Urms, ref.Urms, 1e-9 * ref.Urms) << int(form) << " " << k.h;
            EXPECT_EQ(got.Us, 2 * got.Urms);
            EXPECT_EQ(SoulsbyGeneralModel(k.h, k.Hs, k.Tp, c).Urms, got.Urms);
        }
    }
}

TEST(SoulsbyGeneralModel, ShallowWaterApproachesTheLinearNarrowBandValue) {
    // In very shallow water u = (H/2)·√(g/h) for every frequency: Urms = Hs/(2√2)·√(g/h) when
    // the spectrum integral over the band is the whole of m0 (Hs = 4√m0).
    const CoefficientSet c = standardSet();
    const double h = 0.05, Hs = 0.01;
    const SoulsbyResult r = SoulsbyGeneralModel(h, Hs, 20, c);
    EXPECT_NEAR(r.Urms, Hs / 4 * std::sqrt(c.Gravity / h), 0.01 * r.Urms);
}

TEST(SoulsbyGeneralModel, ASpectrumWithoutEnergyStops) {
    CoefficientSet c = standardSet();
    c.BetaJONSWAP = 0;
    EXPECT_THROW(SoulsbyModel{c}, CalcError);
}

TEST(SoulsbyGeneralModel, DeepWaterGivesZeroWithoutOverflow) {
    const SoulsbyResult r = SoulsbyGeneralModel(3000, 5, 8, standardSet());
    EXPECT_GE(r.Urms, 0);
    EXPECT_LT(r.Urms, 1e-20);
}

// The excursion integrand with the JONSWAP width as the spectrum has it.
double excursionReference(double h, double Hrms, double Tp, double g, bool wideBelowPeak) {
    const double a = std::pow(2 * kPi / Tp, 2) * h / g;
    std::vector<double> y(201);
    for (int i = 0; i <= 200; ++i) {
        const double x = 0.01 + 0.04995 * i;
        const double c = x * std::tanh(x) / a;
        const double sigma = (c <= 1) != wideBelowPeak ? 0.07 : 0.09;
        y[i] = std::cosh(x) * (std::sinh(x) * std::cosh(x) + x) / std::pow(x * std::sinh(x), 3) /
               std::pow(std::sinh(x), 2) * std::exp(-1.25 / (c * c)) *
               std::pow(3.3, std::exp(-std::pow(std::sqrt(c) - 1, 2) / (2 * sigma * sigma)));
    }
    const double b = a * 1.4157 * Hrms;
    return std::sqrt(0.205 * b * b * SimpsonTable(100, y, 0.04995));
}

TEST(ExcursionAmplitude, PeakWidthFollowsTheSpectrum) {
    const CoefficientSet c;
    for (double h : {2.0, 8.0, 20.0}) {
        const double A = ExcursionAmplitude(h, 1.0, 10, c);
        EXPECT_NEAR(A, excursionReference(h, 1.0, 10, c.Gravity, false), 1e-12 * A) << h;
        // The other way round gives a different number: the rule is not a no-op.
        EXPECT_GT(std::fabs(A - excursionReference(h, 1.0, 10, c.Gravity, true)), 1e-6 * A);
        EXPECT_NEAR(ExcursionAmplitude(h, 2.0, 10, c), 2 * A, 1e-12 * A);
    }
}

}  // namespace
}  // namespace nagiro
