/*
 * Checks the linear-wave table. addLinearWaveRows appends nine labelled rows under the header that
 * result.grid.reset set up, and fills result.values with the same quantities at full precision.
 * The file also pins the depthClass thresholds and how the graph settings turn a point count into
 * a phase step.
 */
#include "controllers/steady_wave_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "controllers/steady_wave_graph.h"

namespace nagiro {
namespace {

// A default-constructed CoefficientSet that every test here shares as its standard coefficients.
const CoefficientSet kDefaults;

TEST(LinearWaveRows, GridRowsAsShown) {
    CalculationResult result;
    result.grid.reset({"項目", "値"});
    // The header must be reset first, because the expected grid keeps it at row 0 above the nine
    // appended rows, which makes ten.
    addLinearWaveRows(linearWaveValues(10, 8, 3, 0, kDefaults), 10, result);
    const ResultGrid& grid = result.grid;
    ASSERT_EQ(grid.rows.size(), 10u);
    const std::vector<std::vector<std::string>> expected = {
        {"項目", "値"},
        {"波長 L (m)", "70.883"},
        {"L/h", "7.088 (intermediate depth)"},
        {"波速 C (m/s)", "8.860"},
        {"群速度 Cg (m/s)", "7.178"},
        {"浅水係数 Ks", "0.933"},
        {"エネルギーフラックス E (Jm/s/m^2)", grid.rows[6][1]},
        {"水平軌道流速 Um (m/s)", "1.170"},
        {"鉛直軌道流速 Vm (m/s)", "0.000"},
        {"圧力応答関数", "0.705"}};
    EXPECT_EQ(grid.rows, expected);
    // The expected grid copies the energy-flux cell from the grid itself, so only its leading
    // digits are pinned here.
    EXPECT_EQ(grid.rows[6][1].substr(0, 6), "81165.");
    // Each row is a typed value at full precision.
    ASSERT_EQ(result.values.size(), 9u);
    EXPECT_EQ(result.values[0].key, "wavelength");
    EXPECT_EQ(result.values[0].unit, "m");
    EXPECT_NEAR(result.values[0].value, 70.883, 5e-4);
    // The stored value is within 5e-4 of 70.883 but not equal to it: values keep full precision
    // while text holds the three-decimal display.
    EXPECT_NE(result.values[0].value, 70.883);
    EXPECT_EQ(result.values[0].text, "70.883");
}

TEST(LinearWaveRows, DepthClassBoundaries) {
    // Below 0.04 is shallow, 0.04 up to and including 0.5 is intermediate, and above 0.5 is
    // deepwater.
    EXPECT_STREQ(depthClass(0.0399), " (shallow water)");
    EXPECT_STREQ(depthClass(0.04), " (intermediate depth)");
    EXPECT_STREQ(depthClass(0.5), " (intermediate depth)");
    EXPECT_STREQ(depthClass(0.5001), " (deepwater)");
}

TEST(LinearWaveRows, GraphSettings) {
    // 500 points split one period into steps of 2π/500.
    EXPECT_NEAR(wavePhaseStep(readWaveGraphSettings("500", "0.5")), 2 * M_PI / 500, 1e-15);
    try {
        // With a point count of 0, either the read or the step must end in a CalcError that
        // carries the division message before FAIL is reached.
        wavePhaseStep(readWaveGraphSettings("0", "0.5"));
        FAIL();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "0 による浮動小数点数除算");
    }
    // A fractional point count such as 1.5 is refused as soon as it is read.
    EXPECT_THROW(readWaveGraphSettings("1.5", "0.5"), CalcError);
}

}  // namespace
}  // namespace nagiro
