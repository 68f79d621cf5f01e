#include "waves/stokes_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "common/chart_model.h"
#include "gui/recording_prompts.h"
#include "waves/linear_wave.h"
#include "waves/steady_wave_run.h"
#include "waves/wave_number.h"

namespace nagiro {
namespace {

using testing::RecordingPrompts;
constexpr double kG = 9.80665;
constexpr double kPi = std::numbers::pi;

class StokesTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;
    RecordingPrompts prompts{&log};
    CoefficientSet coefficients;
    ResultGrid grid;
    ChartModel chart = ChartModel::GraphWindowChart();
    SteadyWaveContext context{coefficients, prompts};
    SteadyWaveOutputs out;
    void SetUp() override {
        grid.reset({"項目", "値"});
        context.grid = &grid;
        context.chart = &chart;
    }
};

TEST_F(StokesTest, DefaultsFirstDefinition) {
    ASSERT_TRUE(CalStokesWave(true, 10, 8, 3, 0, out, context));
    EXPECT_NEAR(out.L, 73.21, 0.005);
    EXPECT_NEAR(out.C, 9.151, 5e-4);
    EXPECT_NEAR(out.eta_max, 1.844, 5e-4);
    EXPECT_NEAR(out.eta_min, -1.156, 5e-4);
    EXPECT_NEAR(out.Umax, 1.217, 5e-4);
    EXPECT_NEAR(out.Umin, -0.997, 5e-4);
    const std::vector<std::vector<std::string>> expected = {
        {"項目", "値"},
        {"波長L (m)", "73.206"},
        {"L/h", "7.321"},
        {"波速C (m/s)", "9.151"},
        {"最高水面変位ηmax (m)", "1.844"},
        {"最低水面変位ηmin (m)", "-1.156"},
        {"最大水平軌道流速Umax (m/s)", "1.217"},
        {"最小水平軌道流速Umin (m/s)", "-0.997"},
    };
    EXPECT_EQ(grid.rows, expected);
}

TEST_F(StokesTest, DefaultsSecondDefinition) {
    context.stokesApproximation = 1;
    ASSERT_TRUE(CalStokesWave(true, 10, 8, 3, 0, out, context));
    EXPECT_NEAR(out.L, 72.04, 0.005);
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

TEST_F(StokesTest, SmallWaveTendsToLinearTheory) {
    const double H = 0.002, z = 3;
    ASSERT_TRUE(CalStokesWave(false, 10, 8, H, z, out, context));
    const LinearWaveValues lin = linearWaveValues(10, 8, H, z, coefficients);
    EXPECT_NEAR(out.eta_max / (H / 2), 1.0, 1e-3);
    EXPECT_NEAR(-out.eta_min / (H / 2), 1.0, 1e-3);
    EXPECT_NEAR(out.Umax / lin.Um, 1.0, 1e-3);
    EXPECT_NEAR(-out.Umin / lin.Um, 1.0, 1e-3);
    EXPECT_NEAR(out.L / lin.L, 1.0, 1e-6);
}

TEST_F(StokesTest, DeepWaterCrestExceedsTroughByKHSquaredOverFour) {
    const double H = 1.0;
    ASSERT_TRUE(CalStokesWave(false, 300, 8, H, 0, out, context));
    const double k = 2 * kPi / out.L;
    const double eps = k * H / 2;
    EXPECT_NEAR(out.eta_max + out.eta_min, k * H * H / 4, k * H * H / 4 * 4 * eps * eps);
    const StokesCoefficients c = stokesCoefficients(k * 300);
    EXPECT_NEAR(c.B[2][2], 0.5, 1e-12);
}

// kd = 402: cosh(2kd) overflows, sech(2kd) is simply 0. Both definitions once failed here
// with the non-convergence message.
TEST_F(StokesTest, VeryDeepWaterShortWave) {
    for (int definition : {0, 1}) {
        context.stokesApproximation = definition;
        const double H = 0.01;
        ASSERT_TRUE(CalStokesWave(false, 100, 1, H, 0, out, context)) << definition;
        const double k = 2 * kPi / out.L;
        // Deep water: c = c0·(1 + ε²/2), so k = k0·(1 − ε²) to this order.
        const double k0 = WaveNumber(1, 100, kG);
        const double eps = k0 * H / 2;
        EXPECT_NEAR(k / k0, 1.0 - eps * eps, 1e-5) << definition;
        EXPECT_NEAR(out.eta_max - out.eta_min, H, 1e-12) << definition;
        EXPECT_NEAR(out.eta_max + out.eta_min, k * H * H / 4, 1e-6) << definition;
        EXPECT_NEAR(out.Umax, 0.0, 1e-100) << definition;  // no motion 100 m down
    }
    EXPECT_TRUE(log.empty());
}

// Short waves over great depths: cosh(5·k·y) of the full depth overflows from kd ≈ 140, yet the
// surface velocities are those of any deep-water depth (T = 2 s is deep water from about 10 m).
TEST_F(StokesTest, SurfaceVelocitiesOfShortWavesDoNotDependOnGreatDepths) {
    ASSERT_TRUE(CalStokesWave(false, 60, 2, 0.3, 60, out, context));
    const SteadyWaveOutputs reference = out;
    for (double d : {150.0, 1000.0}) {
        ASSERT_TRUE(CalStokesWave(false, d, 2, 0.3, d, out, context)) << d;
        EXPECT_NEAR(out.L, reference.L, 1e-12) << d;
        EXPECT_NEAR(out.Umax, reference.Umax, 1e-12) << d;
        EXPECT_NEAR(out.Umin, reference.Umin, 1e-12) << d;
        EXPECT_GT(out.Umax, 0.4) << d;
        ASSERT_TRUE(CalStokesWave(false, d, 2, 0.3, 0, out, context)) << d;
        EXPECT_LT(std::fabs(out.Umax), 1e-60) << d;  // about e^(−kd) of the surface's
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(StokesTest, SilentFormDrawsAndWritesNothing) {
    context.graph = {true, true, false};
    ASSERT_TRUE(CalStokesWave(false, 10, 8, 3, 0, out, context));
    EXPECT_EQ(grid.rows.size(), 1u);
    EXPECT_EQ(chart.series[0].size(), 0u);
    EXPECT_NEAR(out.L, 73.21, 0.005);
}

TEST_F(StokesTest, ZeroPointsOrBadPhaseStopsAlsoWhenSilent) {
    context.outputNumPoint = "0";
    try {
        CalStokesWave(false, 10, 8, 3, 0, out, context);
        FAIL() << "no error";
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "0 による浮動小数点数除算");
    }
    context.outputNumPoint = "500";
    context.theta0 = "";
    EXPECT_THROW(CalStokesWave(false, 10, 8, 3, 0, out, context), CalcError);
}

TEST_F(StokesTest, GraphStartsInTheTroughAndProfileReachesTheCrest) {
    context.graph = {true, true, false};
    context.outputNumPoint = "100";
    ASSERT_TRUE(CalStokesWave(true, 10, 8, 3, 2, out, context));
    ASSERT_EQ(chart.series[0].size(), 101u);
    EXPECT_NEAR(chart.series[0].y[0], out.eta_min, 1e-12);
    EXPECT_NEAR(chart.series[0].y[50], out.eta_max, 1e-12);
    EXPECT_NEAR(chart.series[1].y[50], out.Umax, 1e-12);
    ASSERT_EQ(chart.series[2].size(), 101u);

    ChartModel profile = ChartModel::GraphWindowChart();
    context.chart = &profile;
    context.graph = {false, false, true};
    ASSERT_TRUE(CalStokesWave(true, 10, 8, 3, 2, out, context));
    ASSERT_EQ(profile.series[0].size(), 101u);
    EXPECT_NEAR(profile.series[0].y[100], 10 + out.eta_max, 1e-12);
    EXPECT_NEAR(profile.series[0].x[0], StokesField(2 * kPi / out.L, 10, 3, kG).u(0, 0), 1e-12);
}

TEST(StokesRun, DispatchedWithTheCelerityDefinition) {
    std::vector<std::string> log;
    RecordingPrompts prompts(&log);
    SteadyWaveInputs inputs;
    inputs.theory = WaveTheory::Stokes;
    inputs.stokesApproximation = 1;
    inputs.graph.surfaceLevel = true;
    SteadyWaveResult result;
    runSteadyWave(inputs, CoefficientSet{}, prompts, result);
    EXPECT_TRUE(result.solved);
    ASSERT_EQ(result.grid.rows.size(), 8u);
    EXPECT_EQ(result.grid.rows[1][1], "72.038");
    EXPECT_EQ(result.chart.title.lines, (std::vector<std::string>{"5th-order Stokes theory"}));
    EXPECT_EQ(result.chart.series[0].size(), 501u);
}

}  // namespace
}  // namespace nagiro
