#include "numerics/stokes_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "numerics/linear_wave.h"
#include "numerics/wave_number.h"

namespace nagiro {
namespace {

constexpr double kG = 9.80665;
constexpr double kPi = std::numbers::pi;

SteadyWaveOutputs stokes(int definition, double d, double T, double H, double z) {
    return CalStokesWave(definition, d, T, H, z, kG).outputs;
}

TEST(StokesWave, DefaultsFirstDefinition) {
    const SteadyWaveOutputs out = stokes(0, 10, 8, 3, 0);
    EXPECT_NEAR(out.L, 73.21, 0.005);
    EXPECT_NEAR(out.C, 9.151, 5e-4);
    EXPECT_NEAR(out.eta_max, 1.844, 5e-4);
    EXPECT_NEAR(out.eta_min, -1.156, 5e-4);
    EXPECT_NEAR(out.Umax, 1.217, 5e-4);
    EXPECT_NEAR(out.Umin, -0.997, 5e-4);
}

TEST(StokesWave, DefaultsSecondDefinition) {
    EXPECT_NEAR(stokes(1, 10, 8, 3, 0).L, 72.04, 0.005);
}

TEST(StokesWaveNumber, SatisfiesItsDispersionRelation) {
    double k = 0;
    ASSERT_TRUE(stokesWaveNumber(0, 10, 8, 3, kG, k));
    const StokesCoefficients c = stokesCoefficients(k * 10);
    const double eps = k * 1.5;
    EXPECT_NEAR(c.C0 + eps * eps * c.C2 + std::pow(eps, 4) * c.C4,
                2 * kPi / (8 * std::sqrt(kG * k)), 1e-6);
}

TEST(StokesWaveNumber, SmallWavesAndDeepWaterAgreeWithLinearAndEachOther) {
    for (double d : {1.0, 10.0, 100.0}) {
        double k1 = 0, k2 = 0;
        ASSERT_TRUE(stokesWaveNumber(0, d, 8, 1e-4, kG, k1));
        ASSERT_TRUE(stokesWaveNumber(1, d, 8, 1e-4, kG, k2));
        EXPECT_NEAR(k1 / WaveNumber(8, d, kG), 1.0, 1e-6) << d;
        EXPECT_NEAR(k2 / WaveNumber(8, d, kG), 1.0, 1e-6) << d;
    }
    // The definitions differ by ε²·D2/kd: they meet as the depth grows.
    auto gap = [](double d) {
        double k1 = 0, k2 = 0;
        EXPECT_TRUE(stokesWaveNumber(0, d, 8, 3, kG, k1));
        EXPECT_TRUE(stokesWaveNumber(1, d, 8, 3, kG, k2));
        return std::fabs(k1 / k2 - 1);
    };
    EXPECT_LT(gap(500), 1e-3);
    EXPECT_LT(gap(5000), 0.11 * gap(500));
}

TEST(StokesWave, SmallWaveTendsToLinearTheory) {
    const double H = 0.002, z = 3;
    const SteadyWaveOutputs out = stokes(0, 10, 8, H, z);
    const LinearWaveValues lin = linearWaveValues(10, 8, H, z, CoefficientSet{});
    EXPECT_NEAR(out.eta_max / (H / 2), 1.0, 1e-3);
    EXPECT_NEAR(-out.eta_min / (H / 2), 1.0, 1e-3);
    EXPECT_NEAR(out.Umax / lin.Um, 1.0, 1e-3);
    EXPECT_NEAR(-out.Umin / lin.Um, 1.0, 1e-3);
    EXPECT_NEAR(out.L / lin.L, 1.0, 1e-6);
}

TEST(StokesWave, DeepWaterCrestExceedsTroughByKHSquaredOverFour) {
    const double H = 1.0;
    const SteadyWaveOutputs out = stokes(0, 300, 8, H, 0);
    const double k = 2 * kPi / out.L;
    const double eps = k * H / 2;
    EXPECT_NEAR(out.eta_max + out.eta_min, k * H * H / 4, k * H * H / 4 * 4 * eps * eps);
    const StokesCoefficients c = stokesCoefficients(k * 300);
    EXPECT_NEAR(c.B[2][2], 0.5, 1e-12);
}

// kd = 402: cosh(2kd) overflows, sech(2kd) is simply 0. Both definitions once failed here
// with the non-convergence message.
TEST(StokesWave, VeryDeepWaterShortWave) {
    for (int definition : {0, 1}) {
        const double H = 0.01;
        const SteadyWaveOutputs out = stokes(definition, 100, 1, H, 0);
        const double k = 2 * kPi / out.L;
        // Deep water: c = c0·(1 + ε²/2), so k = k0·(1 − ε²) to this order.
        const double k0 = WaveNumber(1, 100, kG);
        const double eps = k0 * H / 2;
        EXPECT_NEAR(k / k0, 1.0 - eps * eps, 1e-5) << definition;
        EXPECT_NEAR(out.eta_max - out.eta_min, H, 1e-12) << definition;
        EXPECT_NEAR(out.eta_max + out.eta_min, k * H * H / 4, 1e-6) << definition;
        EXPECT_NEAR(out.Umax, 0.0, 1e-100) << definition;  // no motion 100 m down
    }
}

// Short waves over great depths: cosh(5·k·y) of the full depth overflows from kd ≈ 140, yet the
// surface velocities are those of any deep-water depth (T = 2 s is deep water from about 10 m).
TEST(StokesWave, SurfaceVelocitiesOfShortWavesDoNotDependOnGreatDepths) {
    const SteadyWaveOutputs reference = stokes(0, 60, 2, 0.3, 60);
    for (double d : {150.0, 1000.0}) {
        SteadyWaveOutputs out = stokes(0, d, 2, 0.3, d);
        EXPECT_NEAR(out.L, reference.L, 1e-12) << d;
        EXPECT_NEAR(out.Umax, reference.Umax, 1e-12) << d;
        EXPECT_NEAR(out.Umin, reference.Umin, 1e-12) << d;
        EXPECT_GT(out.Umax, 0.4) << d;
        out = stokes(0, d, 2, 0.3, 0);
        EXPECT_LT(std::fabs(out.Umax), 1e-60) << d;  // about e^(−kd) of the surface's
    }
}

}  // namespace
}  // namespace nagiro
