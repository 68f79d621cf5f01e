/*
 * Tests the steady-wave controller: the breaking limit, the status line (Ursell number and limit
 * height), the tab's visibility and Enter-key rules, and full runs through SteadyRunFixture. A run
 * first converts the typed text and refuses non-positive or out-of-range values with a message
 * naming the input. For cnoidal or Stokes it then asks the recorded prompts about validity; a yes
 * stops with only the header row, otherwise it solves and fills the grid, warnings and status. The
 * defaults are h = 10 m, T = 8 s and H = 3 m, matching steadyWaveStatus(10, 8, 3, ...) below and
 * the h + H = 13 m bound.
 */
#include "controllers/steady_wave_controller.h"
#include "core/controllers/steady_run_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/calc_error.h"
#include "gui/recording_prompts.h"
#include "numerics/breaking_limit.h"

namespace nagiro {
namespace {

using testing::RecordingPrompts;

// The exact log entries expected for the cnoidal Ursell question at the default limit 40, and for
// the cnoidal steepness question.
const std::string kUrsellQuestion40 =
    "warning: クノイド波理論の適用範囲外(Ur<40)です。\n計算を中止しますか。";
const std::string kSteepnessQuestion =
    "warning: クノイド波理論の適用範囲(H/d>0.55)外です。\n計算を中止しますか。";

using SteadyWaveRunTest = testing::SteadyRunFixture;

// A zero argument gives zero. For large arguments the limit approaches the quotient of the two
// constants, about 0.833; for tiny ones limit/argument approaches 0.141063.
TEST(WaveBreakingLimit, Limits) {
    EXPECT_EQ(WaveBreakingLimit(0), 0.0);
    EXPECT_NEAR(WaveBreakingLimit(1e9), 0.0077829 / 0.0093407, 1e-8);
    EXPECT_NEAR(0.0077829 / 0.0093407, 0.833, 5e-4);
    // Deep water: H/L tends to about 0.14, so Hmax/h ≈ 0.141063·L/h for short waves.
    EXPECT_NEAR(WaveBreakingLimit(1e-6) / 1e-6, 0.141063, 1e-6);
}

TEST(SteadyWaveStatusTest, DefaultsAsShown) {
    // Defaults give Ur ≈ 15.07, printed to one decimal with the Stokes-range note because it is
    // below 40, and a limit height of 6.562 m printed to three decimals.
    const std::optional<SteadyWaveStatus> s = refreshSteadyWaveStatus({}, CoefficientSet{});
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->Ur, 15.07, 0.005);
    EXPECT_EQ(s->ursell, "Ur = 15.1(<40：ストークス波適用範囲)");
    EXPECT_NEAR(s->limitHeight, 6.562, 5e-4);
    EXPECT_EQ(s->limit, "砕波限界波高 = 6.562 m");
}

TEST(SteadyWaveStatusTest, CnoidalRangeAboveTheLimitWithItsGeneralFormat) {
    // Lowering the cnoidal limit to 12.5 puts 15.1 above it, so the note switches to the cnoidal
    // range and the limit is printed as "12.5".
    CoefficientSet c;
    c.UrsellLimitCnoidal = 12.5;
    const std::optional<SteadyWaveStatus> s = refreshSteadyWaveStatus({}, c);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ursell, "Ur = 15.1(>12.5：クノイド波適用範囲)");
}

// A zero height or negative depth returns no status, leaving the shown one alone. Text that does
// not parse throws CalcError with the conversion message instead.
TEST(SteadyWaveStatusTest, NonPositiveLeavesTheStatusAndBadTextRaises) {
    SteadyWaveInputs in;
    in.height = "0";
    EXPECT_FALSE(refreshSteadyWaveStatus(in, CoefficientSet{}));
    in.height = "3";
    in.depth = "-1";
    EXPECT_FALSE(refreshSteadyWaveStatus(in, CoefficientSet{}));
    in.depth = "10";
    in.period = "-";
    try {
        refreshSteadyWaveStatus(in, CoefficientSet{});
        FAIL() << "no conversion error";
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "'-' は浮動小数点数ではありません");
    }
}

