#include "random/wind_waves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/calc_error.h"
#include "random/wind_wave_tab.h"
#include "waves/wave_number.h"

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

// The start-up defaults: h = 50 m, U = 20 m/s at 10 m, F = 100 km, infinite duration.
struct WorkedCase {
    WindWaveMethod method;
    bool deepWater;
    std::vector<std::string> lines;
};

class WindWaveWorked : public testing::TestWithParam<WorkedCase> {};

TEST_P(WindWaveWorked, ResultText) {
    WindWaveTab tab;
    tab.onShow();
    tab.setMethod(GetParam().method);
    tab.setDeepWater(GetParam().deepWater);
    WindWaveTextResult result;
    tab.calculate(CoefficientSet{}, result);
    EXPECT_EQ(result.lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, WindWaveWorked,
    testing::Values(
        WorkedCase{WindWaveMethod::SMB,
                   false,
                   {"SMB法 (Shore Protection Manual 1973)", "【計算結果】", "有義波高 Hs = 3.47 m",
                    "有義波周期 Ts = 6.16 s", "最小吹送時間: 6.92 h"}},
        WorkedCase{WindWaveMethod::WilsonIV,
                   false,
                   {"Wilson IV式 (井島の方法)", "【計算結果】", "有義波高 Hs = 3.17 m",
                    "有義波周期 Ts = 7.03 s", "最小吹送時間: 6.92 h"}},
        WorkedCase{WindWaveMethod::SPM1984,
                   false,
                   {"Shore Protection Manual (1984)の方法", "【計算結果】", "U10 = 20.00 m/s",
                    "風応力係数 UA = 28.28 m/s", "有義波高 Hs = 4.14 m",
                    "スペクトルピーク周期 Tp = 7.68 s", "最小吹送時間: 6.50 h"}},
        WorkedCase{WindWaveMethod::SMB,
                   true,
                   {"SMB法 (Shore Protection Manual 1973)", "【計算結果】", "有義波高 Hs = 3.69 m",
                    "有義波周期 Ts = 7.60 s", "最小吹送時間: 6.03 h"}}));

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

TEST(WindWaves, ShortDurationEndsTheLoopEarly) {
    // 2 h is below the 6.9 h the group needs: the loop stops at the duration, the height
    // still uses the whole fetch, the Wilson period the fetch reached.
    const WindWaveEstimate smb = WindWaves_SMB(20, 100e3, 2 * 3600, 50, kG);
    EXPECT_GE(smb.tmin, 2 * 3600.0);
    EXPECT_LT(smb.tmin, 2 * 3600.0 + 5.0);
    EXPECT_LT(smb.fetchReached, 100e3);
    EXPECT_NEAR(smb.Hs, 3.466, 0.001);
    const WindWaveEstimate wilson = WindWaves_Wilson(20, 100e3, 2 * 3600, 50, kG);
    EXPECT_NEAR(wilson.T, PeriodWilson(wilson.fetchReached, 20, kG), 1e-12);
    EXPECT_LT(wilson.T, 7.0);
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

// --- the tab ---

TEST(WindWaveTab, DurationToggleAndShow) {
    WindWaveTab tab;
    EXPECT_EQ(tab.durationMode(), TDuration::drtInfinite);
    EXPECT_STREQ(tab.durationCaption(), "無限");
    EXPECT_FALSE(tab.durationFieldVisible());
    tab.toggleDuration();
    EXPECT_EQ(tab.durationMode(), TDuration::drtFinite);
    EXPECT_STREQ(tab.durationCaption(), "有限");
    EXPECT_TRUE(tab.durationFieldVisible());
    tab.onShow();  // showing the tab again always starts infinite
    EXPECT_EQ(tab.durationMode(), TDuration::drtInfinite);
    tab.toggleDuration();
    tab.toggleDuration();
    EXPECT_EQ(tab.durationMode(), TDuration::drtInfinite);
}

TEST(WindWaveTab, CheckBoxesAndMethodVisibility) {
    WindWaveTab tab;
    EXPECT_TRUE(tab.depthFieldEnabled());
    tab.setDeepWater(true);
    EXPECT_FALSE(tab.depthFieldEnabled());
    EXPECT_FALSE(tab.windLevelFieldEnabled());
    tab.setWindLevelGiven(true);
    tab.inputs().windObsLevel = "20";
    EXPECT_TRUE(tab.windLevelFieldEnabled());
    tab.setWindLevelGiven(false);
    EXPECT_FALSE(tab.windLevelFieldEnabled());
    EXPECT_EQ(tab.inputs().windObsLevel, "10");
    EXPECT_FALSE(tab.tempDiffVisible());
    tab.setMethod(WindWaveMethod::SPM1984);
    EXPECT_TRUE(tab.tempDiffVisible());
}

TEST(WindWaveTab, MeasurementHeightLowersTheWind) {
    WindWaveTab tab;
    tab.setMethod(WindWaveMethod::SPM1984);
    tab.setWindLevelGiven(true);
    tab.inputs().windObsLevel = "20";
    WindWaveTextResult result;
    tab.calculate(CoefficientSet{}, result);
    EXPECT_EQ(result.lines[2], "U10 = 18.11 m/s");  // 20·2^(−1/7) = 18.1144
}

TEST(WindWaveTab, StoresTheFactorsOfTheLastSpmRun) {
    WindWaveTab tab;
    tab.setMethod(WindWaveMethod::SPM1984);
    tab.inputs().tempDiff = "-5";
    WindWaveTextResult result;
    tab.calculate(CoefficientSet{}, result);
    EXPECT_NEAR(tab.RT_wind(), StabilityFactor(-5), 1e-15);
    EXPECT_GT(tab.RT_wind(), 1.0);
    EXPECT_NEAR(tab.UA_windstress(), WindStressFactor(20, tab.RT_wind()), 1e-12);
    // Other methods leave them alone; a temperature text that is not a number counts as 0.
    tab.setMethod(WindWaveMethod::SMB);
    const double ua = tab.UA_windstress();
    tab.calculate(CoefficientSet{}, result);
    EXPECT_EQ(tab.UA_windstress(), ua);
    tab.setMethod(WindWaveMethod::SPM1984);
    tab.inputs().tempDiff = "warm";
    tab.calculate(CoefficientSet{}, result);
    EXPECT_EQ(tab.RT_wind(), 1.0);
    EXPECT_EQ(result.lines[3], "風応力係数 UA = 28.28 m/s");
}

TEST(WindWaveTab, ConversionErrorKeepsThePreviousText) {
    WindWaveTab tab;
    WindWaveTextResult result;
    tab.calculate(CoefficientSet{}, result);
    const auto before = result.lines;
    tab.inputs().fetch = "100km";
    EXPECT_EQ(messageOf([&] { tab.calculate(CoefficientSet{}, result); }),
              "'100km' は浮動小数点数ではありません");
    EXPECT_EQ(result.lines, before);
    // The hidden duration field is not read in the infinite mode, the depth field not
    // while "深海域" is checked.
    tab.inputs().fetch = "100";
    tab.inputs().duration = "x";
    tab.inputs().depth = "y";
    tab.setDeepWater(true);
    EXPECT_NO_THROW(tab.calculate(CoefficientSet{}, result));
    tab.toggleDuration();
    EXPECT_EQ(messageOf([&] { tab.calculate(CoefficientSet{}, result); }),
              "'x' は浮動小数点数ではありません");
}

TEST(WindWaveTab, ZeroFetchWithInfiniteDurationIsRefusedBeforeClearing) {
    WindWaveTab tab;
    WindWaveTextResult result;
    result.lines = {"previous"};
    tab.inputs().fetch = "0";
    EXPECT_EQ(messageOf([&] { tab.calculate(CoefficientSet{}, result); }),
              "吹送距離(km)には正の値を入力して下さい。");
    EXPECT_EQ(result.lines, std::vector<std::string>{"previous"});
}

TEST(WindWaveTab, NegativeWindSpeedIsRefusedBeforeClearing) {
    // In deep water the SMB and Wilson periods would come out negative, and the loop would
    // stop on the negative time after one step.
    for (auto method : {WindWaveMethod::SMB, WindWaveMethod::WilsonIV, WindWaveMethod::SPM1984}) {
        WindWaveTab tab;
        tab.setMethod(method);
        tab.setDeepWater(true);
        tab.inputs().windSpeed = "-20";
        WindWaveTextResult result;
        result.lines = {"previous"};
        EXPECT_EQ(messageOf([&] { tab.calculate(CoefficientSet{}, result); }),
                  kWindSpeedNegativeMessage);
        EXPECT_EQ(result.lines, std::vector<std::string>{"previous"});
    }
    EXPECT_EQ(messageOf([] { WindWaves_SMB(-20, 100e3, -1, kDeepWater, kG); }),
              kWindSpeedNegativeMessage);
    EXPECT_EQ(messageOf([] { WindWaves_Wilson(-20, 100e3, -1, kDeepWater, kG); }),
              kWindSpeedNegativeMessage);
    // A calm stops at the division by u², like the other zero divisors.
    WindWaveTab calm;
    calm.inputs().windSpeed = "0";
    WindWaveTextResult result;
    EXPECT_EQ(messageOf([&] { calm.calculate(CoefficientSet{}, result); }),
              "0 による浮動小数点数除算");
}

TEST(WindWaveTab, ZeroDepthStopsAfterTheHeading) {
    WindWaveTab tab;
    tab.inputs().depth = "0";
    WindWaveTextResult result;
    EXPECT_EQ(messageOf([&] { tab.calculate(CoefficientSet{}, result); }),
              "0 による浮動小数点数除算");
    EXPECT_EQ(result.lines,
              (std::vector<std::string>{"SMB法 (Shore Protection Manual 1973)", "【計算結果】"}));
}

TEST(WindWaveTab, FiniteDurationInHours) {
    WindWaveTab tab;
    tab.toggleDuration();
    tab.inputs().duration = "2";
    WindWaveTextResult result;
    tab.calculate(CoefficientSet{}, result);
    EXPECT_EQ(result.lines[2], "有義波高 Hs = 3.47 m");
    EXPECT_EQ(result.lines[4], "最小吹送時間: 2.00 h");
}

}  // namespace
}  // namespace nagiro
