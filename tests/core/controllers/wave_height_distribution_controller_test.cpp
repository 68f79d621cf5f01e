#include "controllers/wave_height_distribution_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "gui/recording_prompts.h"

namespace nagiro {
namespace {

using Inputs = WaveHeightDistributionInputs;

struct Outcome {
    std::vector<std::string> log;
    WaveHeightDistributionResult result;
};

Outcome run(const Inputs& in, bool answerYes = false, bool graph = true) {
    Outcome r;
    testing::RecordingPrompts prompts(&r.log);
    prompts.answerYes = answerYes;
    r.result = runWaveHeightDistribution(in, CoefficientSet{}, 8, prompts, graph);
    return r;
}

double areaOf(const ChartSeries& s) {
    double sum = 0;
    for (double y : s.y)
        sum += y;
    return sum * (s.x[1] - s.x[0]);
}

TEST(WaveHeightDistribution, RayleighDefaults) {
    const Outcome r = run(Inputs{});
    ASSERT_EQ(r.result.failure, "");
    EXPECT_EQ(r.result.lines, (std::vector<std::string>{
                                  "⚫計算条件", "Hrms = 1.000 m", "⚫Rayleigh分布に基づく波高分布",
                                  "H[10%] = 1.800 m", "Hc[10.0%] = 1.517 m"}));
    EXPECT_NEAR(r.result.Hc, std::sqrt(std::log(10.0)), 1e-9);
    const ChartModel& chart = r.result.chart;
    EXPECT_EQ(chart.title.lines, std::vector<std::string>{"Rayleigh Distribution"});
    EXPECT_EQ(chart.bottom.title, "H (m)");
    EXPECT_EQ(chart.left.title, "Density (1/m)");
    EXPECT_EQ(chart.items[1], "Density (1/m)");
    const ChartSeries& s = chart.series[0];
    ASSERT_EQ(s.size(), 10001u);
    EXPECT_NEAR(s.x.back(), 3.0, 1e-12);
    EXPECT_NEAR(areaOf(s), 1.0, 1e-12);
    // The peak lies at Hrms/√2.
    const size_t peak = std::max_element(s.y.begin(), s.y.end()) - s.y.begin();
    EXPECT_NEAR(s.x[peak], 1 / std::sqrt(2.0), 3e-4);
    EXPECT_FALSE(chart.series[1].active);
}

TEST(WaveHeightDistribution, CorrectedRayleighShowsTheEnteredHrms) {
    Inputs in;
    in.modifyRayleigh = true;
    const Outcome r = run(in);
    ASSERT_EQ(r.result.failure, "");
    EXPECT_EQ(r.result.lines[1], "Hrms = 1.000 m");
    EXPECT_EQ(r.result.lines[3], "補正比Hrms/(√8*ηrms) = 0.925");
    EXPECT_NEAR(r.result.Hc, 0.925 * std::sqrt(std::log(10.0)), 1e-9);
    EXPECT_EQ(r.result.chart.title.lines[0], "Modified Rayleigh Distribution");
}

TEST(WaveHeightDistribution, ProbabilityLabels) {
    Inputs in;
    in.probability = "0.004";
    const Outcome r = run(in);
    ASSERT_EQ(r.result.failure, "");
    EXPECT_EQ(r.result.lines.end()[-2].substr(0, 9), "H[0.4%] =");
    EXPECT_EQ(r.result.lines.back().substr(0, 10), "Hc[0.4%] =");
}

TEST(WaveHeightDistribution, RefusedInputs) {
    const struct {
        const char* what;
        void (*edit)(Inputs&);
        const char* message;
    } cases[] = {
        {"Pr = 1", [](Inputs& in) { in.probability = "1"; },
         "上側確率Prは0より大きく1より小さい値にして下さい。"},
        {"Pr = 0", [](Inputs& in) { in.probability = "0"; },
         "上側確率Prは0より大きく1より小さい値にして下さい。"},
        {"no Hrms from ηrms",
         [](Inputs& in) {
             in.reference = ReferenceHeight::EtaRms;
             in.standard = "0";
         },
         "Hrmsが計算できません。\nパラメータを設定し直して下さい。"},
        {"zero depth, Battjes-Groenendijk",
         [](Inputs& in) {
             in.distribution = HeightDistribution::BattjesGroenendijk;
             in.depth = "0";
         },
         "水深は0より大きくして下さい。"},
        {"Klopman above Hrms/h = 1",
         [](Inputs& in) {
             in.distribution = HeightDistribution::Weibull;
             in.shapeFormula = ShapeFormula::Klopman;
             in.depth = "1";
             in.standard = "1.001";
         },
         "Hrms/hが1を越えています。"},
        {"Goda on a flat bed",
         [](Inputs& in) {
             in.distribution = HeightDistribution::Goda;
             in.slope = "0";
         },
         "合田のモデルでは海底勾配は>0でなければなりません。"},
        {"Weibull shape 0",
         [](Inputs& in) {
             in.distribution = HeightDistribution::Weibull;
             in.shapeFormula = ShapeFormula::Constant;
             in.shape = "0";
         },
         "形状パラメータβは0より大きくして下さい。"},
        {"not a number", [](Inputs& in) { in.probability = "x"; },
         "'x' は浮動小数点数ではありません"},
    };
    for (const auto& c : cases) {
        Inputs in;
        c.edit(in);
        const Outcome r = run(in);
        EXPECT_EQ(r.result.failure, c.message) << c.what;
        EXPECT_FALSE(r.result.graphShown) << c.what;
        for (const std::string& line : r.result.lines)
            EXPECT_NE(line.substr(0, 2), "H[") << c.what;
    }
}

TEST(WaveHeightDistribution, WeibullShapeTwoEqualsRayleigh) {
    Inputs in;
    in.distribution = HeightDistribution::Weibull;
    in.shapeFormula = ShapeFormula::Constant;
    in.shape = "2";
    const Outcome r = run(in);
    ASSERT_EQ(r.result.failure, "");
    EXPECT_EQ(r.result.lines,
              (std::vector<std::string>{"⚫計算条件", "Hrms = 1.000 m", "α = 1.000", "m = 2.000",
                                        "⚫Weibull分布に基づく波高分布", "H[10%] = 1.800 m",
                                        "Hc[10.0%] = 1.517 m"}));
    EXPECT_EQ(r.result.chart.title.lines[0], "Weibull Distribution");
}

TEST(WaveHeightDistribution, KlopmanAtHrmsEqualToDepth) {
    Inputs in;
    in.distribution = HeightDistribution::Weibull;
    in.shapeFormula = ShapeFormula::Klopman;
    in.depth = "1";
    const Outcome r = run(in);
    ASSERT_EQ(r.result.failure, "");
    EXPECT_EQ(r.result.shapeText, "6.667");
    EXPECT_EQ(r.result.lines[1], "h = 1.000 m");
    EXPECT_EQ(r.result.lines[4], "m = 6.667");
}

TEST(WaveHeightDistribution, GodaAtTheDefaults) {
    Inputs in;
    in.distribution = HeightDistribution::Goda;
    const Outcome r = run(in);
    ASSERT_EQ(r.result.failure, "");
    const std::vector<std::string> head(r.result.lines.begin(), r.result.lines.begin() + 6);
    EXPECT_EQ(head,
              (std::vector<std::string>{"⚫計算条件", "Ts = 8.00 s", "Hs0 = 1.000 m", "h = 5.000 m",
                                        "tanβ = 0.020", "⚫合田の浅水変形モデルによる波高分布"}));
    EXPECT_EQ(r.result.lines[6].substr(0, 5), "η = ");
    EXPECT_EQ(r.result.lines.back().substr(0, 9), "H[10%] = ");
    EXPECT_EQ(r.result.Hc, 0.0);
    EXPECT_GT(r.result.H, r.result.Hs);
    EXPECT_EQ(r.result.chart.series[0].size(), 51u);
    EXPECT_NEAR(areaOf(r.result.chart.series[0]), 1.0, 1e-12);
    EXPECT_EQ(r.result.chart.title.lines[0], "Wave Height Distribution by Goda Model");
}

// The offshore Hrms0 = Hs0/1.4157 is refused above the offshore breaker height 0.12·L0 only;
// the breaker height at the site's depth refused sea states Goda's model transforms (Hs0 4 m,
// T 12 s at h 3 m, where the shoaling tool gives H1/3 = 2.107 m).
TEST(WaveHeightDistribution, GodaRefusesOnlyAnOffshoreHeightAboveTheOffshoreLimit) {
    const struct {
        const char *Hs0, *T, *depth, *slope;
        bool refused;
    } cases[] = {
        {"4", "12", "3", "0.005", false},   // 0.12·L0 = 26.97 m; at h 3 m 1.66 m refused it
        {"4.2", "4", "3", "0.005", false},  // Hrms0 2.967 m below 0.12·L0 = 2.997 m
        {"4.3", "4", "3", "0.005", true},   // 3.037 m above it
        {"18", "8", "2", "0.02", true},     // 12.71 m above 11.99 m
        {"10", "8", "2", "0.02", false},    // 7.06 m: refused at h 2 m before
    };
    for (const auto& c : cases) {
        Inputs in;
        in.distribution = HeightDistribution::Goda;
        in.standard = c.Hs0;
        in.t0 = c.T;
        in.depth = c.depth;
        in.slope = c.slope;
        const Outcome r = run(in);
        const double T = std::stod(c.T);
        char text[16];
        std::snprintf(text, sizeof text, "%.2f m", 0.12 * 9.80665 * T * T / (2 * std::numbers::pi));
        if (c.refused) {
            EXPECT_EQ(r.result.failure, std::string("rms波高が砕波限界波高(") + text +
                                            ")を超えることはあり得ません。")
                << c.Hs0;
            continue;
        }
        EXPECT_EQ(r.result.failure, "") << c.Hs0;
        EXPECT_GT(r.result.Hs, 0.0) << c.Hs0;
    }
}

TEST(WaveHeightDistribution, BattjesGroenendijkAboveTheTransitionIsRayleigh) {
    Inputs in;
    in.distribution = HeightDistribution::BattjesGroenendijk;
    in.standard = "0.5";  // Htr = 2.33 m, Htr/Hrms = 4.66
    const Outcome r = run(in);
    ASSERT_EQ(r.result.failure, "");
    EXPECT_EQ(r.result.lines[5], "Htr = 2.330 m");
    EXPECT_NEAR(r.result.Hc, 0.5 * std::sqrt(std::log(10.0)), 1e-9);
    EXPECT_EQ(r.result.chart.title.lines[0], "Battjes-Groenendijk Distribution");
}

TEST(WaveHeightDistribution, MendezRangeQuestion) {
    Inputs in;
    in.distribution = HeightDistribution::Mendez;
    in.slope = "0.001";  // Ir = 0.01
    const Outcome declined = run(in, false);
    EXPECT_TRUE(declined.result.stoppedByUser);
    EXPECT_TRUE(declined.result.lines.empty());
    ASSERT_EQ(declined.log.size(), 1u);
    EXPECT_EQ(declined.log[0],
              "warning: 形状パラメータκの算定式の適用範囲外です。\nHrms/h = 0.200, Ir = 0.010\n"
              "このまま計算を続けますか。");
    const Outcome accepted = run(in, true);
    ASSERT_EQ(accepted.result.failure, "");
    EXPECT_EQ(accepted.result.lines[7], "Ir = 0.010");
    EXPECT_EQ(accepted.result.lines[8], " 注意 Irが式の適用範囲(0.02<Ir<0.25)外です。");
    EXPECT_EQ(accepted.result.chart.series[0].y.back(), 0.0);
}

TEST(WaveHeightDistribution, MendezKappaAboveOneIsRefused) {
    Inputs in;
    in.distribution = HeightDistribution::Mendez;
    in.standard = "3";
    const double L0 = 9.80665 * 64 / (2 * std::numbers::pi);
    in.slope = std::to_string(0.03 * std::sqrt(3 / L0));
    const Outcome r = run(in);
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(r.result.failure,
              "形状パラメータκ = 1.143 が1以上になり、Mendez分布が定まりません。");
    EXPECT_EQ(r.result.lines.back(), "Ir = 0.030");
}

TEST(WaveHeightDistribution, EtaRmsReference) {
    Inputs in;
    in.reference = ReferenceHeight::EtaRms;
    in.standard = "0.25";
    EXPECT_EQ(DerivedHrmsText(in, 9.80665), "0.713");
    const Outcome r = run(in);
    ASSERT_EQ(r.result.failure, "");
    EXPECT_EQ(r.result.lines[1], "Hrms = 0.713 m");
    // Weibull with Forristall's formula uses its own relation.
    in.distribution = HeightDistribution::Weibull;
    EXPECT_EQ(DerivedHrmsText(in, 9.80665), "0.689");
    in.standard = "-1";
    EXPECT_EQ(DerivedHrmsText(in, 9.80665), "");
}

// Hrms derived from ηrms is shown to 0.001 m and used in full. Heights from
// tests/reference/derived_reference_height_reference.py; the rounded Hrms gave Hc 8 % high at
// ηrms 0.001 and H2% = 2.510 m in the Battjes-Groenendijk case.
TEST(WaveHeightDistribution, DerivedHrmsIsUsedUnrounded) {
    const struct {
        HeightDistribution distribution;
        const char *eta, *depth, *slope, *Pr;
        const char* hrmsLine;
        double Hc, H;
    } cases[] = {
        {HeightDistribution::Rayleigh, "0.3", "5", "0.02", "0.1", "Hrms = 0.865 m",
         1.3130600435995548, 1.5575051049344028},
        {HeightDistribution::Weibull, "0.001", "5", "0.02", "0.1", "Hrms = 0.003 m",
         0.0041304286304950416, 0.0048475684868184025},
        {HeightDistribution::Weibull, "0.3", "5", "0.02", "0.01", "Hrms = 0.827 m",
         1.7167652694345804, 1.8764606489934829},
        {HeightDistribution::BattjesGroenendijk, "0.5", "4", "0.01", "0.02", "Hrms = 1.548 m",
         2.5094022201549061, 2.6637012669867074},
    };
    for (const auto& c : cases) {
        WaveHeightDistributionForm f;
        f.selectDistribution(c.distribution);
        f.setReference(ReferenceHeight::EtaRms);
        Inputs& in = f.inputs();
        in.standard = c.eta;
        in.depth = c.depth;
        in.slope = c.slope;
        in.probability = c.Pr;
        const Outcome r = run(in);
        ASSERT_EQ(r.result.failure, "") << c.eta;
        EXPECT_NE(std::find(r.result.lines.begin(), r.result.lines.end(), c.hrmsLine),
                  r.result.lines.end())
            << c.eta;
        EXPECT_NEAR(r.result.Hc, c.Hc, 1e-8 * c.Hc) << c.eta;
        EXPECT_NEAR(r.result.H, c.H, 1e-8 * c.H) << c.eta;
    }
}

// Battjes-Groenendijk from Hs (Hm0) converts through its own relation, ηrms = Hm0/4, as
// nagiro-cli --reference hs asks. Heights from derived_reference_height_reference.py.
TEST(WaveHeightDistribution, BattjesGroenendijkFromHsUsesItsOwnRelation) {
    const struct {
        const char *Hm0, *depth, *slope, *Pr;
        double Hc, H;
    } cases[] = {
        // Was H2% = 2.333 m through Hrms = Hm0/1.4157.
        {"2", "4", "0.01", "0.02", 2.5094022201549061, 2.6637012669867074},
        {"1.5", "6", "0.02", "0.1", 1.6464458199170184, 1.9517704306325973},
    };
    for (const auto& c : cases) {
        WaveHeightDistributionForm f;
        f.selectDistribution(HeightDistribution::BattjesGroenendijk);
        f.setReference(ReferenceHeight::Hs);
        Inputs& in = f.inputs();
        in.standard = c.Hm0;
        in.depth = c.depth;
        in.slope = c.slope;
        in.probability = c.Pr;
        const Outcome r = run(in);
        ASSERT_EQ(r.result.failure, "") << c.Hm0;
        EXPECT_NEAR(r.result.Hc, c.Hc, 1e-8 * c.Hc) << c.Hm0;
        EXPECT_NEAR(r.result.H, c.H, 1e-8 * c.H) << c.Hm0;
    }
}

TEST(WaveHeightDistribution, NoGraphLeavesTheChart) {
    const Outcome r = run(Inputs{}, false, false);
    ASSERT_EQ(r.result.failure, "");
    EXPECT_FALSE(r.result.graphShown);
    EXPECT_EQ(r.result.chart.series[0].size(), 0u);
}

TEST(WaveHeightDistributionForm, SelectorRules) {
    WaveHeightDistributionForm f;
    f.selectDistribution(HeightDistribution::Weibull);
    EXPECT_EQ(f.inputs().reference, ReferenceHeight::EtaRms);
    EXPECT_EQ(f.inputs().shape, "2.126");
    EXPECT_FALSE(f.relationVisible());
    EXPECT_TRUE(f.derivedHrmsVisible());
    EXPECT_FALSE(f.shapeFieldEnabled());
    EXPECT_FALSE(f.referenceEnabled(ReferenceHeight::Hs));
    f.selectShapeFormula(ShapeFormula::Klopman);
    EXPECT_EQ(f.inputs().reference, ReferenceHeight::Hrms);
    EXPECT_TRUE(f.weibullDepthVisible());
    f.selectShapeFormula(ShapeFormula::Constant);
    EXPECT_TRUE(f.shapeFieldEnabled());
    EXPECT_TRUE(f.referenceEnabled(ReferenceHeight::Hs));

    f.selectDistribution(HeightDistribution::Goda);
    EXPECT_STREQ(f.referenceLabel(), "Hs0(m):");
    for (auto r : {ReferenceHeight::EtaRms, ReferenceHeight::Hrms, ReferenceHeight::Hs}) {
        EXPECT_FALSE(f.referenceEnabled(r));
        EXPECT_FALSE(f.referenceChecked(r));
    }
    f.selectDistribution(HeightDistribution::BattjesGroenendijk);
    EXPECT_EQ(f.inputs().hrmsModel, HrmsModel::BattjesGroenendijk);
    EXPECT_FALSE(f.referenceVisible(ReferenceHeight::Hs));
    EXPECT_TRUE(f.referenceChecked(ReferenceHeight::Hrms));
    f.selectDistribution(HeightDistribution::Mendez);
    EXPECT_EQ(f.inputs().hrmsModel, HrmsModel::Mendez);
    f.setReference(ReferenceHeight::EtaRms);
    EXPECT_STREQ(f.referenceLabel(), "ηrms(m):");
    EXPECT_TRUE(f.relationVisible());
}

// The bottom-velocity tab borrows the selector; the user's texts and choice come back.
TEST(WaveHeightDistributionForm, MovingToTheBottomVelocityTabKeepsTheUsersValues) {
    WaveHeightDistributionForm f;
    f.inputs().standard = "1.7";
    f.inputs().probability = "0.1";
    f.selectDistribution(HeightDistribution::Mendez);
    f.moveToBottomVelocity("2.5");
    EXPECT_EQ(f.inputs().standard, "2.5");
    EXPECT_EQ(f.inputs().probability, "0.004");
    EXPECT_EQ(f.inputs().distribution, HeightDistribution::Goda);
    EXPECT_FALSE(f.distributionSelectorEnabled());
    EXPECT_TRUE(f.standardReadOnly());
    f.moveToBottomVelocity("3.0");  // a second move keeps the first saved values
    f.moveBack();
    EXPECT_EQ(f.inputs().standard, "1.7");
    EXPECT_EQ(f.inputs().probability, "0.1");
    EXPECT_EQ(f.inputs().distribution, HeightDistribution::Mendez);
    EXPECT_TRUE(f.distributionSelectorEnabled());
    // A smaller Pr is kept.
    f.inputs().probability = "0.001";
    f.moveToBottomVelocity("2");
    EXPECT_EQ(f.inputs().probability, "0.001");
}

}  // namespace
}  // namespace nagiro
