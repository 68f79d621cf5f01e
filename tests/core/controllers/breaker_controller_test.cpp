#include "controllers/breaker_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "gui/recording_prompts.h"
#include "settings/coefficient_editor.h"

namespace nagiro {
namespace {

struct Outcome {
    std::vector<std::string> log;
    BreakerResult result;
};

Outcome run(const BreakerInputs& in) {
    Outcome r;
    testing::RecordingPrompts prompts(&r.log);
    r.result = runBreakingLimits(in, CoefficientSet{}, prompts);
    return r;
}

BreakerInputs with(BreakerIndex index, BreakerItem item = BreakerItem::AtDepth) {
    BreakerInputs in;
    in.index = index;
    in.item = item;
    return in;
}

const double kL0 = 9.80665 * 64 / (2 * std::numbers::pi);

TEST(Breaker, GodaAtTheDepthWritesNoDepthLine) {
    const Outcome r = run(BreakerInputs{});
    ASSERT_EQ(r.result.failure, "");
    const double K = -1.5 * (1 + 15 * std::pow(0.01, 4.0 / 3));
    const double Hb = 0.17 * kL0 * (1 - std::exp(K * std::numbers::pi * 5 / kL0));
    char hb[32], ratio[32];
    std::snprintf(hb, sizeof hb, "  Hb = %.3f m", Hb);
    std::snprintf(ratio, sizeof ratio, "  Hb/hb = %.3f", Hb / 5);
    EXPECT_EQ(r.result.lines, (std::vector<std::string>{godaBreakerIndexCaption(0), hb, ratio}));
}

TEST(Breaker, GodaFromDeepWaterWritesFourValues) {
    const Outcome r = run(with(BreakerIndex::Goda, BreakerItem::FromDeepWater));
    ASSERT_EQ(r.result.failure, "");
    ASSERT_EQ(r.result.lines.size(), 6u);
    // ξ = 0.01/√(1/99.92) = 0.0999…: spilling.
    EXPECT_EQ(r.result.lines[0], "Surf similarity parameter = 0.10  崩れ波砕波 spilling breaker");
    EXPECT_EQ(r.result.lines[2], "  Hb = 1.489 m");
    EXPECT_EQ(r.result.lines[3], "  hb = 1.970 m");
    EXPECT_EQ(r.result.lines[4], "  Hb/hb = 0.756");
    EXPECT_EQ(r.result.lines[5], "  hb/L0 = 0.020");
}

// On a slope of 1 the regular wave reaches the shoreline unbroken: the tab says so instead of
// showing numbers.
TEST(Breaker, NoBreakingPointIsSaid) {
    BreakerInputs in = with(BreakerIndex::Goda, BreakerItem::FromDeepWater);
    in.slope = "1";
    const Outcome r = run(in);
    ASSERT_EQ(r.result.failure, "");
    EXPECT_FALSE(r.result.breakingPointFound);
    EXPECT_EQ(r.result.lines,
              (std::vector<std::string>{
                  "Surf similarity parameter = 9.99  砕け寄せ波砕波 surging breaker",
                  godaBreakerIndexCaption(0),
                  "  砕波点が見つかりません（波は砕けずに汀線に達します）。"}));
    EXPECT_EQ(r.result.values.size(), 1u);
}

TEST(Breaker, BattjesJanssenAtTheDefaults) {
    BreakerInputs in = with(BreakerIndex::BattjesJanssen, BreakerItem::FromDeepWater);
    const Outcome r = run(in);
    ASSERT_EQ(r.result.failure, "");
    ASSERT_EQ(r.result.lines.size(), 5u);
    EXPECT_EQ(r.result.lines[1], "Battjes and Jannsen(1978)の式");
    EXPECT_EQ(r.result.lines[2], "  hb = 5.000 m");
    const double ratio = r.result.values.back().value;
    EXPECT_LT(ratio, 0.8);
    EXPECT_GT(ratio, 0.7);
}

TEST(Breaker, NelsonConstantDepthBlockUpToSlope0_01) {
    BreakerInputs in = with(BreakerIndex::Nelson);
    const Outcome mild = run(in);
    ASSERT_EQ(mild.result.failure, "");
    EXPECT_EQ(mild.result.lines.size(), 7u);
    EXPECT_EQ(mild.result.lines[3], "一定水深上での限界波高(Nelson 1994,1997)");
    in.slope = "0.02";
    const Outcome steeper = run(in);
    EXPECT_EQ(steeper.result.lines.size(), 3u);
    EXPECT_EQ(steeper.result.lines[0], "緩斜面～水平床での限界波高(Nelson 1987)");
}

TEST(Breaker, WeggelAndSingamsettiWind) {
    const Outcome weggel = run(with(BreakerIndex::Weggel, BreakerItem::FromDeepWater));
    ASSERT_EQ(weggel.result.failure, "");
    EXPECT_EQ(weggel.result.lines[1],
              "Weggel(1972)の砕波限界（Shore Protection Mannual (1984)の式）");
    EXPECT_EQ(weggel.result.lines.size(), 5u);
    // Outside Singamsetti and Wind's range: a warning (no question), and the values all the
    // same.
    const Outcome sw = run(with(BreakerIndex::SingamsettiWind));
    ASSERT_EQ(sw.result.failure, "");
    EXPECT_TRUE(sw.log.empty());
    EXPECT_EQ(sw.result.warnings,
              std::vector<std::string>{"Singamsetti and Wind (1980)モデルの適用範囲外です。"});
    EXPECT_EQ(sw.result.lines.size(), 4u);
    EXPECT_EQ(sw.result.lines[1], "Singamsetti and Windl(1980)の砕波限界");
}

TEST(Breaker, BreakerTypeBoundaries) {
    EXPECT_STREQ(OffshoreBreakerTypeText(0.4599), "崩れ波砕波 spilling breaker");
    EXPECT_STREQ(OffshoreBreakerTypeText(0.46), "巻き波砕波 plunging breaker");
    EXPECT_STREQ(OffshoreBreakerTypeText(3.2999), "巻き波砕波 plunging breaker");
    EXPECT_STREQ(OffshoreBreakerTypeText(3.3), "砕け寄せ波砕波 surging breaker");
}

TEST(Breaker, RefusedInputs) {
    const struct {
        BreakerInputs in;
        const char* message;
        const char* input;
    } cases[] = {
        {[] {
             BreakerInputs in = with(BreakerIndex::SingamsettiWind);
             in.h0 = "0";
             return in;
         }(),
         "沖波波高は0より大きくして下さい。", "h0"},
        {[] {
             BreakerInputs in;
             in.slope = "0";
             return in;
         }(),
         "海底勾配は0より大きくして下さい。", "slope"},
        {[] {
             BreakerInputs in = with(BreakerIndex::Goda, BreakerItem::FromDeepWater);
             in.slope = "-0.1";
             return in;
         }(),
         "海底勾配は0より大きくして下さい。", "slope"},
        {[] {
             BreakerInputs in;
             in.t0 = "0";
             return in;
         }(),
         "周期は0より大きくして下さい。", "t0"},
        {[] {
             BreakerInputs in;
             in.depth = "0";
             return in;
         }(),
         "水深は0より大きくして下さい。", "depth"},
    };
    for (const auto& c : cases) {
        const Outcome r = run(c.in);
        EXPECT_EQ(r.result.failure, c.message);
        EXPECT_EQ(r.result.failure.input, c.input);
        EXPECT_TRUE(r.result.lines.empty());
        EXPECT_TRUE(r.result.fieldsRead);
    }
    BreakerInputs unreadable;
    unreadable.t0 = "8s";
    EXPECT_FALSE(run(unreadable).result.fieldsRead);
    // H0 is not read as a divisor where it is hidden: Goda at the depth runs with H0 = 0.
    BreakerInputs hidden;
    hidden.h0 = "0";
    EXPECT_EQ(run(hidden).result.failure, "");
}

TEST(BreakerForm, VisibilityRules) {
    const struct {
        BreakerIndex index;
        BreakerItem item;
        bool itemEnabled, depth, h0, gamma;
        BreakerItem itemAfter;
    } cases[] = {
        {BreakerIndex::Goda, BreakerItem::AtDepth, true, true, false, false, BreakerItem::AtDepth},
        {BreakerIndex::Goda, BreakerItem::FromDeepWater, true, false, true, false,
         BreakerItem::FromDeepWater},
        {BreakerIndex::BattjesJanssen, BreakerItem::FromDeepWater, false, true, true, true,
         BreakerItem::AtDepth},
        {BreakerIndex::Weggel, BreakerItem::FromDeepWater, true, false, true, false,
         BreakerItem::FromDeepWater},
        {BreakerIndex::SingamsettiWind, BreakerItem::AtDepth, true, true, true, false,
         BreakerItem::AtDepth},
        {BreakerIndex::SingamsettiWind, BreakerItem::FromDeepWater, true, false, true, false,
         BreakerItem::FromDeepWater},
        {BreakerIndex::Nelson, BreakerItem::FromDeepWater, false, true, false, false,
         BreakerItem::AtDepth},
    };
    for (const auto& c : cases) {
        BreakerForm f;
        f.setItem(c.item);
        f.setIndex(c.index);
        EXPECT_EQ(f.itemEnabled(), c.itemEnabled) << static_cast<int>(c.index);
        EXPECT_EQ(f.depthVisible(), c.depth) << static_cast<int>(c.index);
        EXPECT_EQ(f.h0Visible(), c.h0) << static_cast<int>(c.index);
        EXPECT_EQ(f.gammaVisible(), c.gamma) << static_cast<int>(c.index);
        EXPECT_EQ(f.inputs().item, c.itemAfter) << static_cast<int>(c.index);
        EXPECT_EQ(f.godaButtonVisible(), c.index == BreakerIndex::Goda);
    }
}

}  // namespace
}  // namespace nagiro
