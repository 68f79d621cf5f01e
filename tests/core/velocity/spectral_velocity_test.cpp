#include "velocity/spectral_velocity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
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
            const SoulsbyResult got = model(spectralSea(k.h, k.Hs, k.Tp));
            EXPECT_NEAR(got.Urms, ref.Urms, 1e-9 * ref.Urms) << int(form) << " " << k.h;
            EXPECT_EQ(got.Us, 2 * got.Urms);
            EXPECT_EQ(SoulsbyGeneralModel(spectralSea(k.h, k.Hs, k.Tp), c).Urms, got.Urms);
        }
    }
}

TEST(SoulsbyGeneralModel, ShallowWaterApproachesTheLinearNarrowBandValue) {
    // In very shallow water u = (H/2)·√(g/h) for every frequency: Urms = Hs/(2√2)·√(g/h) when
    // the spectrum integral over the band is the whole of m0 (Hs = 4√m0).
    const CoefficientSet c = standardSet();
    const double h = 0.05, Hs = 0.01;
    const SoulsbyResult r = SoulsbyGeneralModel(spectralSea(h, Hs, 20), c);
    EXPECT_NEAR(r.Urms, Hs / 4 * std::sqrt(c.Gravity / h), 0.01 * r.Urms);
}

TEST(SoulsbyGeneralModel, ASpectrumWithoutEnergyStops) {
    CoefficientSet c = standardSet();
    c.BetaJONSWAP = 0;
    EXPECT_THROW(SoulsbyModel{c}, CalcError);
}

// The model is defined for Hs and Tp: a wave that says it carries another height or period
// (a T1/3 passed for Tp is 5 % off with RTp 1.05) is the caller's mistake and refused.
TEST(SoulsbyModel, RefusesAWaveOfAnotherHeightOrPeriod) {
    const SoulsbyModel model(standardSet());
    struct Case {
        HeightDefinition height;
        PeriodDefinition period;
    };
    const Case refused[] = {{HeightDefinition::Regular, PeriodDefinition::Regular},
                            {HeightDefinition::Significant, PeriodDefinition::Significant},
                            {HeightDefinition::Significant, PeriodDefinition::Mean},
                            {HeightDefinition::Rms, PeriodDefinition::Peak}};
    for (const Case& c : refused) {
        const WaveAtSite wave{
            .depth = 10, .height = 2, .period = 8, .heightIs = c.height, .periodIs = c.period};
        EXPECT_THROW(model(wave), std::invalid_argument)
            << static_cast<int>(c.height) << " " << static_cast<int>(c.period);
    }
    EXPECT_GT(model(spectralSea(10, 2, 8)).Urms, 0);
}

TEST(SoulsbyGeneralModel, DeepWaterGivesZeroWithoutOverflow) {
    const SoulsbyResult r = SoulsbyGeneralModel(spectralSea(3000, 5, 8), standardSet());
    EXPECT_GE(r.Urms, 0);
    EXPECT_LT(r.Urms, 1e-20);
}

// Exact amplitudes of the sea normalised to Hs²/16, from tests/reference/
// excursion_amplitude_reference.py (mpmath, 40 digits). The first three are the bottom-velocity
// tab's T 20, 20 and 14 s (Tp = 1.05·T), where a fixed rule in kh was 23 to 35 % off.
struct ExcursionCase {
    double h, Hrms, Tp, A;
};
constexpr ExcursionCase kExcursionCases[] = {
    {1.0, 1.0, 21.0, 4.8393463110195259},   {3.0, 2.0, 21.0, 5.5483319255131364},
    {2.0, 1.0, 14.7, 2.3691665621773692},   {0.5, 0.2, 30.0, 1.9606351147861027},
    {10.0, 1.5, 8.0, 0.67273494211352639},  {20.0, 1.0, 3.0, 0.0016416458997838714},
    {50.0, 2.0, 10.0, 0.24540964431787519},
};

TEST(ExcursionAmplitude, MatchesTheExactIntegral) {
    const CoefficientSet c;
    for (const auto& e : kExcursionCases)
        EXPECT_NEAR(ExcursionAmplitude(e.h, e.Hrms, e.Tp, c), e.A, 1e-10 * e.A)
            << e.h << " " << e.Hrms << " " << e.Tp;
}

TEST(ExcursionAmplitude, RefusesNoDepthOrPeriod) {
    const CoefficientSet c;
    EXPECT_THROW(ExcursionAmplitude(0.0, 1.0, 10, c), CalcError);
    EXPECT_THROW(ExcursionAmplitude(5.0, 1.0, 0.0, c), CalcError);
    EXPECT_NEAR(ExcursionAmplitude(5.0, 0.0, 10, c), 0.0, 1e-300);
}

}  // namespace
}  // namespace nagiro