// Only text parsing to a number above zero refreshes the status.
TEST(SteadyWaveStatusTest, DepthTextRefreshesOnlyForAPositiveNumber) {
    EXPECT_TRUE(depthTextRefreshesStatus("10"));
    EXPECT_TRUE(depthTextRefreshesStatus("0.01"));
    EXPECT_FALSE(depthTextRefreshesStatus("0"));
    EXPECT_FALSE(depthTextRefreshesStatus("-"));
    EXPECT_FALSE(depthTextRefreshesStatus(""));
}

// The Stokes approximation choice shows for Stokes and Cnoidal, and the order field only for
// Fourier. Enter moves depth → period → height; height and z have no next field.
TEST(SteadyWaveTab, VisibilityAndEnterKey) {
    EXPECT_FALSE(showsStokesApproximation(WaveTheory::Linear));
    EXPECT_TRUE(showsStokesApproximation(WaveTheory::Stokes));
    EXPECT_TRUE(showsStokesApproximation(WaveTheory::Cnoidal));
    EXPECT_FALSE(showsStokesApproximation(WaveTheory::Fourier));
    EXPECT_TRUE(showsFourierOrder(WaveTheory::Fourier));
    EXPECT_FALSE(showsFourierOrder(WaveTheory::Cnoidal));
    EXPECT_EQ(steadyWaveEnterTarget(SteadyWaveField::Depth), SteadyWaveField::Period);
    EXPECT_EQ(steadyWaveEnterTarget(SteadyWaveField::Period), SteadyWaveField::Height);
    EXPECT_FALSE(steadyWaveEnterTarget(SteadyWaveField::Height));
    EXPECT_FALSE(steadyWaveEnterTarget(SteadyWaveField::CalDepth));
}

// A linear run with defaults asks nothing and fills a header plus nine rows. The status lines
// match the defaults computed above.
TEST_F(SteadyWaveRunTest, DefaultsGiveTheLinearTableAndTheStatus) {
    EXPECT_EQ(run(), "");
    EXPECT_TRUE(result.solved);
    ASSERT_EQ(result.grid.rows.size(), 10u);
    EXPECT_EQ(result.grid.rows[0], (std::vector<std::string>{"項目", "値"}));
    EXPECT_EQ(result.grid.rows[2][1], "7.088 (intermediate depth)");
    EXPECT_EQ(result.statusUrsell, "Ur = 15.1(<40：ストークス波適用範囲)");
    EXPECT_EQ(result.statusLimit, "砕波限界波高 = 6.562 m");
    EXPECT_TRUE(log.empty());
}

// The program used to stop here without a word; the run now names the input and its range.
TEST_F(SteadyWaveRunTest, NonPositiveInputsLeaveTheHeaderOnly) {
    // Member pointers let one loop zero each input in turn. Cnoidal is chosen so that the empty
    // log shows the positivity check comes before any question.
    const struct {
        std::string SteadyWaveInputs::*member;
        const char* option;
        const char* message;
    } cases[] = {
        {&SteadyWaveInputs::depth, "depth", "水深 h (m)は0より大きくして下さい。"},
        {&SteadyWaveInputs::period, "period", "波周期 T (s)は0より大きくして下さい。"},
        {&SteadyWaveInputs::height, "height", "波高 H (m)は0より大きくして下さい。"},
    };
    for (const auto& c : cases) {
        inputs = SteadyWaveInputs{};
        inputs.theory = WaveTheory::Cnoidal;
        inputs.*c.member = "0";
        EXPECT_EQ(run(), c.message) << c.option;
        EXPECT_EQ(result.failure.input, c.option);
        // The failed run leaves only the header row in the grid.
        EXPECT_EQ(result.grid.rows.size(), 1u) << c.option;
        EXPECT_FALSE(result.solved);
    }
    EXPECT_TRUE(log.empty());
}

