// The two series tools of the shoaling models: velocity (and height) at the points from
// offshore waves and tide, and the height whose near-bed velocity a record measured.
#include <gtest/gtest.h>

#include <cmath>

#include "controllers/height_series_controller.h"
#include "controllers/velocity_series_controller.h"
#include "core/answer_prompts.h"
#include "numerics/wave_number.h"
#include "settings/coefficient_editor.h"

namespace nagiro {
namespace {

CoefficientSet standardSet() {
    return CoefficientEditor().coefficients();
}

// A record of one burst: items (name, unit, values; NaN for a missing sample), hourly.
TimeSeriesRecord hourly(const std::vector<std::pair<std::string, std::vector<double>>>& items,
                        double startTime = 45000) {
    RecordHeader h;
    h.samplesPerBurst = static_cast<int32_t>(items.front().second.size());
    h.sampling = {1, tuHr};
    h.startTime = startTime;
    for (const auto& [name, values] : items)
        h.items.push_back({name, name == "Tp" ? "s" : (name == "Us" ? "m/s" : "m"), {}});
    TimeSeriesRecord r = TimeSeriesRecord::missingSamples(h);
    for (size_t j = 0; j < items.size(); ++j) {
        for (size_t i = 0; i < items[j].second.size(); ++i) {
            if (!std::isnan(items[j].second[i]))
                r.bursts[0].items[j].set(i, items[j].second[i]);
        }
    }
    return r;
}

TEST(HeightSeries, TheHeightWhoseLinearVelocityWasMeasured) {
    const CoefficientSet c = standardSet();
    const double nan = std::nan("");
    TimeSeriesRecord input = hourly({{"Tide", {0, 0.5, 0, nan, 0}},
                                     {"Us", {0.5, 0.5, 0.25, 0.5, 0.5}},
                                     {"Tp", {10, 10, 10, 10, -1}}});
    input.header.items[0].scale = ItemScale{0.001f, 0};
    RecordInMemory source(input);
    AnswerPrompts prompts;
    HeightSeriesInputs in;
    in.velocityFactor = "2";
    const HeightSeriesResult r = runHeightSeries(in, {source}, c, prompts);
    ASSERT_FALSE(r.failed()) << r.failure.message;
    ASSERT_EQ(r.outputs.size(), 1u);
    const TimeSeriesRecord& out = r.outputs[0];
    ASSERT_EQ(out.header.items.size(), 4u);
    EXPECT_EQ(out.header.items[3].name, "Hs");
    EXPECT_EQ(out.header.items[3].unit, "m");
    EXPECT_EQ(out.header.items[3].scale, (ItemScale{0.001f, 0}));
    // The inputs stay as read, with their own scale, whatever the factors.
    EXPECT_EQ(out.header.items[0].scale, (ItemScale{0.001f, 0}));
    EXPECT_EQ(out.bursts[0].items[1].values[0], 0.5);
    // Hs = 2·Us·sinh(kh)/ω with Us = 2·0.5 m/s at h = 10 m, T = 10 s.
    auto height = [&](double Us, double h) {
        const double k = WaveNumber(10, h, c.Gravity);
        return 2 * Us * std::sinh(k * h) / (2 * M_PI / 10);
    };
    const ItemSamples& Hs = out.bursts[0].items[3];
    EXPECT_NEAR(Hs.values[0], height(1.0, 10), 1e-12);
    EXPECT_NEAR(Hs.values[1], height(1.0, 10.5), 1e-12);
    EXPECT_NEAR(Hs.values[2], height(0.5, 10), 1e-12);
    EXPECT_TRUE(Hs.missing[3]);  // a missing tide
    EXPECT_TRUE(Hs.missing[4]);  // a period not above 0
    EXPECT_EQ(r.missingHeights, 2);
    // Us 0.5 m/s, Tp 10 s, h 10 m: the height of the worked case.
    in.velocityFactor = "1";
    const HeightSeriesResult one = runHeightSeries(in, {source}, c, prompts);
    EXPECT_NEAR(one.outputs[0].bursts[0].items[3].values[0], 1.168, 5e-4);
}

TEST(HeightSeries, ItemsAreCheckedAgainstTheHeader) {
    TimeSeriesRecord input = hourly({{"Tide", {0}}, {"Us", {0.5}}, {"Tp", {10}}});
    RecordInMemory source(input);
    AnswerPrompts prompts;
    HeightSeriesInputs in;
    in.periodItem = "4";
    const HeightSeriesResult r = runHeightSeries(in, {source}, standardSet(), prompts);
    ASSERT_TRUE(r.failed());
    EXPECT_EQ(r.failure.input, "period-item");
    in.periodItem = "3";
    in.meanDepth = "0";
    EXPECT_EQ(runHeightSeries(in, {source}, standardSet(), prompts).failure.input, "mean-depth");
}

// Six hours of waves and tide on the default plane slope 1/10, points 2, 4, 6 m.
struct SeriesCase {
    CoefficientSet c = standardSet();
    TimeSeriesRecord waves, tide;
    VelocitySeriesInputs in;
    AnswerPrompts prompts;

