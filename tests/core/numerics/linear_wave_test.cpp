#include "numerics/linear_wave.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/calc_error.h"
#include "numerics/wave_number.h"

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

TEST(LinearWave, VeryLargeKhOverflows) {
    try {
        linearWaveValues(1000, 1, 1, 0, kDefaults);  // kh ≈ 4000
        FAIL();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "浮動小数点数のオーバーフロー");
    }
}

}  // namespace
}  // namespace nagiro
