// The steady-wave run of each nonlinear theory: the rows as shown, the graphs, the questions
// and the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "common/chart_model.h"
#include "controllers/steady_wave_controller.h"
#include "core/controllers/steady_run_fixture.h"
#include "gui/recording_prompts.h"
#include "numerics/stokes_wave.h"

namespace nagiro {
namespace {

using testing::RecordingPrompts;
// Standard gravity in m/s², used to rebuild the Stokes field that the profile chart is checked
// against.
constexpr double kG = 9.80665;
constexpr double kPi = std::numbers::pi;

// Runs the Stokes theory with default coefficients. The prompts append any question they are asked
// to log, so an empty log means no question was asked.
SteadyWaveResult runStokes(SteadyWaveInputs inputs, std::vector<std::string>& log) {
    RecordingPrompts prompts(&log);
    inputs.theory = WaveTheory::Stokes;
    return runSteadyWave(inputs, CoefficientSet{}, prompts);
}

TEST(StokesRun, DefaultRowsAsShown) {
    std::vector<std::string> log;
    const SteadyWaveResult result = runStokes({}, log);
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
    // L/h is 73.206 over the 10 m default depth, and unlike the Fourier table the Stokes L/h row
    // carries no depth-class suffix.
    EXPECT_EQ(result.grid.rows, expected);
    EXPECT_TRUE(log.empty());
}
TEST(StokesRun, ZeroPointsPassWithoutAGraphButABadPhaseStops) {
    std::vector<std::string> log;
    SteadyWaveInputs inputs;
    inputs.outputNumPoint = "0";  // not drawn with, so not checked
    SteadyWaveResult result = runStokes(inputs, log);
    EXPECT_EQ(result.failure, "");
    EXPECT_TRUE(result.solved);
    // Once the surface graph is requested, the zero point count is checked, and the run stops with
    // only the header row.
    inputs.graph.surfaceLevel = true;
    result = runStokes(inputs, log);
    EXPECT_EQ(result.failure, "出力点数は1～1000000で指定して下さい。");
    EXPECT_EQ(result.grid.rows.size(), 1u);
    inputs.graph.surfaceLevel = false;
    inputs.outputNumPoint = "500";
    // An empty θ0 is refused even with no graph requested, so the phase text is parsed whatever is
    // drawn.
    inputs.theta0 = "";
    result = runStokes(inputs, log);
    EXPECT_EQ(result.failure, "'' は浮動小数点数ではありません");
}

TEST(StokesRun, GraphStartsInTheTroughAndProfileReachesTheCrest) {
    std::vector<std::string> log;
    SteadyWaveInputs inputs;
    inputs.graph = {true, true, false};
    inputs.outputNumPoint = "100";
    inputs.calDepth = "2";
    SteadyWaveResult result = runStokes(inputs, log);
    const SteadyWaveOutputs out = result.outputs;
    const ChartModel& chart = result.chart;
    // 100 points give 101 samples, both ends of the period included. Starting in the trough, index
    // 50 is half a period, where the surface is at its crest.
    ASSERT_EQ(chart.series[0].size(), 101u);
    EXPECT_NEAR(chart.series[0].y[0], out.eta_min, 1e-12);
    EXPECT_NEAR(chart.series[0].y[50], out.eta_max, 1e-12);
    EXPECT_NEAR(chart.series[1].y[50], out.Umax, 1e-12);
    ASSERT_EQ(chart.series[2].size(), 101u);

    inputs.graph = {false, false, true};
    result = runStokes(inputs, log);
    const ChartModel& profile = result.chart;
    ASSERT_EQ(profile.series[0].size(), 101u);
    // The profile's last point sits at the crest elevation, 10 m plus ηmax. Its x values are
    // velocities, so the first one equals the field's u at (0, 0).
    EXPECT_NEAR(profile.series[0].y[100], 10 + out.eta_max, 1e-12);
    EXPECT_NEAR(profile.series[0].x[0], StokesField(2 * kPi / out.L, 10, 3, kG).u(0, 0), 1e-12);
}

TEST(StokesRun, DispatchedWithTheCelerityDefinition) {
    std::vector<std::string> log;
    RecordingPrompts prompts(&log);
    SteadyWaveInputs inputs;
    inputs.theory = WaveTheory::Stokes;
    // Setting stokesApproximation to 1 changes the wavelength to 72.038, against 73.206 at the
    // default setting.
    inputs.stokesApproximation = 1;
    inputs.graph.surfaceLevel = true;
    const SteadyWaveResult result = runSteadyWave(inputs, CoefficientSet{}, prompts);
    EXPECT_TRUE(result.solved);
    ASSERT_EQ(result.grid.rows.size(), 8u);
    EXPECT_EQ(result.grid.rows[1][1], "72.038");
    EXPECT_EQ(result.chart.title.lines, (std::vector<std::string>{"5th-order Stokes theory"}));
    // No point count is set here, so the default of 500 yields 501 samples.
    EXPECT_EQ(result.chart.series[0].size(), 501u);
}

class FourierRunTest : public testing::SteadyRunFixture {
  protected:
    // Each Fourier test starts from the fixture's inputs with only the theory changed. run()
    // returns the failure text and fills result and log.
    void SetUp() override { inputs.theory = WaveTheory::Fourier; }
};

TEST_F(FourierRunTest, DefaultRowsAsShown) {
    EXPECT_EQ(run(), "");
    EXPECT_TRUE(result.solved);
    const std::vector<std::vector<std::string>> expected = {
        {"項目", "値"},
        {"波長 L (m)", "73.222"},
        {"L/h", "7.322 (intermediate depth)"},
        {"波速 C (m/s)", "9.153"},
        {"最高水面変位ηmax (m)", "1.848"},
        {"最低水面変位ηmin (m)", "-1.152"},
        {"最大水平軌道流速 Umax (m/s)", "1.218"},
        {"最小水平軌道流速 Umin (m/s)", "-0.993"},
    };
    EXPECT_EQ(result.grid.rows, expected);
    EXPECT_TRUE(log.empty());
    // Within 0.3 % of the Stokes fifth-order values for the same wave (0.5 % at the trough,
    // where the two differ most).
    const SteadyWaveOutputs& o = result.outputs;
    EXPECT_NEAR(o.L, 73.21, 0.003 * 73.21);
    EXPECT_NEAR(o.C, 9.151, 0.003 * 9.151);
    EXPECT_NEAR(o.eta_max, 1.844, 0.003 * 1.844);
    EXPECT_NEAR(o.eta_min, -1.156, 0.005 * 1.156);
    EXPECT_NEAR(o.Umax, 1.217, 0.003 * 1.217);
    EXPECT_NEAR(o.Umin, -0.997, 0.005 * 0.997);
    // The stated values themselves.
    EXPECT_NEAR(o.L, 73.22, 0.005);
    EXPECT_NEAR(o.eta_max, 1.848, 5e-4);
    EXPECT_NEAR(o.eta_min, -1.152, 5e-4);
    EXPECT_NEAR(o.Umax, 1.218, 5e-4);
    EXPECT_NEAR(o.Umin, -0.993, 5e-4);
}

TEST_F(FourierRunTest, BeyondTheBreakingLimitFailsWithTheLimitMessage) {
    inputs.height = "7.5";  // above 6.562 m (linear wavelength) and 6.79 m (its own)
    inputs.graph.surfaceLevel = true;
    // rfind at position 0 checks only that the message begins with the limit line; whatever
    // follows the newline is not pinned.
    EXPECT_EQ(run().rfind("波高 7.500 m は砕波限界波高を超えています。\n", 0), 0u)
        << result.failure;
    EXPECT_FALSE(result.solved);
    EXPECT_EQ(result.grid.rows.size(), 1u);
    // A failed run leaves the requested surface series empty as well as the grid at its header.
    EXPECT_EQ(result.chart.series[0].size(), 0u);
    EXPECT_TRUE(log.empty());  // told once, as the failure
}

// A long steep wave whose series has not converged at N = 20 is solved at a higher order, and
// the run says so once; the defaults keep their order without a word.
TEST_F(FourierRunTest, RaisedOrderIsReported) {
    EXPECT_EQ(run(), "");
    EXPECT_TRUE(result.warnings.empty());
    inputs.depth = "10";
    inputs.period = "40.39";
    inputs.height = "7.16";
    EXPECT_EQ(run(), "");
    ASSERT_EQ(result.warnings.size(), 1u);
    // Only the start of the warning is fixed; the raised order it names is left open.
    EXPECT_EQ(result.warnings[0].rfind("次数N=20ではフーリエ係数が十分に減衰しないため、次数N=", 0),
              0u)
        << result.warnings[0];
    EXPECT_EQ(result.grid.rows.size(), 8u);
    EXPECT_EQ(result.grid.rows[5][1], "-0.383");  // the trough η(π), H below the crest
    EXPECT_TRUE(log.empty());
}

TEST_F(FourierRunTest, GraphPhaseAdvancesFromTheTrough) {
    inputs.graph.surfaceLevel = true;
    inputs.graph.velocity = true;
    inputs.outputNumPoint = "100";
    EXPECT_EQ(run(), "");
    // The chart title names the order used, N=20 at the defaults.
    EXPECT_EQ(result.chart.title.lines,
              (std::vector<std::string>{"Fourier approximation method (N=20)"}));
    const ChartSeries& eta = result.chart.series[0];
    ASSERT_EQ(eta.size(), 101u);
    EXPECT_NEAR(eta.y[0], result.outputs.eta_min, 1e-12);
    EXPECT_NEAR(eta.y[50], result.outputs.eta_max, 1e-12);
    // x is time, so half of the 8 s period puts the crest at 4 s.
    EXPECT_NEAR(eta.x[50], 4.0, 1e-12);
    EXPECT_NEAR(result.chart.series[1].y[50], result.outputs.Umax, 1e-12);
    // The horizontal velocity is lowest in the trough at the first point and highest under the
    // crest at the midpoint.
    EXPECT_NEAR(result.chart.series[1].y[0], result.outputs.Umin, 1e-12);
}

TEST_F(FourierRunTest, ProfileUsesTheFourierOrder) {
    inputs.graph.ucProfile = true;
    EXPECT_EQ(run(), "");
    const ChartSeries& p = result.chart.series[0];
    // The Fourier profile has order + 1 = 21 points, whatever the output point count (500 by
    // default).
    ASSERT_EQ(p.size(), 21u);
    EXPECT_NEAR(p.y[20], 10 + result.outputs.eta_max, 1e-12);
    EXPECT_NEAR(p.x[0], result.outputs.Umax, 1e-12);
}

TEST_F(FourierRunTest, ZeroOutputPointsStopsBeforeTheRows) {
    inputs.graph.velocity = true;
    inputs.outputNumPoint = "0";
    // The point count is checked before the table is built, so only the header row remains.
    EXPECT_EQ(run(), "出力点数は1～1000000で指定して下さい。");
    EXPECT_EQ(result.grid.rows.size(), 1u);
    inputs.graph.velocity = false;
    EXPECT_EQ(run(), "");
    EXPECT_EQ(result.grid.rows.size(), 8u);
}

TEST_F(FourierRunTest, BadPhaseTextStopsBeforeTheTheoryAlsoWithoutAGraph) {
    inputs.theta0 = "x";
    EXPECT_EQ(run(), "'x' は浮動小数点数ではありません");
    EXPECT_FALSE(result.solved);
}

TEST_F(FourierRunTest, HugeOrderIsRefusedInsteadOfExhaustingMemory) {
    // 65535 is far beyond the accepted range of 1 to 200, so the range check refuses it before any
    // table row is built.
    inputs.order = "65535";
    const std::string message = run();
    EXPECT_EQ(message, "次数Nは1～200で指定して下さい。");
    EXPECT_EQ(result.grid.rows.size(), 1u);
}

// The exact question the cnoidal run asks when m falls below 1/2.
const std::string kSmallM =
    "warning: m<1/2になりました。\nクノイド波理論は適用しない方がよいでしょう。\n終了しますか。";

class CnoidalRunTest : public testing::SteadyRunFixture {
  protected:
    void SetUp() override {
        inputs.theory = WaveTheory::Cnoidal;
        // A long wave in shallow water: 2 m depth, 12 s period and 0.5 m height.
        inputs.depth = "2";
        inputs.period = "12";
        inputs.height = "0.5";
    }
};

TEST_F(CnoidalRunTest, ShallowRowsAsShown) {
    EXPECT_EQ(run(), "");
    EXPECT_TRUE(log.empty());
    const std::vector<std::vector<std::string>> expected = {
        {"項目", "値"},
        {"波長 L (m)", "56.171"},
        {"L/h", "28.085"},  // L over the given depth
        {"波速 C (m/s)", "4.681"},
        {"最高水面変位ηmax (m)", "0.417"},
        {"最低水面変位ηmin (m)", "-0.083"},
        {"最大水平軌道流速 Umax (m/s)", "1.034"},
        {"最小水平軌道流速 Umin (m/s)", "-0.212"},
    };
    ASSERT_EQ(result.grid.rows.size(), expected.size());
    // The first four rows are pinned in full; for the surface and velocity rows only the labels
    // are checked, and their values are left open.
    for (size_t r = 0; r < 4; ++r)
        EXPECT_EQ(result.grid.rows[r], expected[r]);
    for (size_t r = 4; r < expected.size(); ++r)
        EXPECT_EQ(result.grid.rows[r][0], expected[r][0]);
}

TEST_F(CnoidalRunTest, DrawnSurfaceRunsFromTroughToCrest) {
    inputs.graph = {true, false, false};
    EXPECT_EQ(run(), "");
    const SteadyWaveOutputs& out = result.outputs;
    const ChartSeries& s = result.chart.series[0];
    ASSERT_EQ(s.size(), 501u);
    EXPECT_NEAR(s.y[250], out.eta_max, 1e-9);  // the crest at T/2 with θ0 = 0.5
    EXPECT_NEAR(*std::max_element(s.y.begin(), s.y.end()), out.eta_max, 1e-9);
    EXPECT_NEAR(s.y[0], out.eta_min, 1e-6);
    EXPECT_NEAR(*std::min_element(s.y.begin(), s.y.end()), out.eta_min, 1e-6);
}

TEST_F(CnoidalRunTest, ProfileReachesTheCrest) {
    inputs.graph = {false, false, true};
    inputs.outputNumPoint = "50";
    EXPECT_EQ(run(), "");
    const ChartSeries& p = result.chart.series[0];
    ASSERT_EQ(p.size(), 51u);
    // The top point is at 2 m plus ηmax. Unlike the Fourier profile, this one follows the output
    // point count, so 50 gives 51 points.
    EXPECT_NEAR(p.y[50], 2 + result.outputs.eta_max, 1e-12);
    EXPECT_NEAR(p.x[0], result.outputs.Umax, 1e-12);
}

TEST_F(CnoidalRunTest, SmallParameterQuestion) {
    // A steep wave in deeper water, with the Ursell limit lowered so that only the question
    // on m is asked.
    inputs.depth = "10";
    inputs.period = "8";
    inputs.height = "3";
    coefficients.UrsellLimitCnoidal = 10;
    // Answering no means the user declines to stop, so the run goes on with all eight rows. With
    // yes below, the run ends as a stop by the user rather than as a failure.
    prompts.answerYes = false;
    EXPECT_EQ(run(), "");
    EXPECT_EQ(log, std::vector<std::string>{kSmallM});
    EXPECT_TRUE(result.solved);
    EXPECT_EQ(result.grid.rows.size(), 8u);

    log.clear();
    prompts.answerYes = true;
    EXPECT_EQ(run(), "");
    EXPECT_EQ(log, std::vector<std::string>{kSmallM});
    EXPECT_TRUE(result.stoppedByUser);
    EXPECT_FALSE(result.solved);
    EXPECT_EQ(result.grid.rows.size(), 1u);
}

// The elliptic-function approximations hold over one wavelength around the crest only; a
// phase a whole number of periods away must draw the same wave.
TEST_F(CnoidalRunTest, InitialPhaseIsPeriodic) {
    inputs.graph = {true, true, false};
    inputs.outputNumPoint = "40";
    inputs.calDepth = "0.5";
    EXPECT_EQ(run(), "");
    const ChartModel reference = result.chart;
    // Phases one and two periods from 0.5 in either direction, and one ten periods away, must all
    // reproduce the reference to within 1e-6.
    for (const char* theta0 : {"1.5", "-0.5", "2.5", "10.5"}) {
        inputs.theta0 = theta0;
        EXPECT_EQ(run(), "");
        for (int s = 0; s < 3; ++s) {
            ASSERT_EQ(result.chart.series[s].size(), 41u);
            for (size_t i = 0; i < 41; ++i) {
                EXPECT_NEAR(result.chart.series[s].y[i], reference.series[s].y[i], 1e-6)
                    << theta0 << " series " << s << " point " << i;
            }
        }
    }
}

TEST_F(CnoidalRunTest, ZeroPointsStopsOnlyWhenDrawnAndBeforeTheRows) {
    inputs.graph = {false, true, false};
    inputs.outputNumPoint = "0";
    EXPECT_EQ(run(), "出力点数は1～1000000で指定して下さい。");
    EXPECT_EQ(result.grid.rows.size(), 1u);
    // With no graph requested, the zero point count is never checked, and all eight rows appear.
    inputs.graph = {};
    EXPECT_EQ(run(), "");
    EXPECT_EQ(result.grid.rows.size(), 8u);
}
}  // namespace
}  // namespace nagiro
