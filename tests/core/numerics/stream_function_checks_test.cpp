#include "numerics/stream_function_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>
#include "core/numerics/cosine_series.h"

namespace nagiro {
namespace {

std::vector<double> surface(int N, const std::vector<double>& a) {
    return testing::cosineSeriesAtCollocation(N, a);
}

double heightOf(const std::vector<double>& eta) {
    return eta.front() - eta.back();
}

// Shapes the collocation equations can converge to, and which of them a steady wave has.
TEST(SteadyWaveDefect, TellsWavesFromOtherSolutions) {
    struct Case {
        std::string name;
        std::vector<double> a;  // cosine amplitudes a0, a1, …
        double kOverLinear;
        WaveDefect defect;
    };
    const std::vector<Case> cases = {
        {"sinusoid", {0, 1.0}, 1.0, WaveDefect::None},
        {"Stokes-like, longer than linear", {0, 1.0, 0.2, 0.04}, 0.95, WaveDefect::None},
        {"three crests per period", {0, 0.2, 0, 0.5}, 1.0, WaveDefect::HigherHarmonicDominates},
        {"a hump higher than the crest", {0, 0.2, 0, -0.5}, 1.0, WaveDefect::CrestNotHighest},
        // cos θ + b·cos 2θ dips below its trough for b > 1/4: by 0.8 % of H for b = 0.3 …
        {"dip before the trough", {0, 1.0, 0.3}, 1.0, WaveDefect::SurfaceRisesTowardTrough},
        // … and by 0.035 % for b = 0.26, the size of the ripples of a truncated series.
        {"ripple within the resolution", {0, 1.0, 0.26}, 1.0, WaveDefect::None},
        {"shorter than linear", {0, 1.0, 0.2}, 1.001, WaveDefect::ShorterThanLinear},
    };
    for (const Case& c : cases) {
        const std::vector<double> eta = surface(16, c.a);
        EXPECT_EQ(steadyWaveDefect(eta, heightOf(eta), c.kOverLinear, 1.0), c.defect) << c.name;
    }
}

TEST(SurfaceTail, LastTwoAmplitudesOverTheHeight) {
    std::vector<double> a = {0, 1.0};
    for (int i = 2; i <= 12; ++i)
        a.push_back(a.back() * 0.5);
    const std::vector<double> eta = surface(12, a);
    const double H = heightOf(eta);
    // The top amplitude aliases onto itself at the collocation phases: a12 stays 0.5^11.
    EXPECT_NEAR(surfaceTail(SurfaceSeries(eta), H), (std::pow(0.5, 10) + std::pow(0.5, 11)) / H,
                1e-14);
}

}  // namespace
}  // namespace nagiro
