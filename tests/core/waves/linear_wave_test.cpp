#include "waves/linear_wave.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/calc_error.h"
#include "waves/wave_number.h"

namespace nagiro {
namespace {

const CoefficientSet kDefaults;

TEST(WaveNumber, DefaultCase) {
    EXPECT_NEAR(WaveNumber(8, 10, 9.80665), 0.088641, 5e-7);
}

TEST(WaveNumber, SatisfiesTheDispersionRelationAcrossDepths) {
    for (double h : {0.01, 0.5, 10.0, 200.0, 5000.0}) {
        for (double T : {0.5, 8.0, 300.0}) {
            const double k = WaveNumber(T, h, 9.80665);
            const double omega = 2 * M_PI / T;
            EXPECT_NEAR(9.80665 * k * std::tanh(k * h) / (omega * omega), 1.0, 1e-9)
                << "h=" << h << " T=" << T;
        }
    }
}

TEST(WaveNumber, RefusesNonPositiveArguments) {
    EXPECT_THROW(WaveNumber(0, 10, 9.8), CalcError);
    EXPECT_THROW(WaveNumber(8, -1, 9.8), CalcError);
}

TEST(LinearWave, WorkedValuesForTheDefaults) {
    const LinearWaveValues v = linearWaveValues(10, 8, 3, 0, kDefaults);
    EXPECT_NEAR(v.k, 0.088641, 5e-7);
    EXPECT_NEAR(v.L, 70.883, 5e-4);
    EXPECT_NEAR(v.C, 8.860, 5e-4);
    EXPECT_NEAR(v.Cg, 7.178, 5e-4);
    EXPECT_NEAR(v.Ks, 0.933, 5e-4);
    EXPECT_NEAR(v.E, 81165, 0.5);
    EXPECT_NEAR(v.Um, 1.170, 5e-4);
    EXPECT_EQ(v.Vm, 0.0);
    EXPECT_NEAR(v.Kp, 0.705, 5e-4);
    EXPECT_NEAR(v.Kp, 1.0 / std::cosh(v.k * 10), 1e-15);
}

TEST(LinearWave, AtTheSurface) {
    const LinearWaveValues v = linearWaveValues(10, 8, 3, 10, kDefaults);
    EXPECT_NEAR(v.Um, v.sigma * 1.5 / std::tanh(v.k * 10), 1e-12);
    EXPECT_NEAR(v.Kp, 1.0, 1e-15);
}

TEST(LinearWave, GridRowsAsShown) {
    ResultGrid grid;
    grid.reset({"項目", "値"});
    CalLinearWave(10, 8, 3, 0, kDefaults, grid);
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
    EXPECT_EQ(grid.rows[6][1].substr(0, 6), "81165.");
}

TEST(LinearWave, DepthClassBoundaries) {
    EXPECT_STREQ(depthClass(0.0399), " (shallow water)");
    EXPECT_STREQ(depthClass(0.04), " (intermediate depth)");
    EXPECT_STREQ(depthClass(0.5), " (intermediate depth)");
    EXPECT_STREQ(depthClass(0.5001), " (deepwater)");
}

TEST(LinearWave, VeryLargeKhOverflowsBeforeAnyRow) {
    ResultGrid grid;
    grid.reset({"項目", "値"});
    try {
        CalLinearWave(1000, 1, 1, 0, kDefaults, grid);  // kh ≈ 4000
        FAIL();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "浮動小数点数のオーバーフロー");
    }
    EXPECT_EQ(grid.rows.size(), 1u);
}

TEST(LinearWave, GraphSettings) {
    EXPECT_NEAR(readWaveGraphSettings("500", "0.5").step, 2 * M_PI / 500, 1e-15);
    try {
        readWaveGraphSettings("0", "0.5");
        FAIL();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "0 による浮動小数点数除算");
    }
    EXPECT_THROW(readWaveGraphSettings("1.5", "0.5"), CalcError);
}

}  // namespace
}  // namespace nagiro
