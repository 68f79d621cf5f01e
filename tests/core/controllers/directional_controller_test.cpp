#include "controllers/directional_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gui/recording_prompts.h"
#include "settings/coefficient_editor.h"
#include "spectra/directional_spreading.h"

namespace nagiro {
namespace {

// The coefficient set as applied at start-up (JONSWAP, γ = 3.3, RTp = 1.05).
CoefficientSet startupSet(int form = 2) {
    CoefficientEditor editor;
    editor.selectSpectrum(form);
    editor.applyCoefficients();
    CoefficientSet c = editor.coefficients();
    c.RTp = 1.05;
    return c;
}

DirectionalResult run(const DirectionalInputs& in, const CoefficientSet& c = startupSet(),
                      const ChartModel& before = ChartModel::GraphWindowChart()) {
    std::vector<std::string> log;
    testing::RecordingPrompts prompts(&log);
    return runDirectional(in, c, prompts, before);
}

TEST(DirectionalRun, DefaultsFillFieldsAndChart) {
    ChartModel before = ChartModel::GraphWindowChart();
    before.series[1].active = true;
    before.legend.visible = true;
    const DirectionalResult r = run({}, startupSet(), before);
    const ChartModel& chart = r.chart;
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.fp, "0.119");
    EXPECT_EQ(r.rerg, "0.363");
    EXPECT_EQ(r.smax, "10");
    EXPECT_TRUE(r.graphShown);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"fp(Hz)：0.119", "smax：10",
                                                 "指定方向のエネルギー分布率：0.363"}));
    ASSERT_EQ(r.values.size(), 3u);
    EXPECT_EQ(r.values[2].key, "energy_share");
    EXPECT_NEAR(r.values[2].value, 0.363, 5e-4);
    EXPECT_EQ(chart.title.lines, (std::vector<std::string>{"fp = 0.119 Hz", "smax = 10.00"}));
    EXPECT_EQ(chart.bottom.title, "主波向からの偏角（°）");
    EXPECT_EQ(chart.left.title, "エネルギー密度");
    EXPECT_EQ(chart.items[0], "Azimuth(deg)");
    EXPECT_EQ(chart.items[1], "Spectral Density(/deg)");
    EXPECT_FALSE(chart.legend.visible);
    EXPECT_TRUE(chart.series[0].active);
    EXPECT_FALSE(chart.series[1].active);
    ASSERT_EQ(chart.series[0].size(), 1441u);
    EXPECT_EQ(chart.series[0].x.front(), -90.0);
    EXPECT_EQ(chart.series[0].x.back(), 90.0);
    EXPECT_NEAR(chart.series[0].y[720], 0.01258, 0.000005);
    EXPECT_FALSE(chart.bottom.automatic);  // fitted to the data
}

TEST(DirectionalForm, LeavingTheTabHidesTheGraph) {
    DirectionalForm form;
    form.setGraphVisible(true);
    form.onHide();
    EXPECT_FALSE(form.graphVisible());
}

TEST(DirectionalRun, ComputedSmaxIsWrittenWithTwoDecimals) {
    DirectionalInputs in;
    in.smaxMode = SmaxMode::Computed;
    const DirectionalResult r = run(in);
    EXPECT_EQ(r.smax, "22.63");
    EXPECT_EQ(r.chart.title.lines[1], "smax = 22.63");
}

TEST(DirectionalForm, SmaxSelectorEnablesOneField) {
    DirectionalForm tab;
    tab.onShow();
    EXPECT_TRUE(tab.smaxFieldEnabled());
    EXPECT_FALSE(tab.u10FieldEnabled());
    tab.setSmaxMode(SmaxMode::Computed);
    EXPECT_FALSE(tab.smaxFieldEnabled());
    EXPECT_TRUE(tab.u10FieldEnabled());
    // After the coefficient dialog: forms 2 and 3 enable U10, forms 0 and 1 disable it while
    // smax is given.
    tab.setSmaxMode(SmaxMode::Given);
    tab.onCoefficientsConfirmed(3);
    EXPECT_TRUE(tab.u10FieldEnabled());
    tab.onCoefficientsConfirmed(0);
    EXPECT_FALSE(tab.u10FieldEnabled());
    tab.setSmaxMode(SmaxMode::Computed);
    tab.onCoefficientsConfirmed(1);
    EXPECT_TRUE(tab.u10FieldEnabled());
}

