// The sediment tool's lines as the panel shows them, the verdict boundaries, the failures of
// both pages, the page rules and the "Sand Drift" section.
#include "controllers/sediment_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/recording_prompts.h"
#include "settings/coefficient_editor.h"

namespace nagiro {
namespace {

// One coefficient set, built from a default CoefficientEditor on first call and then shared by
// every test as a function-local static, so all expected lines below are worked with the same
// standard coefficients.
const CoefficientSet& standard() {
    static const CoefficientSet set = CoefficientEditor{}.coefficients();
    return set;
}

// Each case's name becomes the test name through the generator at the end of the instantiation, so
// it must be a unique identifier. The lines are compared whole, in order.
struct LinesCase {
    const char* name;
    SedimentInputs inputs;
    std::vector<std::string> lines;
};

// Fills the sand movement fields from text, as typed in the panel. Every other field keeps its
// default. The form test shows that excursion 0 enables depth, 1 switches to the rms labels, and 2
// enables a given semi-excursion instead of depth.
SedimentInputs movement(const char* H, const char* T, const char* h, int excursion = 0) {
    SedimentInputs in;
    in.height = H;
    in.period = T;
    in.depth = h;
    in.excursionMethod = excursion;
    return in;
}

// Page 0 is the critical-depth page. The method index picks the criterion: the cases below show 0
// for initial movement, 1 for surface movement and 2 for complete movement.
SedimentInputs critical(const char* H0, const char* T, int method) {
    SedimentInputs in;
    in.page = 0;
    in.height = H0;
    in.period = T;
    in.criticalMethod = method;
    return in;
}

class SedimentLines : public ::testing::TestWithParam<LinesCase> {};

// The recording prompts log every prompt raised, so an empty log means valid inputs run to the end
// without asking anything.
TEST_P(SedimentLines, AsShown) {
    std::vector<std::string> log;
    testing::RecordingPrompts prompts(&log);
    const SedimentResult r = runSediment(GetParam().inputs, standard(), prompts);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, SedimentLines,
    ::testing::Values(
        LinesCase{"Defaults",
                  SedimentInputs{},
                  {"計算結果", "軌道振幅 A = 49.65 cm, Um = 38.99 cm/s", "シールズ数θによる評価",
                   "  The grain roughness Shields parameter θ2.5 = 0.243",
                   "  平坦面では、θ=1.216 ⇒ 移動する", "  砂れんでは、θ=2.432 ⇒ 移動する",
                   "漂砂移動(砂村 1982)", "  φ= 195.6 ⇒ 輸送あり (> 17)", "  Ur = 5.0 ⇒ 沖へ輸送",
                   "砂れんの大きさ(Nielsen 1992)", "  Mobility number Ψ = 48.9, A = 49.6 cm ⇒ ",
                   "  波長λ = 44.9 cm", "  波高η = 6.0 cm"}},
        LinesCase{"SmallWaveOutsideTheRippleLengthRange",
                  movement("0.1", "8", "20"),
                  {"計算結果", "軌道振幅 A = 2.58 cm, Um = 2.03 cm/s", "シールズ数θによる評価",
                   "  The grain roughness Shields parameter θ2.5 = 0.002",
                   "  平坦面では、θ=0.009 ⇒ 移動しない", "  砂れんでは、θ=0.019 ⇒ 移動しない",
                   "漂砂移動(砂村 1982)", "  φ= 0.5 ⇒ 輸送なし", "砂れんの大きさ(Nielsen 1992)",
                   "  Mobility number Ψ = 0.1, A = 2.6 cm ⇒ ",
                   "  波長λ = 5.2 cm (公式の適用範囲外)", "  波高η = 0.7 cm"}},
        LinesCase{"SheetFlowRipplesWashedOut",
                  movement("2", "10", "8"),
                  {"計算結果", "軌道振幅 A = 157.12 cm, Um = 98.72 cm/s", "シールズ数θによる評価",
                   "  The grain roughness Shields parameter θ2.5 = 1.186",
                   "  平坦面では、θ=5.929 ⇒ 移動する", "  砂れんでは、θ=11.859 ⇒ 移動する",
                   "漂砂移動(砂村 1982)", "  φ= 1253.8 ⇒ 輸送あり (> 17)", "  Ur = 27.4 ⇒ 沖へ輸送",
                   "砂れんの大きさ(Nielsen 1992)", "  Mobility number Ψ = 313.4, A = 157.1 cm ⇒ ",
                   "  波長λ = 36.9 cm (公式の適用範囲外)", "  波高η = 0.0 cm"}},
        LinesCase{"GivenExcursionReadsNoDepth",
                  [] {
                      // The height and depth are left unparsable, so the case passes only if
                      // method 2 reads neither. The default semi-excursion gives A = 10.00 cm, and
                      // the ripple section is not written.
                      SedimentInputs in = movement("x", "8", "x", 2);
                      return in;
                  }(),
                  {"計算結果", "軌道振幅 A = 10.00 cm", "シールズ数θによる評価",
                   "  The grain roughness Shields parameter θ2.5 = 0.016",
                   "  平坦面では、θ=0.081 ⇒ 移動の可能性あり", "  砂れんでは、θ=0.162 ⇒ 移動する",
                   "漂砂移動(砂村 1982)", "  φ= 7.9 ⇒ 輸送なし"}},
        LinesCase{"GivenExcursionTransportWithoutAnUrsellNumber",
                  [] {
                      // A 40 cm excursion at 4 s lifts φ above 17, so transport is reported. No
                      // Ursell line follows, since no depth was read.
                      SedimentInputs in = movement("x", "4", "x", 2);
                      in.semiExcursion = "40";
                      return in;
                  }(),
                  {"計算結果", "軌道振幅 A = 40.00 cm", "シールズ数θによる評価",
                   "  The grain roughness Shields parameter θ2.5 = 0.670",
                   "  平坦面では、θ=3.348 ⇒ 移動する", "  砂れんでは、θ=6.696 ⇒ 移動する",
                   "漂砂移動(砂村 1982)", "  φ= 507.9 ⇒ 輸送あり (> 17)"}},
        LinesCase{"IrregularLinearHs",
                  [] {
                      // Excursion method 1 with velocity basis 1 changes the labels to Arms, Us,
                      // Ψs and As.
                      SedimentInputs in = movement("1", "8", "10", 1);
                      in.velocityBasis = 1;
                      return in;
                  }(),
                  {"計算結果", "軌道振幅 Arms = 49.65 cm, Us = 55.14 cm/s", "シールズ数θによる評価",
                   "  The grain roughness Shields parameter θ2.5 = 0.243",
                   "  平坦面では、θ=1.216 ⇒ 移動する", "  砂れんでは、θ=2.432 ⇒ 移動する",
                   "漂砂移動(砂村 1982)", "  φ= 391.2 ⇒ 輸送あり (> 17)", "  Ur = 7.1 ⇒ 沖へ輸送",
                   "砂れんの大きさ(Nielsen 1992)", "  Mobility number Ψs = 97.8, As = 70.2 cm ⇒ ",
                   "  波長λ = 8.0 cm", "  波高η = 0.3 cm"}},
        LinesCase{"CriticalDepthInitialMovement",
                  critical("1", "8", 0),
                  {"計算結果", "初期移動(石原・椹木1960)限界水深：16.393 m"}},
        LinesCase{"CriticalDepthDeepRoot",
                  critical("10", "20", 0),
                  {"計算結果", "初期移動(石原・椹木1960)限界水深：200.254 m"}},
        LinesCase{"CriticalDepthCompleteMovement",
                  critical("1", "8", 2),
                  {"計算結果", "完全移動(佐藤・田中1962)限界水深：4.505 m"}},
        LinesCase{"CriticalDepthWithoutAWave",
                  critical("0", "8", 1),
                  {"計算結果", "表層移動(佐藤・田中1962)はその沖波波高では発生しません。"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The Shields thresholds are inclusive at their lower ends: below 0.04, no movement; from 0.04 up
// to just under 0.1, possible movement; 0.1 and above, movement. Transport needs φ strictly above
// 17, so exactly 17 gives none.
TEST(SedimentVerdicts, Boundaries) {
    EXPECT_STREQ(shieldsVerdict(0.0399999), "移動しない");
    EXPECT_STREQ(shieldsVerdict(0.04), "移動の可能性あり");
    EXPECT_STREQ(shieldsVerdict(0.0999999), "移動の可能性あり");
    EXPECT_STREQ(shieldsVerdict(0.1), "移動する");
    EXPECT_STREQ(transportVerdict(17), "輸送なし");
    EXPECT_STREQ(transportVerdict(17.000001), "輸送あり (> 17)");
}

// The input field holds the key of the panel field the failure points at, such as "height" or
// "period".
struct FailureCase {
    SedimentInputs inputs;
    std::string failure, input;
};

class SedimentFailures : public ::testing::TestWithParam<FailureCase> {};

// The page runners are called directly here, without runSediment or prompts. Each failure must
// leave only the heading line and no values.
TEST_P(SedimentFailures, StopWithTheirMessageAfterTheHeading) {
    const SedimentResult r = GetParam().inputs.page == 0
                                 ? runCriticalDepth(GetParam().inputs, standard())
                                 : runSandMovement(GetParam().inputs, standard());
    EXPECT_EQ(r.failure, GetParam().failure);
    EXPECT_EQ(r.failure.input, GetParam().input);
    EXPECT_EQ(r.lines, std::vector<std::string>{"計算結果"});
    EXPECT_TRUE(r.values.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refused, SedimentFailures,
    ::testing::Values(
        FailureCase{critical("abc", "8", 0), "'abc' は浮動小数点数ではありません", "height"},
        FailureCase{critical("1", "0", 0), "波周期T(s)は0より大きくして下さい。", "period"},
        FailureCase{[] {
                        // On the critical-depth page the diameter is still checked, even though no
                        // depth is read there.
                        SedimentInputs in = critical("1", "8", 0);
                        in.diameter = "0";
                        return in;
                    }(),
                    "粒径d(mm)には正の値を入力して下さい。", "diameter"},
        FailureCase{movement("1", "8", "1O"), "'1O' は浮動小数点数ではありません", "depth"},
        FailureCase{[] {
                        // Default inputs with only a zero diameter, run through whichever page the
                        // default page selects.
                        SedimentInputs in;
                        in.diameter = "0";
                        return in;
                    }(),
                    "粒径d(mm)には正の値を入力して下さい。", "diameter"}));

TEST(SedimentForm, PagesAndChoices) {
    SedimentInputs in;
    in.page = 0;
    in.criticalMethod = 2;
    // The page 0 status text follows the critical method, and the wave-statistic check boxes stay
    // hidden.
    SedimentFormState s = sedimentFormState(in);
    EXPECT_STREQ(s.status, "完全移動限界（砂の集団的移動の限界）");
    EXPECT_FALSE(s.checkBoxesVisible);
    EXPECT_STREQ(s.heightLabel, "波高 H(m)：");

    in.page = 1;
    in.excursionMethod = 1;
    s = sedimentFormState(in);
    EXPECT_STREQ(s.status, "平坦な砂面上の砂粒の移動");
    EXPECT_TRUE(s.checkBoxesVisible);
    EXPECT_TRUE(s.velocityBasisVisible);
    EXPECT_STREQ(s.heightLabel, "rms波高 Hrms(m):");
    EXPECT_STREQ(s.periodLabel, "ｽﾍﾟｸﾄﾙﾋﾟｰｸ周期 Tp(s)：");
    // Both check boxes change the labels from Hrms/Tp to Hs/Ts. With velocity basis 1 the spectrum
    // button is hidden again.
    in.heightIsHs = in.periodIsTs = true;
    s = sedimentFormState(in);
    EXPECT_STREQ(s.heightLabel, "有義波高 Hs(m):");
    EXPECT_STREQ(s.periodLabel, "有義波周期 Ts(s)：");
    EXPECT_TRUE(s.spectrumButtonVisible);
    in.velocityBasis = 1;
    EXPECT_FALSE(sedimentFormState(in).spectrumButtonVisible);

    // A given excursion turns the depth field off and hides both the check boxes and the velocity
    // basis choice.
    in.excursionMethod = 2;
    s = sedimentFormState(in);
    EXPECT_TRUE(s.excursionEnabled);
    EXPECT_FALSE(s.depthEnabled);
    EXPECT_FALSE(s.checkBoxesVisible);
    EXPECT_FALSE(s.velocityBasisVisible);
    in.excursionMethod = 0;
    s = sedimentFormState(in);
    EXPECT_FALSE(s.excursionEnabled);
    EXPECT_TRUE(s.depthEnabled);
}

TEST(SandDriftSection, RoundTripAndMissingKeysKeepTheCurrentValues) {
    SedimentInputs in;
    in.height = "2.5";
    in.period = "11";
    in.diameter = "0.35";
    in.heightIsHs = true;
    in.criticalMethod = 2;
    in.sedimentDensity = "2.7";
    in.depth = "6";
    in.excursionMethod = 1;
    in.semiExcursion = "12";
    in.velocityBasis = 1;  // not kept
    IniFile ini;
    writeSedimentSettings(ini, in);
    // Keys are written in a fixed order, with booleans as 1 or 0. The velocity basis has no key,
    // so a read brings back 0.
    EXPECT_EQ(ini.text(),
              "[Sand Drift]\nWave Height=2.5\nWave Period=11\nSand Diameter=0.35\n"
              "Sediment Density=2.7\nDepth=6\nSemi-excursion=12\n"
              "Is significant wave height=1\nIs significant wave period=0\n"
              "Index of method for critical sediment movement=2\n"
              "Method for calculating excursion=1\n");
    SedimentInputs back;
    readSedimentSettings(ini, back);
    in.velocityBasis = 0;
    EXPECT_EQ(back.height, in.height);
    EXPECT_EQ(back.semiExcursion, in.semiExcursion);
    EXPECT_TRUE(back.heightIsHs);
    EXPECT_FALSE(back.periodIsTs);
    EXPECT_EQ(back.criticalMethod, 2);
    EXPECT_EQ(back.excursionMethod, 1);
    EXPECT_EQ(back.velocityBasis, 0);

    // Reading an empty file changes nothing: each missing key leaves the current value in place.
    IniFile empty;
    SedimentInputs current;
    current.depth = "3";
    current.criticalMethod = 0;
    readSedimentSettings(empty, current);
    EXPECT_EQ(current.depth, "3");
    EXPECT_EQ(current.criticalMethod, 0);
}

}  // namespace
}  // namespace nagiro
