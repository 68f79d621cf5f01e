#include "controllers/wind_wave_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "format/number_format.h"
#include "gui/recording_prompts.h"

namespace nagiro {
namespace {

WindWaveResult run(const WindWaveInputs& in) {
    std::vector<std::string> log;
    testing::RecordingPrompts prompts(&log);
    return runWindWave(in, CoefficientSet{}, prompts);
}

// The start-up defaults: h = 50 m, U = 20 m/s at 10 m, F = 100 km, infinite duration.
struct WorkedCase {
    WindWaveMethod method;
    bool deepWater;
    std::vector<std::string> lines;
};

class WindWaveWorked : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WindWaveWorked, ResultText) {
    WindWaveInputs in;
    in.method = GetParam().method;
    in.deepWater = GetParam().deepWater;
    const WindWaveResult result = run(in);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, WindWaveWorked,
    ::testing::Values(
        WorkedCase{WindWaveMethod::SMB,
                   false,
                   {"SMB法 (Shore Protection Manual 1973)", "【計算結果】", "有義波高 Hs = 3.47 m",
                    "有義波周期 Ts = 6.16 s", "最小吹送時間: 6.92 h", "有効吹送距離: 100.00 km",
                    "吹送距離で制限"}},
        WorkedCase{WindWaveMethod::WilsonIV,
                   false,
                   {"Wilson IV式 (井島の方法)", "【計算結果】", "有義波高 Hs = 3.17 m",
                    "有義波周期 Ts = 7.03 s", "最小吹送時間: 6.92 h", "有効吹送距離: 100.00 km",
                    "吹送距離で制限"}},
        WorkedCase{WindWaveMethod::SPM1984,
                   false,
                   {"Shore Protection Manual (1984)の方法", "【計算結果】", "U10 = 20.00 m/s",
                    "風応力係数 UA = 28.28 m/s", "有義波高 Hs = 4.14 m",
                    "スペクトルピーク周期 Tp = 7.68 s", "最小吹送時間: 6.50 h",
                    "有効吹送距離: 100.00 km", "吹送距離で制限"}},
        WorkedCase{WindWaveMethod::SMB,
                   true,
                   {"SMB法 (Shore Protection Manual 1973)", "【計算結果】", "有義波高 Hs = 3.69 m",
                    "有義波周期 Ts = 7.60 s", "最小吹送時間: 6.03 h", "有効吹送距離: 100.00 km",
                    "吹送距離で制限"}}));

TEST(WindWaveRun, TypedValuesOfTheSpm1984WorkedCase) {
    WindWaveInputs in;
    in.method = WindWaveMethod::SPM1984;
    const WindWaveResult r = run(in);
    ASSERT_EQ(r.values.size(), 6u);
    const char* keys[] = {"wind_speed_10m", "wind_stress_factor", "significant_wave_height",
                          "peak_period",    "minimum_duration",   "effective_fetch"};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(r.values[i].key, keys[i]);
    EXPECT_EQ(r.values[2].unit, "m");
    EXPECT_NEAR(r.values[2].value, 4.14, 0.005);
    EXPECT_EQ(r.values[2].text, "4.14");
    EXPECT_EQ(r.estimate.Hs, r.values[2].value);
}

TEST(WindWaveForm, DurationToggleAndShow) {
    WindWaveForm tab;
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

TEST(WindWaveForm, CheckBoxesAndMethodVisibility) {
    WindWaveForm tab;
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

TEST(WindWaveRun, MeasurementHeightLowersTheWind) {
    WindWaveInputs in;
    in.method = WindWaveMethod::SPM1984;
    in.windLevelGiven = true;
    in.windObsLevel = "20";
    EXPECT_EQ(run(in).lines[2], "U10 = 18.11 m/s");  // 20·2^(−1/7) = 18.1144
}

TEST(WindWaveRun, ReportsTheFactorsOfAnSpmRun) {
    WindWaveInputs in;
    in.method = WindWaveMethod::SPM1984;
    in.tempDiff = "-5";
    WindWaveResult r = run(in);
    EXPECT_NEAR(r.RT, StabilityFactor(-5), 1e-15);
    EXPECT_GT(r.RT, 1.0);
    EXPECT_NEAR(r.UA, WindStressFactor(20, r.RT), 1e-12);
    // A temperature text that is not a number counts as 0.
    in.tempDiff = "warm";
    r = run(in);
    EXPECT_EQ(r.RT, 1.0);
    EXPECT_EQ(r.lines[3], "風応力係数 UA = 28.28 m/s");
}

TEST(WindWaveRun, ConversionErrorWritesNoLine) {
    WindWaveInputs in;
    in.fetch = "100km";
    WindWaveResult r = run(in);
    EXPECT_EQ(r.failure, "'100km' は浮動小数点数ではありません");
    EXPECT_TRUE(r.lines.empty());
    // The hidden duration field is not read in the infinite mode, the depth field not
    // while "深海域" is checked.
    in.fetch = "100";
    in.duration = "x";
    in.depth = "y";
    in.deepWater = true;
    EXPECT_EQ(run(in).failure, "");
    in.isDuration = TDuration::drtFinite;
    EXPECT_EQ(run(in).failure, "'x' は浮動小数点数ではありません");
}

TEST(WindWaveRun, RefusedInputsWriteNoLine) {
    const struct {
        std::string WindWaveInputs::*field;
        const char* text;
        WindWaveMethod method;
        std::string_view message;
    } cases[] = {
        {&WindWaveInputs::fetch, "0", WindWaveMethod::SMB,
         "吹送距離(km)には正の値を入力して下さい。"},
        {&WindWaveInputs::windSpeed, "-20", WindWaveMethod::SMB, kWindSpeedNegativeMessage},
        {&WindWaveInputs::windSpeed, "-20", WindWaveMethod::WilsonIV, kWindSpeedNegativeMessage},
        {&WindWaveInputs::windSpeed, "-20", WindWaveMethod::SPM1984, kWindSpeedNegativeMessage},
    };
    for (const auto& c : cases) {
        WindWaveInputs in;
        in.*c.field = c.text;
        in.method = c.method;
        in.deepWater = true;
        const WindWaveResult r = run(in);
        EXPECT_EQ(r.failure, c.message) << c.text;
        EXPECT_TRUE(r.lines.empty()) << c.text;
    }
}

TEST(WindWaveRun, FieldsEveryFormulaDividesByAreRefusedByName) {
    struct Case {
        std::string WindWaveInputs::*field;
        const char* text;
        std::string_view message;
    } cases[] = {
        {&WindWaveInputs::windSpeed, "0", kWindSpeedZeroMessage},
        {&WindWaveInputs::depth, "0", kWindDepthNotPositiveMessage},
        {&WindWaveInputs::depth, "-5", kWindDepthNotPositiveMessage},
        {&WindWaveInputs::windObsLevel, "0", kWindLevelNotPositiveMessage},
        {&WindWaveInputs::duration, "0", kDurationNotPositiveMessage},
    };
    for (const Case& c : cases) {
        WindWaveInputs in;
        in.isDuration = TDuration::drtFinite;
        in.*c.field = c.text;
        const WindWaveResult r = run(in);
        EXPECT_EQ(r.failure, c.message) << c.text;
        EXPECT_TRUE(r.lines.empty()) << c.text;
    }
    EXPECT_EQ(kWindSpeedZeroMessage, "海上風速(m/s)には正の値を入力して下さい。");
}

TEST(WindWaveRun, AShortDurationLimitsEveryMethod) {
    // 3 h is below every method's minimum duration over 100 km: the height and the period are
    // those of the fetch the group reaches in 3 h, for every method, and the result says so.
    for (const WindWaveMethod method :
         {WindWaveMethod::SMB, WindWaveMethod::WilsonIV, WindWaveMethod::SPM1984}) {
        WindWaveInputs in;
        in.method = method;
        const WindWaveResult unlimited = run(in);
        in.isDuration = TDuration::drtFinite;
        in.duration = "3";
        const WindWaveResult limited = run(in);
        ASSERT_EQ(limited.failure, "");
        EXPECT_EQ(limited.lines.back(), "吹送時間で制限");
        EXPECT_EQ(unlimited.lines.back(), "吹送距離で制限");
        EXPECT_LT(limited.estimate.Hs, unlimited.estimate.Hs * 0.95) << int(method);
        EXPECT_LT(limited.estimate.T, unlimited.estimate.T * 0.95) << int(method);
        // The minimum duration stays the fetch's.
        EXPECT_EQ(limited.estimate.tmin, unlimited.estimate.tmin);
        // The same waves as an unlimited duration over the effective fetch.
        const double Fe = limited.estimate.fetchReached;
        EXPECT_LT(Fe, 100e3);
        WindWaveInputs over = in;
        over.isDuration = TDuration::drtInfinite;
        over.fetch = formatShortest(Fe / 1000.0);
        const WindWaveResult same = run(over);
        EXPECT_NEAR(same.estimate.Hs, limited.estimate.Hs, 1e-9) << int(method);
        EXPECT_NEAR(same.estimate.T, limited.estimate.T, 1e-9) << int(method);
    }
}

TEST(WindWaveRun, ADurationLongerThanTheMinimumChangesNothing) {
    WindWaveInputs in;
    const WindWaveResult unlimited = run(in);
    in.isDuration = TDuration::drtFinite;
    in.duration = "7";  // above the 6.92 h the group needs
    const WindWaveResult r = run(in);
    EXPECT_EQ(r.lines, unlimited.lines);
}

}  // namespace
}  // namespace nagiro