// z lies in the water column: from the bed up to h + H, above which no crest rises.
TEST_F(SteadyWaveRunTest, HeightAboveTheBedOutsideTheWaterColumnIsRefused) {
    // z must lie between the bed and h + H; with the defaults that is 0 to 13. 13 itself is
    // accepted below, so both bounds are inclusive.
    const struct {
        const char* z;
        const char* message;
    } cases[] = {
        {"-0.1", "計算位置 z (m)は0以上にして下さい。"},
        {"13.01", "計算位置 z (m)は水深と波高の和 h + H = 13 m 以下にして下さい。"},
    };
    for (const auto& c : cases) {
        inputs = SteadyWaveInputs{};
        inputs.calDepth = c.z;
        EXPECT_EQ(run(), c.message) << c.z;
        EXPECT_EQ(result.failure.input, "z");
    }
    inputs.calDepth = "13";
    EXPECT_EQ(run(), "");
}

TEST_F(SteadyWaveRunTest, BadTextStopsBeforeTheGridIsCleared) {
    // Text that does not parse fails before the grid is touched. The fixture's result starts with
    // no rows, whereas a cleared grid would hold the header.
    inputs.calDepth = "z";
    EXPECT_EQ(run(), "'z' は浮動小数点数ではありません");
    EXPECT_TRUE(result.grid.rows.empty());  // the table shown stays as it was
}

TEST_F(SteadyWaveRunTest, UrsellEqualToTheLimitAsksAndYesStops) {
    // Setting the limit to exactly the run's Ur: the status still reports the Stokes range, yet
    // the cnoidal run asks, so the question fires when Ur ≤ limit. The limit is printed with its
    // digits, starting "15.07".
    coefficients.UrsellLimitCnoidal = steadyWaveStatus(10, 8, 3, coefficients).Ur;
    const SteadyWaveStatus s = steadyWaveStatus(10, 8, 3, coefficients);
    EXPECT_NE(s.ursell.find("ストークス波適用範囲"), std::string::npos);
    inputs.theory = WaveTheory::Cnoidal;
    prompts.answerYes = true;
    EXPECT_EQ(run(), "");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("warning: クノイド波理論の適用範囲外(Ur<15.07", 0), 0u) << log[0];
    EXPECT_TRUE(result.stoppedByUser);
    EXPECT_EQ(result.grid.rows.size(), 1u);
}

TEST_F(SteadyWaveRunTest, UrsellJustBelowTheLimitDoesNotAsk) {
    // A limit just a relative 1e-12 below Ur does not trigger the Ursell question.
    coefficients.UrsellLimitCnoidal = steadyWaveStatus(10, 8, 3, coefficients).Ur * (1 - 1e-12);
    inputs.theory = WaveTheory::Cnoidal;
    prompts.answerYes = true;
    run();
    for (const std::string& l : log)
        EXPECT_EQ(l.find("Ur<"), std::string::npos) << l;
}

// The default limit 40 is printed as "40" in the question.
TEST_F(SteadyWaveRunTest, DefaultLimitAsksWithItsShortestForm) {
    inputs.theory = WaveTheory::Cnoidal;
    prompts.answerYes = true;
    run();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], kUrsellQuestion40);
    EXPECT_TRUE(result.stoppedByUser);
}

TEST_F(SteadyWaveRunTest, SteepnessQuestionOnlyAboveFiftyFivePercent) {
    // With the limit at 5, Ur ≈ 15.1 lies above it. H/h = 0.55 exactly does not ask, and 5.51/10
    // does, so the steepness test is strict.
    coefficients.UrsellLimitCnoidal = 5;  // keeps the first question away
    inputs.theory = WaveTheory::Cnoidal;
    prompts.answerYes = true;
    inputs.height = "5.5";  // H/h = 0.55 exactly
    run();
    EXPECT_FALSE(asked(kSteepnessQuestion));

    log.clear();
    inputs.height = "5.51";
    run();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], kSteepnessQuestion);
    EXPECT_TRUE(result.stoppedByUser);
    EXPECT_EQ(result.grid.rows.size(), 1u);
}

