#include "controllers/bottom_velocity_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "format/number_format.h"
#include "gui/recording_prompts.h"
#include "settings/coefficient_editor.h"
#include "velocity/breaking_velocity.h"
#include "velocity/spectral_velocity.h"

namespace nagiro {
namespace {

CoefficientSet standardSet() {
    return CoefficientEditor().coefficients();
}

BottomVelocityResult run(const BottomVelocityInputs& in) {
    std::vector<std::string> log;
    testing::RecordingPrompts prompts(&log);
    return runBottomVelocity(in, standardSet(), prompts);
}

const ResultValue* value(const CalculationResult& r, const std::string& key) {
    for (const auto& v : r.values) {
        if (v.key == key)
            return &v;
    }
    return nullptr;
}

TEST(BottomVelocityController, WaveformLinesAtTheTabDefaults) {
    BottomVelocityInputs in;  // h 10, tanβ 0, H 2, T 8, Elfrink parameters, Abreu on tmax
    const BottomVelocityResult r = run(in);
    ASSERT_EQ(r.failure, "");
    const auto w = ElfrinkModel_Rev2({.depth = 10, .height = 2, .period = 8}, true, standardSet());
    ASSERT_TRUE(w);
    const auto f = [](double x) { return formatFixed(x, 7, 3); };
    const std::vector<std::string> head = {"⚫単一波による底面軌道流速",
                                           "Elfrinkモデル(Elfrink et al.2006)",
                                           "  流速全振幅Umax-Umin：" + f(w->Uf) + "m/s",
                                           "　Umax：" + f(w->Uc) + "m/s",
                                           "　Umin：" + f(-w->UT) + "m/s",
                                           "　Umax/(Umax-Umin) = " + f(w->Uc / w->Uf),
                                           "　Tmax = " + f(w->Tc) + "s",
                                           "　Tz = " + f(w->Tz) + "s",
                                           "　Tmin = " + f(w->Tt) + "s",
                                           "　2Tmax/T = " + f(2 * w->Tc / 8)};
    ASSERT_GE(r.lines.size(), head.size() + 5);
    EXPECT_EQ(std::vector<std::string>(r.lines.begin(), r.lines.begin() + 10), head);
    EXPECT_EQ(r.lines[10], "Abreu et al. (2010)のモデル");
    EXPECT_EQ(r.lines[11].rfind("  Umax/(Umax-Umin)=", 0), 0u);
    EXPECT_EQ(r.lines.back().rfind("  Tmax=", 0), 0u);
    // Fitted to the crest time, Abreu's crest falls at Elfrink's Tc.
    EXPECT_NEAR(value(r, "abreu_crest_time")->value, w->Tc, 1e-9);
    EXPECT_EQ(r.u.size(), 501u);
    EXPECT_EQ(r.a.size(), 501u);
    EXPECT_EQ(value(r, "velocity_range")->value, w->Uf);
}

TEST(BottomVelocityController, EveryModelAndTarget) {
    struct Case {
        SingleWaveModel model;
        VelocityFormChoice form;
        AbreuFitTarget fit;
        bool up;
        const char* key;
    };
    constexpr VelocityFormChoice Elfrink = VelocityFormChoice::Elfrink2006;
    constexpr VelocityFormChoice Abreu = VelocityFormChoice::Abreu2010;
    const Case cases[] = {
        {SingleWaveModel::Airy, Abreu, AbreuFitTarget::CrestTime, true, "airy_amplitude"},
        {SingleWaveModel::IsobeHorikawa, Abreu, AbreuFitTarget::CrestTime, true,
         "onshore_max_velocity"},
        {SingleWaveModel::Waveform, Elfrink, AbreuFitTarget::CrestTime, true, "crest_velocity"},
        {SingleWaveModel::Waveform, Abreu, AbreuFitTarget::Series, true, "acceleration_skewness"},
        {SingleWaveModel::Waveform, Abreu, AbreuFitTarget::TroughTime, false, "abreu_crest_time"},
        {SingleWaveModel::Waveform, Abreu, AbreuFitTarget::CrestTime, false, "abreu_crest_time"},
        {SingleWaveModel::Soulsby, Abreu, AbreuFitTarget::CrestTime, true, "ua_s"},
        {SingleWaveModel::Excursion, Abreu, AbreuFitTarget::CrestTime, true, "excursion_amplitude"},
    };
    for (const Case& c : cases) {
        BottomVelocityInputs in;
        in.slope = "0.02";
        in.model = c.model;
        in.velocityFormModel = c.form;
        in.fitTarget = c.fit;
        in.startsAtUpCrossing = c.up;
        const BottomVelocityResult r = run(in);
        EXPECT_EQ(r.failure, "") << c.key;
        const ResultValue* v = value(r, c.key);
        ASSERT_NE(v, nullptr) << c.key;
        EXPECT_GT(v->value, 0) << c.key;
    }
}

TEST(BottomVelocityController, SoulsbyTakesThePeakPeriodOfTheSet) {
    BottomVelocityInputs in;
    in.model = SingleWaveModel::Soulsby;
    const BottomVelocityResult r = run(in);
    const CoefficientSet c = standardSet();
    const SoulsbyResult u = SoulsbyGeneralModel(spectralSea(10, 2, 8 * c.RTp), c);
    EXPECT_EQ(value(r, "urms")->value, u.Urms);
    EXPECT_EQ(r.lines.front(), "⚫スペクトルの積分に基づく方法");
    EXPECT_EQ(r.lines[1], "Urms =" + formatFixed(u.Urms, 5, 3) + " m/s");
}

TEST(BottomVelocityController, FieldThatIsNotANumberStopsBeforeAnyLine) {
    BottomVelocityInputs in;
    in.period = "x";
    const BottomVelocityResult r = run(in);
    EXPECT_EQ(r.failure, "'x' は浮動小数点数ではありません");
    EXPECT_EQ(r.failure.input, "period");
    EXPECT_TRUE(r.lines.empty());
}

TEST(BottomVelocityController, IsobeHorikawaExplanationLines) {
    // The tab's text of an unbroken wave (h 10, H 2, T 8) and of one past Goda's breaker
    // height (h 3, H 2.9, T 8), written from the numbers of the model.
    BottomVelocityInputs in;
    in.model = SingleWaveModel::IsobeHorikawa;
    in.depth = "10";
    in.height = "2";
    in.period = "8";
    const BottomVelocityResult unbroken = run(in);
    ASSERT_FALSE(unbroken.failed()) << unbroken.failure.message;
    const double Umax = value(unbroken, "onshore_max_velocity")->value;
    const double duration = value(unbroken, "onshore_duration")->value;
    const std::vector<std::string> want = {
        "微小振幅波理論による流速全振幅（最大流速）",
        "　①単純に求めた場合：1.560(0.780) m/s",
        "　②伝達関数を補正した場合Uac：1.528m/s",  // 1.560·(1 − 0.5·0.2²)
        "磯部・堀川(1981)の式：",
        "　流速全振幅　　　：" + value(unbroken, "corrected_velocity_range")->text + "m/s",
        "　岸向最大流速　　：" + formatFixed(Umax, 7, 3) + "m/s",
        "　岸向流速継続時間：" + formatFixed(duration, 5, 2) + "s"};
    EXPECT_EQ(unbroken.lines, want);

    in.depth = "3";
    in.height = "2.9";
    in.slope = "0.02";
    const BottomVelocityResult broken = run(in);
    ASSERT_FALSE(broken.failed()) << broken.failure.message;
    ASSERT_EQ(broken.lines.size(), 6u);
    EXPECT_EQ(broken.lines[3], "波高が砕波限界(合田,1975)を超えています。");
    EXPECT_EQ(broken.lines[4].rfind("  最大流速(Denny,1995)：", 0), 0u);
    const double Uac = value(broken, "corrected_velocity_range")->value;
    EXPECT_EQ(broken.lines[5], "  最大流速(0.65Uac）　：" + formatFixed(0.65 * Uac, 7, 3) + "m/s");
}

TEST(BottomVelocityController, ModelOutsideItsRangeSaysWhy) {
    // Deep water: the waveform parameters overflow; the message says why and what to use.
    for (const auto& [h, T, H] : {std::tuple{"50", "2", "1"}, std::tuple{"20", "3", "1"}}) {
        BottomVelocityInputs in;
        in.depth = h;
        in.period = T;
        in.height = H;
        const BottomVelocityResult r = run(in);
        EXPECT_NE(r.failure.message.find("この波では流速波形のパラメータが求まりません"),
                  std::string::npos)
            << r.failure.message;
        EXPECT_NE(r.failure.message.find("微小振幅波理論"), std::string::npos);
        EXPECT_EQ(r.failure.message.find("浮動小数点"), std::string::npos);
    }
}

TEST(BottomVelocityController, WavesBeyondBreakingAreFlaggedOrRefused) {
    // h 0.3 m, T 8 s, H 3 m: ten times the depth.
    BottomVelocityInputs in;
    in.depth = "0.3";
    in.period = "8";
    in.height = "3";
    for (SingleWaveModel model : {SingleWaveModel::Waveform, SingleWaveModel::Airy}) {
        in.model = model;
        const BottomVelocityResult r = run(in);
        ASSERT_FALSE(r.failed()) << r.failure.message;
        ASSERT_EQ(r.warnings.size(), 1u);
        EXPECT_NE(r.warnings[0].find("砕波限界波高"), std::string::npos) << r.warnings[0];
    }
    // Isobe-Horikawa's correction makes the range negative: refused, never printed.
    in.model = SingleWaveModel::IsobeHorikawa;
    const BottomVelocityResult ih = run(in);
    EXPECT_NE(ih.failure.message.find("磯部・堀川の式の補正後の流速全振幅が負になりました"),
              std::string::npos)
        << ih.failure.message;
    // A wave below its limit draws no warning.
    in.model = SingleWaveModel::Waveform;
    in.depth = "3";
    in.height = "1";
    EXPECT_TRUE(run(in).warnings.empty());
}

TEST(BreakingPointVelocity, LinesAsTheTabShowsThem) {
    BottomVelocityInputs in;
    in.depth = "3";
    in.slope = "0.05";
    in.height = "not read";
    std::vector<std::string> log;
    testing::RecordingPrompts prompts(&log);
    const CoefficientSet c = standardSet();
    const CalculationResult r = runBreakingPointVelocity(in, c, prompts);
    ASSERT_EQ(r.failure, "");
    const BreakingPointVelocities v = BreakingPointVelocitiesAt(3, 8, 0.05, c);
    const auto f = [](double x) { return formatFixed(x, 7, 3); };
    const std::vector<std::string> expected = {
        "⚫砕波波高による最大底面軌道流速の推定",
        "砕波波高Hb =" + f(v.Hb) + "m",
        "surf similarity parameter ξb=" + formatPattern(v.xib, "0.0") + BreakerTypeText(v.xib),
        "砕波点での底面最大流速",
        "Van Dorn (1978)の式による推定：" + f(v.vanDorn) + "m/s",
        "Hedges & Kirkgoz (1981)の式による推定：" + f(v.hedgesKirkgoz) + "m/s",
        "Denny(1995)の式による推定：" + f(v.denny) + "m/s",
        "漁港・漁場の施設の設計参考図書(2015年版)による推定：" + f(v.designManual) + "m/s"};
    EXPECT_EQ(r.lines, expected);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace nagiro
