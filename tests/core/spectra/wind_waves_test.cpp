#include "spectra/wind_waves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/calc_error.h"
#include "numerics/wave_number.h"

namespace nagiro {
namespace {

constexpr double kG = 9.80665;

std::string messageOf(const auto& run) {
    try {
        run();
    } catch (const CalcError& e) {
        return e.what();
    }
    return "";
}

TEST(WindWaves, WorkedValuesUnrounded) {
    const WindWaveEstimate smb = WindWaves_SMB(20, 100e3, -1, 50, kG);
    EXPECT_NEAR(smb.Hs, 3.466, 0.001);
    EXPECT_NEAR(smb.T, 6.162, 0.001);
    EXPECT_NEAR(smb.tmin / 3600, 6.923, 0.001);
    EXPECT_EQ(smb.fetchReached, 100e3);
    const WindWaveEstimate deep = WindWaves_SMB(20, 100e3, -1, kDeepWater, kG);
    EXPECT_NEAR(deep.Hs, 3.692, 0.001);
    EXPECT_NEAR(deep.T, 7.602, 0.001);
    EXPECT_NEAR(WindStressFactor(20, StabilityFactor(0)), 28.283, 0.001);
}

TEST(WindWaves, DeepWaterFormsOfSpm1984) {
    // Deep water has forms of its own, not the finite-depth ones with unit depth factors:
    // Hs = 0.0016·(UA²/g)·√XF and Tp = 0.2857·(UA/g)·XF^(1/3), by hand for UA = 28.283 m/s.
    const double UA = WindStressFactor(20, 1);
    const WindWaveEstimate e = WindWaves_SPM1984(UA, 100e3, -1, kDeepWater, kG);
    EXPECT_NEAR(e.Hs, 4.5697, 0.0001);
    EXPECT_NEAR(e.T, 8.8187, 0.0001);
}

TEST(WindWaves, MeasurementHeightPowerLaw) {
    EXPECT_EQ(WindSpeedAt10m(20, 10), 20.0);
    EXPECT_NEAR(WindSpeedAt10m(20, 20), 20 * std::pow(2.0, -1.0 / 7.0), 1e-12);
}

TEST(WindWaves, StabilityFactorSides) {
    EXPECT_EQ(StabilityFactor(0), 1.0);
    EXPECT_LT(StabilityFactor(3), 1.0);  // warmer air: stable
    EXPECT_GT(StabilityFactor(-3), 1.0);
    EXPECT_NEAR(StabilityFactor(3) - 1, -(StabilityFactor(-3) - 1), 1e-15);
    EXPECT_EQ(WindStressFactor(0, 1.2), 0.0);
}

TEST(WindWaves, GroupVelocityFiniteDepthUpToKhEqualPi) {
    const double T = 8;
    const double deep = kG * T / (4 * std::numbers::pi);
    // Depth at which k·h = π exactly: k = σ²/(g·tanh π), h = π/k.
    const double sigma = 2 * std::numbers::pi / T;
    const double k = sigma * sigma / (kG * std::tanh(std::numbers::pi));
    const double h = std::numbers::pi / k;
    const double kw = WaveNumber(T, h, kG);
    const double finiteForm =
        (2 * std::numbers::pi / (kw * T)) * (1 + 2 * kw * h / std::sinh(2 * kw * h)) / 2;
    EXPECT_NEAR(GroupVelocity(T, h, kG), finiteForm, 1e-12);
    EXPECT_NE(GroupVelocity(T, h, kG), deep);
    EXPECT_EQ(GroupVelocity(T, 1000, kG), deep);
    EXPECT_EQ(GroupVelocity(T, -1, kG), deep);
    EXPECT_EQ(GroupVelocity(T, -25, kG), deep);
}

TEST(WindWaves, GroupVelocityBoundaryAtKhExactlyPi) {
    // Walk up from the depth of k·h ≈ π to the first one where WaveNumber makes k·h equal
    // π to the last bit: there the finite-depth form still holds, one ulp deeper it does not.
    const double T = 8;
    const double sigma = 2 * std::numbers::pi / T;
    double h = std::numbers::pi / (sigma * sigma / (kG * std::tanh(std::numbers::pi)));
    int step = 0;
    while (WaveNumber(T, h, kG) * h != std::numbers::pi && step++ < 100000)
        h = std::nextafter(h, 1e9);
    ASSERT_EQ(WaveNumber(T, h, kG) * h, std::numbers::pi);
    const double k = WaveNumber(T, h, kG);
    const double kh = k * h;
    const double finiteForm =
        (2 * std::numbers::pi / (k * T)) * (1 + 2 * kh / std::sinh(2 * kh)) / 2;
    const double deep = kG * T / (4 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(GroupVelocity(T, h, kG), finiteForm);
    EXPECT_GT(std::fabs(finiteForm - deep), 1e-6);
    double beyond = std::nextafter(h, 1e9);
    while (WaveNumber(T, beyond, kG) * beyond <= std::numbers::pi)
        beyond = std::nextafter(beyond, 1e9);
    EXPECT_EQ(GroupVelocity(T, beyond, kG), deep);
}

TEST(WindWaves, AnyNegativeDepthIsDeepWater) {
    for (double h : {-1.0, -0.001, -4000.0}) {
        EXPECT_EQ(DepthFactorHeight(h, 20, kG), 1.0);
        EXPECT_EQ(DepthFactorPeriod(h, 20, kG), 1.0);
        EXPECT_EQ(DepthFactorHeight84(h, 20, kG), 1.0);
        EXPECT_EQ(DepthFactorPeriod84(h, 20, kG), 1.0);
        const WindWaveEstimate e = WindWaves_SMB(20, 100e3, -1, h, kG);
        EXPECT_NEAR(e.Hs, 3.692, 0.001);
    }
}

TEST(WindWaves, WilsonPeriodHasNoDepthFactor) {
    const WindWaveEstimate shallow = WindWaves_Wilson(20, 100e3, -1, 5, kG);
    const WindWaveEstimate deep = WindWaves_Wilson(20, 100e3, -1, kDeepWater, kG);
    EXPECT_EQ(shallow.T, deep.T);
    EXPECT_LT(shallow.Hs, deep.Hs);
}

TEST(WindWaves, ShortDurationLimitsTheFetch) {
    // 2 h is below the 6.9 h the group needs over 100 km: every method grows its waves over
    // the distance the group reaches in 2 h; the minimum duration stays the whole fetch's.
    const WindWaveEstimate full = WindWaves_SMB(20, 100e3, -1, 50, kG);
    const WindWaveEstimate smb = WindWaves_SMB(20, 100e3, 2 * 3600, 50, kG);
    EXPECT_TRUE(smb.durationLimited);
    EXPECT_FALSE(full.durationLimited);
    EXPECT_EQ(smb.tmin, full.tmin);
    const double Fe = smb.fetchReached;
    EXPECT_LT(Fe, 100e3);
    // The group's travel time over the effective fetch is the duration, to within one step.
    const TravelTime over = TravelTimeAlongFetch(WindWaveMethod::SMB, 20, Fe, -1, 50, kG);
    EXPECT_NEAR(over.tmin, 2 * 3600.0, 2.0);
    EXPECT_NEAR(smb.Hs, WindWaves_SMB(20, Fe, -1, 50, kG).Hs, 1e-12);
    EXPECT_LT(smb.Hs, 0.8 * full.Hs);
    const WindWaveEstimate wilson = WindWaves_Wilson(20, 100e3, 2 * 3600, 50, kG);
    EXPECT_NEAR(wilson.T, PeriodWilson(wilson.fetchReached, 20, kG), 1e-12);
    EXPECT_LT(wilson.T, 7.0);
    const WindWaveEstimate spm = WindWaves_SPM1984(28.28, 100e3, 2 * 3600, 50, kG);
    EXPECT_TRUE(spm.durationLimited);
    EXPECT_NEAR(spm.T, PeriodSPM(spm.fetchReached, 28.28, 50, kG), 1e-12);
}

TEST(WindWaves, DurationWithoutAFetchGrowsOverTheDistanceReached) {
    const WindWaveEstimate e = WindWaves_SMB(20, 0, 3600, -1, kG);
    EXPECT_TRUE(e.durationLimited);
    EXPECT_GT(e.fetchReached, 0.0);
    EXPECT_GT(e.Hs, 0.0);
}

TEST(WindWaves, LoopsThatWouldNotEndAreRefused) {
    struct Case {
        double F, t;
        std::string_view message;
    } cases[] = {
        {0, -1, kFetchNotPositiveMessage},       // infinite duration, no fetch
        {-100e3, -1, kFetchNotPositiveMessage},  // negative fetch
        {0, 0, kFetchNotPositiveMessage},        // finite mode with a zero duration
        {kMaxFetch * 1.0001, -1, kFetchTooLongMessage},
        {1e30, 3600, kFetchTooLongMessage},
        // only the duration stops it, and it would take the group beyond 10000 km
        {0, 1e7 * 3600, kDurationTooLongMessage},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            messageOf([&] { TravelTimeAlongFetch(WindWaveMethod::SMB, 20, c.F, c.t, -1, kG); }),
            c.message)
            << c.F << " " << c.t;
    }
    // A zero fetch with a finite duration ends at the duration.
    const TravelTime tt = TravelTimeAlongFetch(WindWaveMethod::SMB, 20, 0, 3600, -1, kG);
    EXPECT_GE(tt.tmin, 3600.0);
}

TEST(WindWaves, ZeroDepthOrWindDividesByZero) {
    EXPECT_EQ(messageOf([] { WindWaves_SMB(20, 100e3, -1, 0, kG); }), "0 による浮動小数点数除算");
    EXPECT_EQ(messageOf([] { WindWaves_Wilson(20, 100e3, -1, 0, kG); }),
              "0 による浮動小数点数除算");
    EXPECT_EQ(messageOf([] { WindWaves_SPM1984(0, 100e3, -1, 50, kG); }),
              "0 による浮動小数点数除算");
}

TEST(WindWaves, NegativeWindSpeedIsRefused) {
    // In deep water the SMB and Wilson periods would come out negative, and the loop would
    // stop on the negative time after one step.
    EXPECT_EQ(messageOf([] { WindWaves_SMB(-20, 100e3, -1, kDeepWater, kG); }),
              kWindSpeedNegativeMessage);
    EXPECT_EQ(messageOf([] { WindWaves_Wilson(-20, 100e3, -1, kDeepWater, kG); }),
              kWindSpeedNegativeMessage);
}

}  // namespace
}  // namespace nagiro