// With H = 6 both questions fire, and answering no to the first goes on to the second and then
// past it.
TEST_F(SteadyWaveRunTest, NoGoesOnToTheSecondQuestion) {
    inputs.theory = WaveTheory::Cnoidal;
    inputs.height = "6";
    prompts.answerYes = false;
    run();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], kUrsellQuestion40);
    EXPECT_EQ(log[1], kSteepnessQuestion);
    EXPECT_FALSE(result.stoppedByUser);
}

// Fourier order must be 1 to 200. Each refused value, large ones included, first clears the grid
// to its header, which removes the "old" row added each time. "2.5" fails integer conversion
// instead.
TEST_F(SteadyWaveRunTest, FourierOrderOutOfRangeStopsAfterTheGridIsCleared) {
    inputs.theory = WaveTheory::Fourier;
    for (const char* order : {"70000", "65536", "201", "0", "-1"}) {
        result.grid.addRow({"old", "row"});
        inputs.order = order;
        EXPECT_EQ(run(), "次数Nは1～200で指定して下さい。") << order;
        EXPECT_EQ(result.grid.rows.size(), 1u) << order;
    }
    inputs.order = "2.5";
    EXPECT_EQ(run(), "'2.5' は整数ではありません");
}

// True when any line contains the given text.
bool anyContains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines) {
        if (l.find(part) != std::string::npos)
            return true;
    }
    return false;
}

// h = 5, T = 12, H = 2 puts Stokes above Ur 40, so the run asks; yes stops it. Answering no
// solves, and the trough depth exceeding the crest height is listed among the warnings.
TEST_F(SteadyWaveRunTest, StokesAboveTheUrsellLimitAsksAndWarnsUnderItsResult) {
    inputs.theory = WaveTheory::Stokes;
    inputs.depth = "5";
    inputs.period = "12";
    inputs.height = "2";
    prompts.answerYes = true;
    run();
    EXPECT_TRUE(result.stoppedByUser);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "warning: ストークス波理論の適用範囲外(Ur>40)です。\n計算を中止しますか。");
    prompts.answerYes = false;
    EXPECT_EQ(run(), "");
    ASSERT_TRUE(result.solved);
    // The trough comes out deeper than the crest is high: said under the numbers.
    EXPECT_LT(result.outputs.eta_max, -result.outputs.eta_min);
    EXPECT_TRUE(anyContains(result.warnings, "波峰が波谷より低くなっています"))
        << result.warnings.size();
}

// Each case solves without failure but warns that the trough lies below the bed.
TEST_F(SteadyWaveRunTest, SurfacesLeavingTheWaterColumnAreSaid) {
    struct Case {
        WaveTheory theory;
        const char *depth, *period, *height;
    } cases[] = {
        {WaveTheory::Stokes, "5", "1000", "2"},  // the whole surface below the bed
        {WaveTheory::Linear, "1", "8", "3"},     // a trough of H/2 below a 1 m bed
    };
    for (const Case& c : cases) {
        inputs = SteadyWaveInputs{};
        inputs.theory = c.theory;
        inputs.depth = c.depth;
        inputs.period = c.period;
        inputs.height = c.height;
        run();
        ASSERT_EQ(result.failure, "") << c.period;
        EXPECT_TRUE(anyContains(result.warnings, "波谷が海底より下にあります")) << c.period;
    }
}

// Stokes with the defaults (Ur ≈ 15.1 < 40) neither asks nor warns.
TEST_F(SteadyWaveRunTest, StokesInsideItsRangeNeitherAsksNorWarns) {
    inputs.theory = WaveTheory::Stokes;
    EXPECT_EQ(run(), "");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(result.warnings.empty());
}

TEST_F(SteadyWaveRunTest, FourierOrderIsNotReadForOtherTheories) {
    // The order is read only for the Fourier theory, so an out-of-range value passes here.
    inputs.order = "70000";
    EXPECT_EQ(run(), "");
    EXPECT_TRUE(result.solved);
}

}  // namespace
}  // namespace nagiro
