/*
 * Tests the graph part of steady-wave runs. It covers which check boxes combine, how the chart's
 * series, axes, titles and item names are filled for the surface, velocity and velocity-profile
 * graphs, and what carries over between runs. The fixture passes the previous result's chart into
 * each run, so a test sees what one run leaves for the next. Series 0 holds the surface or the
 * profile; series 1 and 2 hold the u and v velocities. The point count is checked only when a
 * graph is drawn, and long graphs must match shorter ones bit for bit.
 */
#include "controllers/steady_wave_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "controllers/steady_wave_controller.h"
#include "gui/recording_prompts.h"

namespace nagiro {
namespace {

using testing::RecordingPrompts;

class SteadyWaveGraphTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;
    RecordingPrompts prompts{&log};
    CoefficientSet coefficients;
    SteadyWaveInputs inputs;
    SteadyWaveResult result;

    // Sets the three graph boxes (surface, velocity, profile) and runs.
    void run(bool surface, bool velocity, bool profile) {
        inputs.graph = {surface, velocity, profile};
        runInto();
    }
    // Passing the previous chart lets series that this run does not redraw stay as they were.
    void runInto() { result = runSteadyWave(inputs, coefficients, prompts, result.chart); }
    const ChartSeries& series(int i) const { return result.chart.series[i]; }
};

// Surface and velocity combine, but checking the profile clears both. Checking velocity again
// clears the profile, and unchecking the last box leaves none.
TEST(SteadyWaveGraphRules, CheckBoxesExcludeTheProfile) {
    SteadyWaveGraphFlags f;
    f = applySteadyWaveGraphCheck(f, SteadyWaveGraphBox::SurfaceLevel, true);
    f = applySteadyWaveGraphCheck(f, SteadyWaveGraphBox::Velocity, true);
    EXPECT_TRUE(f.surfaceLevel && f.velocity && !f.ucProfile);
    f = applySteadyWaveGraphCheck(f, SteadyWaveGraphBox::UcProfile, true);
    EXPECT_TRUE(!f.surfaceLevel && !f.velocity && f.ucProfile);
    f = applySteadyWaveGraphCheck(f, SteadyWaveGraphBox::Velocity, true);
    EXPECT_TRUE(!f.surfaceLevel && f.velocity && !f.ucProfile);
    f = applySteadyWaveGraphCheck(f, SteadyWaveGraphBox::Velocity, false);
    EXPECT_FALSE(f.any());
}

// With the default 500 intervals over T = 8 s there are 501 points. t = 0 is a trough at −H/2 =
// −1.5 and index 250 (t = 4) the crest at +1.5.
TEST_F(SteadyWaveGraphTest, SurfaceStartsInATroughWithNPlusOnePoints) {
    run(true, false, false);
    EXPECT_TRUE(result.graphShown);
    ASSERT_EQ(series(0).size(), 501u);
    EXPECT_TRUE(series(0).active);
    EXPECT_FALSE(series(1).active);
    EXPECT_NEAR(series(0).x[0], 0.0, 1e-15);
    EXPECT_NEAR(series(0).y[0], -1.5, 1e-12);
    EXPECT_NEAR(series(0).x[250], 4.0, 1e-12);
    EXPECT_NEAR(series(0).y[250], 1.5, 1e-12);  // the crest passes at T/2
    EXPECT_NEAR(series(0).x[500], 8.0, 1e-12);
    EXPECT_EQ(result.chart.title.lines, (std::vector<std::string>{"Airy wave theory"}));
    EXPECT_EQ(result.chart.bottom.title, "t (s)");
    EXPECT_EQ(result.chart.left.title, "η(m)");
    EXPECT_EQ(series(0).title, "η");
    EXPECT_EQ(result.chart.items[0], "t (s)");
    EXPECT_EQ(result.chart.items[1], "η(m)");
    EXPECT_FALSE(result.chart.legend.visible);
    // The axes are fitted to the data.
    EXPECT_FALSE(result.chart.bottom.automatic);
    EXPECT_NEAR(result.chart.bottom.maximum, 8.0, 1e-12);
}

// When the surface is also drawn, both velocity series go on the right axis. Their titles repeat z
// exactly as typed ("5.0"), and the item names add the unit.
TEST_F(SteadyWaveGraphTest, SurfaceAndVelocityShareTheChartOnTwoAxes) {
    inputs.calDepth = "5.0";
    run(true, true, false);
    EXPECT_EQ(series(1).axis, VertAxis::Right);
    EXPECT_EQ(series(2).axis, VertAxis::Right);
    EXPECT_EQ(series(0).axis, VertAxis::Left);
    EXPECT_EQ(result.chart.right.title, "u (m/s)");
    EXPECT_EQ(result.chart.left.title, "η(m)");
    EXPECT_EQ(series(1).title, "u[z=5.0m]");
    EXPECT_EQ(series(2).title, "v[z=5.0m]");
    EXPECT_EQ(result.chart.items[2], "u[z=5.0m] (m/s)");
    EXPECT_EQ(result.chart.items[3], "v[z=5.0m] (m/s)");
    EXPECT_TRUE(result.chart.legend.visible);
    ASSERT_EQ(series(1).size(), 501u);
    const LinearWaveValues v = linearWaveValues(10, 8, 3, 5, coefficients);
    // At t = 0, the trough, u is −Um. At index 125 (t = T/4) v is Vm·sin(π − π/2) = Vm.
    EXPECT_NEAR(series(1).y[0], -v.Um, 1e-12);
    EXPECT_NEAR(series(2).y[125], v.Vm * std::sin(M_PI - M_PI / 2), 1e-12);
}

// The second run drops the surface: series 0 is deactivated and emptied, and the velocity moves to
// the left axis, which takes its title.
TEST_F(SteadyWaveGraphTest, VelocityAloneGoesOnTheLeftAxis) {
    run(true, true, false);
    run(false, true, false);
    EXPECT_FALSE(series(0).active);
    EXPECT_EQ(series(0).size(), 0u);
    EXPECT_EQ(series(1).axis, VertAxis::Left);
    EXPECT_EQ(result.chart.left.title, "u (m/s)");
}

// The profile has 501 points from z = 0 at the bed up to h + H/2 = 11.5 at the crest. x is u at
// each height, equal to Um at the bed.
TEST_F(SteadyWaveGraphTest, ProfileRunsFromTheBedToTheCrest) {
    run(true, true, false);
    run(false, false, true);
    EXPECT_TRUE(series(0).active);
    EXPECT_FALSE(series(1).active);
    EXPECT_FALSE(series(2).active);
    ASSERT_EQ(series(0).size(), 501u);
    EXPECT_EQ(series(1).size(), 0u);
    EXPECT_NEAR(series(0).y[0], 0.0, 1e-15);
    EXPECT_NEAR(series(0).y[500], 11.5, 1e-12);
    const LinearWaveValues v = linearWaveValues(10, 8, 3, 0, coefficients);
    EXPECT_NEAR(series(0).x[0], v.Um, 1e-12);  // velocity along x
    EXPECT_EQ(result.chart.bottom.title, "u (m/s)");
    EXPECT_EQ(result.chart.left.title, "z (m)");
    EXPECT_EQ(result.chart.items[1], "z (m)");
}

// With no box checked the run shows no graph. The chart title and series 0 from the earlier run
// stay, but the velocity series are deactivated.
TEST_F(SteadyWaveGraphTest, NoBoxLeavesTheChartButDeactivatesTheVelocities) {
    run(true, true, false);
    result.chart.title.lines = {"other tab"};
    run(false, false, false);
    EXPECT_FALSE(result.graphShown);
    EXPECT_EQ(result.chart.title.lines, (std::vector<std::string>{"other tab"}));
    EXPECT_TRUE(series(0).active);
    EXPECT_EQ(series(0).size(), 501u);
    EXPECT_FALSE(series(1).active);
    EXPECT_FALSE(series(2).active);
}

// Height 0 fails before any graph work, so the surface from the first run stays.
TEST_F(SteadyWaveGraphTest, StoppedRunLeavesTheChart) {
    run(true, false, false);
    inputs.height = "0";
    run(false, true, false);
    EXPECT_TRUE(series(0).active);
    EXPECT_EQ(series(0).size(), 501u);
}

// A typed count near the top of int once ran out of memory (or never ended the loop i <= n).
TEST_F(SteadyWaveGraphTest, PointCountOutOfRangeStopsWithItsMessageForEveryTheory) {
    // For every theory, with either the surface or the profile graph, counts outside 1 to 1000000
    // fail with the count message. Series 0 is left with at most one point.
    for (const WaveTheory theory :
         {WaveTheory::Linear, WaveTheory::Stokes, WaveTheory::Cnoidal, WaveTheory::Fourier}) {
        for (const char* count : {"2147483647", "1000001", "0", "-5"}) {
            for (const SteadyWaveGraphFlags flags : {SteadyWaveGraphFlags{true, false, false},
                                                     SteadyWaveGraphFlags{false, false, true}}) {
                inputs = SteadyWaveInputs{};
                inputs.theory = theory;
                inputs.outputNumPoint = count;
                prompts.answerYes = false;  // go on past the cnoidal questions
                inputs.graph = flags;
                runInto();
                if (theory == WaveTheory::Fourier && flags.ucProfile)
                    continue;  // its profile has the Fourier order's points
                EXPECT_EQ(result.failure, "出力点数は1～1000000で指定して下さい。")
                    << int(theory) << " " << count;
                EXPECT_LE(series(0).size(), 1u);
            }
        }
        // Without a graph box the count is not used, and not checked.
        inputs.graph = {};
        // Without a graph box, the same bad counts neither fail the run nor stop it from solving.
        for (const char* count : {"2147483647", "0", "-5"}) {
            inputs.outputNumPoint = count;
            runInto();
            EXPECT_EQ(result.failure, "") << int(theory) << " " << count;
            EXPECT_TRUE(result.solved) << int(theory) << " " << count;
        }
    }
    // The largest allowed count gives 1000001 points.
    inputs.outputNumPoint = "1000000";
    inputs.theory = WaveTheory::Linear;
    inputs.graph = {true, false, false};
    runInto();
    EXPECT_EQ(series(0).size(), 1000001u);
}

// Long graphs are evaluated in chunks on several threads: the points of a 40 000-interval run
// equal, bit for bit, every fourth point of a 10 000-interval run, which is evaluated in one
// piece (its phase step is exactly four times as large).
TEST_F(SteadyWaveGraphTest, LongGraphsInChunksMatchTheSinglePieceRun) {
    // The first three series of the 10 000-interval run are copied before the 40 000-interval run
    // overwrites them. x and y are then compared with exact equality at every index 4j.
    for (const WaveTheory theory :
         {WaveTheory::Linear, WaveTheory::Stokes, WaveTheory::Cnoidal, WaveTheory::Fourier}) {
        inputs.theory = theory;
        inputs.outputNumPoint = "10000";
        run(true, true, false);
        ASSERT_EQ(result.failure, "") << int(theory);
        const std::vector<ChartSeries> coarse(result.chart.series.begin(),
                                              result.chart.series.begin() + 3);
        inputs.outputNumPoint = "40000";
        run(true, true, false);
        ASSERT_EQ(result.failure, "") << int(theory);
        for (int s = 0; s < 3; ++s) {
            ASSERT_EQ(series(s).size(), 40001u);
            for (std::size_t j = 0; j <= 10000; ++j) {
                ASSERT_EQ(series(s).x[4 * j], coarse[s].x[j])
                    << int(theory) << " " << s << " " << j;
                ASSERT_EQ(series(s).y[4 * j], coarse[s].y[j])
                    << int(theory) << " " << s << " " << j;
            }
        }
    }
}

// The Fourier title repeats the order text as typed, keeping the leading zero of "024".
// prepareSteadyWaveGraph returns true here because the surface box is checked.
TEST(SteadyWaveGraphTitles, ByTheory) {
    const std::pair<WaveTheory, std::string> cases[] = {
        {WaveTheory::Linear, "Airy wave theory"},
        {WaveTheory::Stokes, "5th-order Stokes theory"},
        {WaveTheory::Cnoidal, "5th-order Cnoidal theory"},
        {WaveTheory::Fourier, "Fourier approximation method (N=024)"},
    };
    for (const auto& [theory, title] : cases) {
        ChartModel chart = ChartModel::GraphWindowChart();
        EXPECT_TRUE(prepareSteadyWaveGraph({true, false, false}, theory, "0", "024", chart));
        EXPECT_EQ(chart.title.lines, (std::vector<std::string>{title}));
    }
}

}  // namespace
}  // namespace nagiro