    SeriesCase() {
        const double nan = std::nan("");
        waves = hourly({{"Hs", {1, 2, 3, nan, 0, 2.5}}, {"Ts", {8, 9, 10, 10, 10, 9}}});
        tide = hourly({{"Tide", {0, 0.5, 1, 0.5, 0, -0.5}}});
        in.shoaling.model = TransformationKind::battjesJanssen;
        in.shoaling.velocity = true;
        in.shoaling.velocityDisplay = 2;  // Us
    }
    VelocitySeriesResult run(const ProgressCallback& progress = {}) {
        RecordInMemory w(waves), t(tide);
        return runVelocitySeries(in, {w, t}, c, prompts, progress);
    }
};

TEST(VelocitySeries, ItemsAndValuesSampleBySample) {
    SeriesCase k;
    k.in.saveHs = k.in.saveTide = true;
    k.in.saveMax = k.in.saveMaxPosition = true;
    const VelocitySeriesResult r = k.run();
    ASSERT_FALSE(r.failed()) << r.failure.message;
    ASSERT_EQ(r.outputs.size(), 1u);
    const TimeSeriesRecord& out = r.outputs[0];
    std::vector<std::string> names;
    for (const RecordItem& item : out.header.items)
        names.push_back(item.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Hs", "Tide", "Hrms(6m)", "Us(6m)", "Hrms(4m)", "Us(4m)",
                                        "Hrms(2m)", "Us(2m)", "Max_Us", "depth at Max"}));
    EXPECT_EQ(out.header.samplesPerBurst, 6);
    EXPECT_EQ(out.header.startTime, 45000);
    EXPECT_NE(out.header.comment.find("Battjes and Janssen (1978)のモデル"), std::string::npos);
    // Sample 2 (Hs 3 m, Ts 10 s, tide 1 m) against one run of the shoaling calculation.
    ShoalingInputs one = k.in.shoaling;
    one.height = "3";
    one.period = "10";
    one.tide = "1";
    const ShoalingResult direct = runShoaling(one, k.c, {}, k.prompts, false);
    ASSERT_FALSE(direct.failed()) << direct.failure.message;
    const std::vector<ItemSamples>& v = out.bursts[0].items;
    EXPECT_DOUBLE_EQ(v[2].values[2], direct.run.points[0].step.Hrms);
    EXPECT_DOUBLE_EQ(v[7].values[2], direct.run.points[2].velocity->shown());
    // A missing height and a height of 0 leave every computed item missing; the copies stay.
    for (size_t j = 2; j < v.size(); ++j) {
        EXPECT_TRUE(v[j].missing[3]) << names[j];
        EXPECT_TRUE(v[j].missing[4]) << names[j];
    }
    EXPECT_TRUE(v[0].missing[3]);
    EXPECT_EQ(v[1].values[3], 0.5);
    EXPECT_EQ(r.missingSamples, 2);
    EXPECT_GT(v[8].values[2], 0);
}

TEST(VelocitySeries, TheFirstVelocityDisplayMakesNoVelocityItems) {
    SeriesCase k;
    k.in.shoaling.velocityDisplay = 0;  // Urms
    k.in.saveMax = true;
    const VelocitySeriesResult r = k.run();
    ASSERT_FALSE(r.failed()) << r.failure.message;
    const TimeSeriesRecord& out = r.outputs[0];
    ASSERT_EQ(out.header.items.size(), 4u);
    EXPECT_EQ(out.header.items.back().name, "Max_Hrms");
    EXPECT_EQ(out.bursts[0].items.back().missingCount(), 6u);  // never computed
}