TEST(DirectionalRun, MeaninglessInputsAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        std::string DirectionalInputs::*field;
        std::string text;
        std::string_view message;
    } cases[] = {
        {&DirectionalInputs::ts, "0", kTsOutOfRangeMessage},
        {&DirectionalInputs::ts, "-8", kTsOutOfRangeMessage},
        {&DirectionalInputs::ts, "0.0099", kTsOutOfRangeMessage},  // would run for hours
        {&DirectionalInputs::smax, "100001", kSmaxTooLargeMessage},
        {&DirectionalInputs::smax, "-10", kSmaxNegativeMessage},
        {&DirectionalInputs::thetaMin, "-180.5", kDirectionOutOfRangeMessage},
        {&DirectionalInputs::thetaMax, "200", kDirectionOutOfRangeMessage},
        {&DirectionalInputs::thetaMax, "-90", kDirectionOrderMessage},
        {&DirectionalInputs::thetaMin, "120", kDirectionOrderMessage},
        {&DirectionalInputs::thetaCalMax, "-20", kShareRangeOrderMessage},
        {&DirectionalInputs::thetaCalMin, "1,5", "'1,5' は浮動小数点数ではありません"},
        {&DirectionalInputs::smax, "", "'' は浮動小数点数ではありません"},
    };
    for (const Case& c : cases) {
        DirectionalInputs in;
        in.*c.field = c.text;
        ChartModel before = ChartModel::GraphWindowChart();
        before.title.lines = {"previous"};
        const DirectionalResult r = run(in, startupSet(), before);
        EXPECT_EQ(r.failure, c.message) << c.text;
        EXPECT_EQ(r.fp, "");
        EXPECT_TRUE(r.lines.empty());
        EXPECT_EQ(r.chart.title.lines, std::vector<std::string>{"previous"});
        EXPECT_FALSE(r.graphShown);
    }
}

TEST(DirectionalRun, PeakRatioOfTheCoefficientSetMustGiveAPositivePeriod) {
    // RTp = 0 made fp infinite (shown as such in Editfp), a negative RTp a negative fp with
    // a plausible-looking share, a tiny one a quadrature that runs for hours.
    for (double rtp : {0.0, -1.05, 1e-6}) {
        CoefficientSet c = startupSet();
        c.RTp = rtp;
        const DirectionalResult r = run({}, c);
        EXPECT_EQ(r.failure, kPeakRatioMessage) << rtp;
        EXPECT_EQ(r.fp, "");
        EXPECT_FALSE(r.graphShown);
    }
}

TEST(DirectionalRun, RangeUpToPlusMinus180IsAccepted) {
    DirectionalInputs in;
    in.thetaMin = "-180";
    in.thetaMax = "180";
    in.thetaCalMin = "-180";
    in.thetaCalMax = "180";
    const DirectionalResult r = run(in);
    EXPECT_EQ(r.rerg, "1.000");
    EXPECT_NEAR(r.chart.series[0].y.front(), 0.0, 1e-9);  // cos(±90°) is 6e-17, not 0
}

TEST(DirectionalRun, LightWindGivesAnSmaxBeyondTheLimit) {
    DirectionalInputs in;
    in.smaxMode = SmaxMode::Computed;
    in.u10 = "0.3";
    const DirectionalResult r = run(in);
    EXPECT_EQ(r.failure, kSmaxTooLargeMessage);
    EXPECT_EQ(r.smax, "145192.75");  // shown, so the user sees why
    EXPECT_FALSE(r.graphShown);
}

TEST(DirectionalRun, PeriodBeyondAnySeaWaveIsRefusedByItsRange) {
    // The spectrum of such a period overflows; the range stops it before any calculation.
    DirectionalInputs in;
    in.ts = "1e300";
    const DirectionalResult r = run(in);
    EXPECT_EQ(r.failure, "有義波周期(s)は1000以下にして下さい。");
    EXPECT_EQ(r.failure.input, "ts");
}

TEST(DirectionalRun, ZeroWindForComputedSmaxStopsAfterReading) {
    DirectionalInputs in;
    in.smaxMode = SmaxMode::Computed;
    in.u10 = "0";
    const DirectionalResult r = run(in);
    EXPECT_EQ(r.failure, "海上高さ10mの風速(m)は0より大きくして下さい。");
    EXPECT_EQ(r.failure.input, "u10");
    EXPECT_EQ(r.smax, "10");
    // A given smax does not read the wind.
    in.smaxMode = SmaxMode::Given;
    EXPECT_EQ(run(in).failure, "");
}

}  // namespace
}  // namespace nagiro
