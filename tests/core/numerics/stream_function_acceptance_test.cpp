// The Fourier method over depth × period × height: every wave below the limiting height is a
// steady wave that agrees with the cnoidal and Stokes theories where these hold, and every
// height above the limit is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "numerics/breaking_limit.h"
#include "numerics/cnoidal_wave.h"
#include "numerics/stokes_wave.h"
#include "numerics/stream_function_checks.h"
#include "numerics/stream_function_surface.h"
#include "numerics/stream_function_wave.h"
#include "numerics/wave_number.h"

namespace nagiro {
namespace {

constexpr double kG = 9.80665;
constexpr double kPi = std::numbers::pi;

// The cnoidal bisection ends within 1e-10 of its bracket's upper end 1 − 1e-12 when the
// residual has no sign change: its wave is then not a solution of its own dispersion relation
// (L/d beyond about 45 at H/d = 0.5).
constexpr double kCnoidalPinned = 1 - 1e-9;

struct Site {
    double d;            // depth (m)
    double periodRatio;  // T·√(g/d)
};

std::string describe(const Site& site, double fraction) {
    std::ostringstream s;
    s << "d=" << site.d << " T√(g/d)=" << site.periodRatio << " H/Hmax=" << fraction;
    return s.str();
}

// The limiting height at the own wavelength: the one the refusal of a height above any steady
// wave's (0.9·d) names.
double limitingHeight(const Site& site, double T) {
    StreamFunctionSolution s;
    EXPECT_EQ(solveStreamFunction(20, site.d, T, 0.9 * site.d, kG, s),
              StreamFunctionStatus::AboveBreakingLimit);
    return s.limitingHeight;
}

void expectSteadyWave(const StreamFunctionSolution& s, double H, const std::string& label) {
    const double scale = s.g * s.d;  // residuals in units of g·d (m²/s² and (m²/s)·√(g/d))
    for (double r : streamFunctionResiduals(s))
        EXPECT_LT(std::fabs(r), 1e-4 * scale) << label;
    EXPECT_NEAR(s.eta[0] - s.eta[s.N], H, 1e-9 * s.d) << label;
    EXPECT_EQ(steadyWaveDefect(s.eta, H, s.k, WaveNumber(s.T, s.d, s.g)), WaveDefect::None)
        << label;
    EXPECT_LE(surfaceTail(SurfaceSeries(s.eta), H), kTailTolerance) << label;
    EXPECT_LT(H, s.d * WaveBreakingLimit(s.L / s.d)) << label;
}

TEST(StreamFunctionAcceptance, DepthPeriodAndHeightUpToTheLimit) {
    std::vector<Site> sites = {{100, 2.5}};  // deep water (T = 8 s)
    for (double d : {1.0, 10.0, 50.0}) {
        for (double periodRatio : {5.0, 10.0, 20.0, 40.0, 60.0})
            sites.push_back({d, periodRatio});
    }
    const std::vector<double> below = {0.05, 0.3, 0.6, 0.8, 0.9, 0.95, 0.98};
    const std::vector<double> above = {1.02, 1.2};
    int cnoidalCompared = 0, stokesCompared = 0;
    for (const Site& site : sites) {
        const double T = site.periodRatio * std::sqrt(site.d / kG);
        const double Hmax = limitingHeight(site, T);
        const double Llinear = 2 * kPi / WaveNumber(T, site.d, kG);
        // Steep waves are longer than linear ones: the limit exceeds the status line's.
        EXPECT_GT(Hmax, site.d * WaveBreakingLimit(Llinear / site.d)) << describe(site, 1);
        for (double fraction : below) {
            const std::string label = describe(site, fraction);
            const double H = fraction * Hmax;
            StreamFunctionSolution s;
            ASSERT_EQ(solveStreamFunction(20, site.d, T, H, kG, s), StreamFunctionStatus::Converged)
                << label;
            expectSteadyWave(s, H, label);
            const StreamFunctionField field(s);
            const double crest = field.eta(0);
            const double Ur = H * Llinear * Llinear / std::pow(site.d, 3);
            // Fifth-order cnoidal theory: long waves, except where its bisection is pinned to
            // the end of its bracket and above 0.9·Hmax, where its wavelength exceeds the
            // converged stream-function one by up to 1.8 % (see NearBreakingWavelengthIs...).
            const double m = cnoidalParameter(0, site.d, T, H, kG);
            if (Ur > 60 && m < kCnoidalPinned && fraction <= 0.9) {
                const SteadyWaveOutputs c = CalCnoidalWave(m, site.d, T, H, 0, kG).outputs;
                EXPECT_NEAR(s.L / c.L, 1.0, 0.01) << label;
                EXPECT_NEAR(crest / c.eta_max, 1.0, 0.02) << label;
                ++cnoidalCompared;
            }
            // Fifth-order Stokes theory: low waves that are not long.
            if (fraction < 0.1 && Ur < 10) {
                const SteadyWaveOutputs st = CalStokesWave(0, site.d, T, H, 0, kG).outputs;
                EXPECT_NEAR(s.L / st.L, 1.0, 1e-3) << label;
                EXPECT_NEAR(crest / st.eta_max, 1.0, 1e-3) << label;
                ++stokesCompared;
            }
        }
        for (double fraction : above) {
            const std::string label = describe(site, fraction);
            StreamFunctionSolution s;
            ASSERT_EQ(solveStreamFunction(20, site.d, T, fraction * Hmax, kG, s),
                      StreamFunctionStatus::AboveBreakingLimit)
                << label;
            EXPECT_NEAR(s.limitingHeight / Hmax, 1.0, 0.01) << label;
        }
    }
    // The comparisons above did happen.
    EXPECT_GE(cnoidalCompared, 20);
    EXPECT_GE(stokesCompared, 7);
}

// Near breaking the stream-function wavelength is converged in the order (half as many terms
// again move it by under 0.1 %); the fifth-order cnoidal theory is not that close there.
TEST(StreamFunctionAcceptance, NearBreakingWavelengthIsConvergedInTheOrder) {
    for (double periodRatio : {20.0, 30.0}) {
        const Site site{1, periodRatio};
        const double T = periodRatio * std::sqrt(1 / kG);
        const double H = 0.98 * limitingHeight(site, T);
        StreamFunctionSolution s, finer;
        ASSERT_EQ(solveStreamFunction(20, 1, T, H, kG, s), StreamFunctionStatus::Converged);
        const int more = std::min(kMaxStreamFunctionOrder, s.N + s.N / 2);
        ASSERT_EQ(solveStreamFunction(more, 1, T, H, kG, finer), StreamFunctionStatus::Converged);
        EXPECT_NEAR(finer.L / s.L, 1.0, 1e-3) << describe(site, 0.98);
        const double m = cnoidalParameter(0, 1, T, H, kG);
        const double cnoidal = CalCnoidalWave(m, 1, T, H, 0, kG).outputs.L;
        EXPECT_GT(cnoidal / finer.L - 1, 0.01) << describe(site, 0.98);
    }
}

}  // namespace
}  // namespace nagiro