TEST(VelocitySeries, ANegativeSetUpIsStoredAsMissing) {
    SeriesCase k;
    k.in.statistic = SeriesStatistic::eta;
    k.in.shoaling.points = "9";
    k.in.shoaling.offshoreEnd = "10";
    const VelocitySeriesResult r = k.run();
    ASSERT_FALSE(r.failed()) << r.failure.message;
    // 9 m deep, outside breaking: a set-down, which the item cannot hold.
    const ItemSamples& eta = r.outputs[0].bursts[0].items[0];
    EXPECT_EQ(r.outputs[0].header.items[0].name, "η(9m)");
    EXPECT_TRUE(eta.missing[0]);
}

TEST(VelocitySeries, Refusals) {
    const struct {
        void (*change)(SeriesCase&);
        const char* message;
    } cases[] = {
        {[](SeriesCase& k) { k.in.shoaling.model = TransformationKind::goda; },
         "この計算方法は不規則波に適用できません。\n２～４番目の方法を選んで下さい。"},
        {[](SeriesCase& k) { k.in.shoaling.points = ""; }, "推定位置を入力して下さい。"},
        {[](SeriesCase& k) { k.tide.header.startTime += 1.0 / 24; }, "計測開始時刻が異なります。"},
        {[](SeriesCase& k) {
             k.tide.header.sampling = {1, tuMin};
         },
         "サンプリング時間間隔が異なります。"},
    };
    for (const auto& c : cases) {
        SeriesCase k;
        c.change(k);
        const VelocitySeriesResult r = k.run();
        EXPECT_EQ(r.failure.message, c.message);
        EXPECT_TRUE(r.outputs.empty());
    }
    // The same interval in other units passes.
    SeriesCase k;
    k.tide.header.sampling = {60, tuMin};
    EXPECT_FALSE(k.run().failed());
}

TEST(VelocitySeries, RecordsOfDifferentLengthsRunOverTheCommonSamples) {
    SeriesCase k;
    k.tide = hourly({{"Tide", {0, 0.5, 1}}});
    const VelocitySeriesResult r = k.run();
    ASSERT_FALSE(r.failed()) << r.failure.message;
    EXPECT_EQ(r.outputs[0].header.samplesPerBurst, 3);
    ASSERT_EQ(r.warnings.size(), 1u);
}

TEST(VelocitySeries, ACancelInsideAMarchLeavesNoOutput) {
    SeriesCase k;
    int calls = 0;
    const VelocitySeriesResult r = k.run([&](int) { return ++calls < 5; });
    EXPECT_TRUE(r.stoppedByUser);
    EXPECT_TRUE(r.outputs.empty());
    EXPECT_EQ(calls, 5);
}

TEST(SeriesTools, VelocityFromWavesThenHeightFromVelocity) {
    // The near-bed Us at 4 m from the waves, then the height a single linear wave of Tp needs
    // for that Us: of the order of the spectral Hs there (the spectrum spreads the energy over
    // shorter periods whose velocity decays faster, so the single wave comes out lower).
    SeriesCase k;
    k.in.shoaling.points = "4";
    k.in.statistic = SeriesStatistic::Hs;
    k.in.saveTide = true;
    const VelocitySeriesResult velocity = k.run();
    ASSERT_FALSE(velocity.failed()) << velocity.failure.message;
    TimeSeriesRecord measured = velocity.outputs[0];  // Tide, Hs(4m), Us(4m)
    measured.header.items.push_back({"Tp", "s", {}});
    ItemSamples Tp(6);
    for (size_t i = 0; i < 6; ++i)
        Tp.set(i, k.waves.bursts[0].items[1].values[i] * k.c.RTp);
    measured.bursts[0].items.push_back(Tp);
    RecordInMemory source(measured);
    HeightSeriesInputs in;
    in.meanDepth = "4";
    in.tideItem = "1";
    in.velocityItem = "3";
    in.periodItem = "4";
    const HeightSeriesResult height = runHeightSeries(in, {source}, k.c, k.prompts);
    ASSERT_FALSE(height.failed()) << height.failure.message;
    const ItemSamples& Hs = height.outputs[0].bursts[0].items[3];
    const ItemSamples& spectral = measured.bursts[0].items[1];
    for (size_t i : {0u, 1u, 2u, 5u}) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(Hs.missing[i]);
        EXPECT_NEAR(Hs.values[i] / spectral.values[i], 0.85, 0.15);
    }
}

}  // namespace
}  // namespace nagiro
