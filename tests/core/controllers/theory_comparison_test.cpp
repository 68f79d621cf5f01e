// The four theories side by side: verdicts and the recommended theory across the Le Méhauté
// diagram, the refusal of spurious waves, the table as shown and the two charts.
#include "controllers/theory_comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "controllers/steady_wave_controller.h"
#include "gui/recording_prompts.h"
#include "numerics/breaking_limit.h"
#include "numerics/wave_number.h"

namespace nagiro {
namespace {

SteadyWaveInputs wave(const char* d, const char* T, const char* H) {
    SteadyWaveInputs in;
    in.depth = d;
    in.period = T;
    in.height = H;
    return in;
}

bool mentions(const TheoryColumn& c, const std::string& part) {
    for (const std::string& r : c.reasons) {
        if (r.find(part) != std::string::npos)
            return true;
    }
    return false;
}

using V = Verdict;
constexpr auto In = V::Applicable, Out = V::OutOfRange, No = V::NotSolved;
constexpr int kNone = -1;

struct DiagramCase {
    const char* name;
    const char* d;
    const char* T;
    const char* H;
    Verdict linear, stokes, cnoidal, fourier;
    int recommended;  // WaveTheory, or kNone
};

// Waves over the diagram: deep, intermediate and shallow water, small and near breaking.
const DiagramCase kCases[] = {
    {"deep_small", "100", "8", "0.2", In, In, No, In, 3},
    {"deep_steep", "100", "8", "8", Out, In, No, In, 3},
    {"intermediate_defaults", "10", "8", "3", Out, In, Out, In, 3},
    {"intermediate_small", "10", "8", "0.1", In, In, No, In, 3},
    {"shallow_long", "2", "12", "0.5", Out, Out, In, In, 3},
    {"shallow_near_breaking", "2", "12", "1.5", Out, Out, Out, In, 3},
    {"above_breaking", "10", "8", "7", Out, Out, Out, No, kNone},
};

class DiagramTable : public ::testing::TestWithParam<DiagramCase> {};

TEST_P(DiagramTable, VerdictsAndRecommendationFollowTheRegions) {
    const DiagramCase& c = GetParam();
    const CoefficientSet coefficients;
    const TheoryComparisonResult r = runTheoryComparison(wave(c.d, c.T, c.H), coefficients);
    ASSERT_EQ(r.failure, "");
    const Verdict expected[] = {c.linear, c.stokes, c.cnoidal, c.fourier};
    for (int i = 0; i < 4; ++i) {
        const TheoryColumn& col = r.columns[static_cast<size_t>(i)];
        std::string why;
        for (const auto& reason : col.reasons)
            why += reason + " | ";
        EXPECT_EQ(col.verdict, expected[i]) << kWaveTheoryNames[i] << ": " << why;
        // A theory out of range or not solved always says why.
        if (col.verdict != V::Applicable) {
            EXPECT_FALSE(col.reasons.empty()) << kWaveTheoryNames[i];
        }
    }
    if (c.recommended == kNone) {
        EXPECT_FALSE(r.recommended.has_value());
    } else {
        ASSERT_TRUE(r.recommended.has_value());
        EXPECT_EQ(static_cast<int>(*r.recommended), c.recommended);
    }
    // Only a theory in its range is ever recommended.
    if (r.recommended) {
        EXPECT_EQ(r.columns[static_cast<size_t>(*r.recommended)].verdict, In);
    }
    // Stokes and cnoidal theory never both apply: the Ursell limit divides them.
    EXPECT_FALSE(r.columns[1].verdict == In && r.columns[2].verdict == In);
    // The Ursell verdict takes the theory's own wavelength.
    if (r.columns[1].solved) {
        EXPECT_EQ(mentions(r.columns[1], "クノイド波適用範囲"),
                  r.columns[1].ursell > coefficients.UrsellLimitCnoidal);
    }
}

INSTANTIATE_TEST_SUITE_P(Waves, DiagramTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TheoryComparison, UrsellLimitOfTheCoefficientSetMovesTheStokesCnoidalBorder) {
    // The defaults have Ur = 15.07 (Stokes theory's own 16.08): Stokes range at the limit 40,
    // cnoidal range at 10.
    CoefficientSet coefficients;
    coefficients.UrsellLimitCnoidal = 10;
    const TheoryComparisonResult r = runTheoryComparison(wave("10", "8", "3"), coefficients);
    EXPECT_EQ(r.columns[1].verdict, Out);
    EXPECT_TRUE(mentions(r.columns[1], "Ur = 16.1 > 10"));
    // Still m < 1/2: cnoidal theory stays out of range for that reason alone.
    EXPECT_EQ(r.columns[2].verdict, Out);
    EXPECT_TRUE(mentions(r.columns[2], "< 0.5"));
    EXPECT_FALSE(mentions(r.columns[2], "ストークス波適用範囲"));
}

TEST(TheoryComparison, CnoidalWithoutRootIsNotSolvedAndNeverShowsItsCelerity) {
    // Without a sign change the bisection ends at m ≈ 1 and the theory gives a celerity of
    // several hundred m/s.
    const TheoryComparisonResult r = runTheoryComparison(wave("10", "4", "0.5"), CoefficientSet{});
    const TheoryColumn& cnoidal = r.columns[2];
    EXPECT_EQ(cnoidal.verdict, No);
    EXPECT_FALSE(cnoidal.solved);
    EXPECT_TRUE(mentions(cnoidal, "m の解がありません"));
    EXPECT_EQ(r.grid.rows[2][3], "-");  // celerity row, cnoidal column
    EXPECT_EQ(r.recommended, WaveTheory::Fourier);
}

TEST(TheoryComparison, WithoutAFourierSolutionTheUrsellNumberChooses) {
    // Order 0 is out of range: Stokes theory at the defaults (Ur = 15.1), cnoidal theory for
    // the long wave in shallow water.
    SteadyWaveInputs in = wave("10", "8", "3");
    in.order = "0";
    TheoryComparisonResult r = runTheoryComparison(in, CoefficientSet{});
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.columns[3].verdict, No);
    EXPECT_TRUE(mentions(r.columns[3], "次数Nは1～200で指定して下さい。"));
    EXPECT_EQ(r.recommended, WaveTheory::Stokes);
    in = wave("2", "12", "0.5");
    in.order = "0";
    r = runTheoryComparison(in, CoefficientSet{});
    EXPECT_EQ(r.recommended, WaveTheory::Cnoidal);
}

TEST(TheoryComparison, SpreadIsBetweenTheApplicableTheoriesOnly) {
    const TheoryComparisonResult r = runTheoryComparison(wave("10", "8", "3"), CoefficientSet{});
    // Stokes and Fourier apply; the defaults differ by about 0.3 % (Fourier against Stokes).
    const auto& stokes = r.columns[1].outputs;
    const auto& fourier = r.columns[3].outputs;
    ASSERT_TRUE(r.spreadPercent.has_value());
    const double wavelengthSpread = 100.0 * std::fabs(stokes.L - fourier.L) / fourier.L;
    EXPECT_NEAR(std::stod(r.grid.rows[1][5]), wavelengthSpread, 0.006);
    EXPECT_LT(*r.spreadPercent, 2.0);
    EXPECT_GE(*r.spreadPercent, wavelengthSpread);
}

TEST(TheoryComparison, TableAsShown) {
    const TheoryComparisonResult r = runTheoryComparison(wave("10", "8", "3"), CoefficientSet{});
    ASSERT_EQ(r.grid.rows.size(), 11u);
    EXPECT_EQ(r.grid.rows[0],
              (std::vector<std::string>{"項目", "微小振幅波理論", "５次ストークス波理論",
                                        "５次クノイド波理論", "フーリエ近似法", "差 (%)"}));
    EXPECT_EQ(r.grid.rows[1][0], "波長 L (m)");
    EXPECT_EQ(r.grid.rows[1][1], "70.883");
    EXPECT_EQ(r.grid.rows[1][2], "73.206");
    EXPECT_EQ(r.grid.rows[7][0], "アーセル数 Ur");
    EXPECT_EQ(r.grid.rows[7][1], "15.1");
    EXPECT_EQ(r.grid.rows[9], (std::vector<std::string>{"判定", "適用範囲外", "適用範囲内",
                                                        "適用範囲外", "適用範囲内", ""}));
    EXPECT_EQ(r.grid.rows[10][0], "理由");
    EXPECT_NE(r.grid.rows[10][3].find("m = 0.46"), std::string::npos) << r.grid.rows[10][3];
    const std::vector<std::string> lines = {"Ur = 15.1(<40：ストークス波適用範囲)",
                                            "砕波限界波高 = 6.562 m",
                                            "推奨する理論: フーリエ近似法"};
    ASSERT_GE(r.lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(r.lines.begin(), r.lines.begin() + 3), lines);
    EXPECT_EQ(r.lines[3].rfind("適用範囲内の理論間の差: ", 0), 0u);
}

TEST(TheoryComparison, FourProfilesOverOnePeriod) {
    const TheoryComparisonResult r = runTheoryComparison(wave("10", "8", "3"), CoefficientSet{});
    ASSERT_GE(r.profiles.series.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const ChartSeries& s = r.profiles.series[i];
        EXPECT_TRUE(s.active) << i;
        EXPECT_EQ(s.title, kWaveTheoryCaptions[i]);
        ASSERT_EQ(s.size(), 501u) << i;
        EXPECT_DOUBLE_EQ(s.x.back(), 8.0);
        // θ0 = 0.5: the period starts in a trough and passes the crest at T/2.
        EXPECT_NEAR(s.y[250], r.columns[i].outputs.eta_max, 1e-3) << i;
        EXPECT_NEAR(s.y[0], r.columns[i].outputs.eta_min, 1e-3) << i;
    }
    EXPECT_TRUE(r.profiles.legend.visible);
    EXPECT_EQ(r.profiles.bottom.title, "t (s)");
}

TEST(TheoryComparison, DiagramHasTheRegionsAndThePoint) {
    const CoefficientSet coefficients;
    const TheoryComparisonResult r = runTheoryComparison(wave("10", "8", "3"), coefficients);
    const ChartModel& d = r.diagram;
    EXPECT_TRUE(d.bottom.logarithmic);
    EXPECT_TRUE(d.left.logarithmic);
    EXPECT_EQ(d.bottom.title, "d/gT² (–)");
    EXPECT_EQ(d.left.title, "H/gT² (–)");
    ASSERT_GE(d.series.size(), 6u);
    const double gT2 = coefficients.Gravity * 64.0;
    EXPECT_DOUBLE_EQ(d.series[5].x.at(0), 10.0 / gT2);
    EXPECT_DOUBLE_EQ(d.series[5].y.at(0), 3.0 / gT2);
    // Every curve point is on the breaking curve's side it belongs to, and the breaking curve
    // is the status bar's limit: H/gT² = d/gT²·WaveBreakingLimit(L/d).
    const ChartSeries& breaking = d.series[0];
    for (size_t i = 0; i < breaking.size(); i += 30) {
        const double x = breaking.x[i];
        const double L = 2.0 * std::numbers::pi / WaveNumber(1.0, x, 1.0);
        EXPECT_NEAR(breaking.y[i], x * WaveBreakingLimit(L / x), 1e-12 * breaking.y[i]);
    }
    // The Ursell curve is Ur = limit: at its points H·L²/d³ is the limit.
    const ChartSeries& ursell = d.series[1];
    ASSERT_GT(ursell.size(), 10u);
    const double x = ursell.x[5];
    const double L = 2.0 * std::numbers::pi / WaveNumber(1.0, x, 1.0);
    EXPECT_NEAR(ursell.y[5] * L * L / (x * x * x), coefficients.UrsellLimitCnoidal, 1e-9);
    // The point of the defaults lies right of the Ursell curve and left of the breaking curve.
    EXPECT_LT(r.point.height, r.point.depth * WaveBreakingLimit(70.883 / 10.0));
    EXPECT_LE(d.left.minimum, r.point.height);
    EXPECT_GE(d.bottom.maximum, r.point.depth);
}

TEST(TheoryComparison, BadInputsStopWithTheirMessage) {
    SteadyWaveInputs in = wave("abc", "8", "3");
    TheoryComparisonResult r = runTheoryComparison(in, CoefficientSet{});
    EXPECT_EQ(r.failure, "'abc' は浮動小数点数ではありません");
    EXPECT_EQ(r.failure.input, "depth");
    r = runTheoryComparison(wave("10", "0", "3"), CoefficientSet{});
    EXPECT_EQ(r.failure.input, "period");
    EXPECT_TRUE(r.grid.rows.empty());
}

TEST(SingleTheoryWarnings, UnphysicalWavesAreFlaggedWithTheirNumbersKept) {
    std::vector<std::string> log;
    testing::RecordingPrompts prompts(&log);  // answers No: the run goes on
    // Without a root of the celerity equation the cnoidal run is refused (it gave C > 100 m/s
    // with a warning): tests/core/controllers/cnoidal_refusal_test.cpp.
    SteadyWaveInputs in = wave("10", "4", "0.5");
    in.theory = WaveTheory::Cnoidal;
    const SteadyWaveResult r = runSteadyWave(in, CoefficientSet{}, prompts);
    EXPECT_FALSE(r.solved);
    EXPECT_TRUE(r.failed());

    // m < 1/2 at the defaults: the crest comes out lower than the trough is deep.
    in = wave("10", "8", "3");
    in.theory = WaveTheory::Cnoidal;
    const SteadyWaveResult low = runSteadyWave(in, CoefficientSet{}, prompts);
    ASSERT_TRUE(low.solved);
    bool crest = false;
    for (const auto& w : low.warnings)
        crest = crest || w.find("波峰が波谷より低く") != std::string::npos;
    EXPECT_TRUE(crest) << low.outputs.eta_max << " " << low.outputs.eta_min;

    // A sound wave gets no warning.
    in.theory = WaveTheory::Stokes;
    EXPECT_TRUE(runSteadyWave(in, CoefficientSet{}, prompts).warnings.empty());
}

}  // namespace
}  // namespace nagiro
