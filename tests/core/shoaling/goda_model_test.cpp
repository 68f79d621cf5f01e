/*
 * Tests of Goda's random-wave shoaling as driven through ShoalingModel. Each test gives the
 * estimation points to SetCalPoints, passes a setup to SetUp with a scripted prompt object, and
 * then calls CalShoaling; SetUp has to come before the march. The checks cover which points are
 * reached, wave heights, set-down and set-up, per-step velocities and cancellation. Refusals
 * arrive as CalcError, and their Japanese messages are compared word for word. Separate tests
 * check GodaModelAtDepth against a full run and BreakerHeight's breaker depth and refusals.
 */
#include "shoaling/goda_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/calc_error.h"
#include "shoaling/breaker_height.h"
#include "shoaling/shoaling_coefficients.h"
#include "shoaling/shoaling_model.h"

namespace nagiro {
namespace {

// Records the text of each yes/no warning in asked and returns answer, so a test can accept or
// decline a prompt and then check what was asked; all other prompt kinds are ignored.
class ScriptedPrompts : public Prompts {
  public:
    bool answer = true;
    std::vector<std::string> asked;
    void error(const std::string&) override {}
    bool warningYesNo(const std::string& text) override {
        asked.push_back(text);
        return answer;
    }
    void question(const std::string&) override {}
    void information(const std::string&) override {}
};

// Builds a uniform plane slope running from 10 m offshore to 0 m onshore; every other field keeps
// its ShoalingSetup default.
ShoalingSetup planeSetup(double slope, double H, double T) {
    ShoalingSetup s;
    s.slope = slope;
    s.height = H;
    s.period = T;
    s.offshoreEnd = 10;
    s.onshoreEnd = 0;
    return s;
}

// The points are set before SetUp; the scripted prompts accept any question; the march itself is
// returned only when keepMarch is true.
ShoalingRun runPlane(const CoefficientSet& c, const ShoalingSetup& s, const std::string& points,
                     double tide = 0, bool keepMarch = false) {
    ShoalingModel model(c);
    ScriptedPrompts prompts;
    model.SetCalPoints(points);
    EXPECT_TRUE(model.SetUp(s, prompts));
    return model.CalShoaling(tide, keepMarch);
}

TEST(GodaModel, ThreePointsFromDeepToShallowWithTheMidpointOnThePoint) {
    const CoefficientSet c;
    const ShoalingRun run = runPlane(c, planeSetup(0.02, 3, 8), "2,4,6");
    // The points were given shallow first, but they come back deepest first (6, 4, 2), because the
    // march runs from deep to shallow water and each step ends on a point's depth.
    ASSERT_EQ(run.points.size(), 3u);
    const double want[] = {6, 4, 2};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(want[i]);
        EXPECT_TRUE(run.points[i].reached);
        EXPECT_EQ(run.points[i].position, want[i]);
        EXPECT_NEAR(run.points[i].step.h, want[i], 1e-9);
        // A density has GodaPdfDivisions + 1 values.
        EXPECT_EQ(run.points[i].density.size(), c.GodaPdfDivisions + 1u);
    }
    EXPECT_EQ(run.unreached(), 0);
    // Breaking lowers H1/3 shoreward in the surf zone.
    EXPECT_GT(run.points[0].step.Hs, run.points[2].step.Hs);
    EXPECT_GT(run.points[2].step.goda->decayPercent, run.points[0].step.goda->decayPercent);
}

TEST(GodaModel, SmallWavesShoalLinearly) {
    const CoefficientSet c;
    const ShoalingRun run = runPlane(c, planeSetup(0.02, 0.05, 8), "6,8");
    // Small waves barely break, so H1/3 divided by H0 should match Shuto's linear shoaling
    // coefficient at each depth to within 0.005, and the decay should stay under half a percent.
    const ShutoShoaling shuto = ShutoShoaling::forWave(0.05, 8, c.Gravity);
    for (const auto& p : run.points) {
        ASSERT_TRUE(p.reached);
        EXPECT_NEAR(p.step.Hs / 0.05, shuto.KsShuto(p.step.h), 0.005);
        EXPECT_LT(std::fabs(p.step.goda->decayPercent), 0.5);
    }
}

TEST(GodaModel, NeverAboveTheBreakerLimitSetDownThenSetUp) {
    CoefficientSet c;
    ShoalingModel model(c);
    ScriptedPrompts prompts;
    // An empty point list, so the check runs over every step of the kept march.
    model.SetCalPoints(std::vector<double>{});
    ASSERT_TRUE(model.SetUp(planeSetup(0.02, 1, 8), prompts));
    const ShoalingRun run = model.CalShoaling(0, true);
    ASSERT_GT(run.march.size(), 20u);
    double minEta = 0;
    for (const MarchStep& s : run.march) {
        // The relative slack of 1e-12 allows for rounding when H1/250 sits exactly on the limit
        // x1·H0.
        EXPECT_LE(*s.H1_250, s.goda->x1 * model.H0() * (1 + 1e-12)) << "at h = " << s.h;
        minEta = std::min(minEta, s.eta);
    }
    EXPECT_LT(minEta, 0);                // set-down before breaking
    EXPECT_GT(run.march.back().eta, 0);  // set-up at the shore
}

TEST(GodaModel, VelocitiesOfTheStepsInsideTheRangeAndAtThePoints) {
    const CoefficientSet c;
    ShoalingModel model(c);
    ScriptedPrompts prompts;
    model.SetCalPoints("2,4,6");
    ASSERT_TRUE(model.SetUp(planeSetup(0.02, 3, 8), prompts));
    // A stand-in velocity: the step's depth, so that each value tells its step.
    std::vector<double> seen;
    // Returning the step's own depth as Uc lets each velocity be matched to the step that produced
    // it.
    const ShoalingRun run = model.CalShoaling(0, true, {}, [&](const MarchStep& step) {
        seen.push_back(step.x);
        StepVelocity v;
        v.Uc = step.h;
        return v;
    });
    ASSERT_EQ(run.marchVelocity.size(), run.march.size());
    ASSERT_EQ(seen.size(), run.march.size());  // only the steps inside the range
    for (double x : seen)
        EXPECT_TRUE(model.Xon() <= x && x <= model.Xoff()) << x;
    for (const ShoalingPointResult& p : run.points) {
        ASSERT_TRUE(p.velocity);
        EXPECT_DOUBLE_EQ(p.velocity->Uc, p.step.h);
    }
    // Uc equals depth and the march starts in the deepest water, so the maximum velocity and its
    // position belong to the first step.
    EXPECT_DOUBLE_EQ(run.Ucmax, run.march.front().h);
    EXPECT_DOUBLE_EQ(run.X_Umax, run.march.front().x);
    // A step function that throws stops the run with its message.
    EXPECT_THROW(model.CalShoaling(
                     0, false, {},
                     [](const MarchStep&) -> StepVelocity { throw CalcError("velocity failed"); }),
                 CalcError);
}

TEST(GodaModel, APointOnAStepEndOrOnTheShorewardEndIsReported) {
    // g = 2π makes L0 = T² = 64 m, so every depth step of 0.25 m ends on an exact depth.
    CoefficientSet c;
    c.Gravity = 2 * M_PI;
    ShoalingSetup s = planeSetup(0.5, 1, 8);
    // An onshore end of 1 places the second point exactly on the shoreward end of the range, and
    // that point must still be reported.
    s.onshoreEnd = 1;
    const ShoalingRun run = runPlane(c, s, "10,1");
    ASSERT_TRUE(run.points[0].reached);
    EXPECT_NEAR(run.points[0].step.h, 10, 1e-12);
    EXPECT_TRUE(run.points[1].reached);
    EXPECT_EQ(run.unreached(), 0);
}

TEST(GodaModel, ANegativeTideEndsTheMarchAtTheWaterEdge) {
    const CoefficientSet c;
    // At a tide of −1 m the water edge lies at datum depth 1 m, so the march stops before reaching
    // 0.5.
    const ShoalingRun run = runPlane(c, planeSetup(0.02, 1, 8), "3,0.5", -1);
    EXPECT_TRUE(run.points[0].reached);
    EXPECT_FALSE(run.points[1].reached);  // 0.5 m below the datum is dry at tide −1 m
    EXPECT_EQ(run.unreached(), 1);
}

TEST(GodaModel, CancelledThroughProgress) {
    const CoefficientSet c;
    ShoalingModel model(c);
    ScriptedPrompts prompts;
    model.SetCalPoints("2");
    ASSERT_TRUE(model.SetUp(planeSetup(0.02, 1, 8), prompts));
    int calls = 0;
    // The progress callback returns false on its third call, so the run stops there: calls is
    // exactly 3 and the single point is never reached.
    const ShoalingRun run = model.CalShoaling(0, false, [&](int) { return ++calls < 3; });
    EXPECT_TRUE(run.cancelled);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(run.points[0].reached);
}

TEST(ShoalingModel, SetUpChecks) {
    const CoefficientSet c;
    const struct {
        const char* points;
        ShoalingSetup setup;
        const char* message;
    } cases[] = {
        {"0,2", planeSetup(0.02, 1, 8), "推定場所の位置は>0として下さい。"},
        {"2,12", planeSetup(0.02, 1, 8), "推定場所は表示範囲の中になければなりません。"},
        {"2", planeSetup(0, 1, 8), "海底勾配を0より大きくして下さい。"},
        {"2", planeSetup(0.02, 0, 8), "波高 H は0より大きくして下さい。"},
        {"2", planeSetup(0.02, 1, -8), "周期 T は0より大きくして下さい。"},
    };
    // Each case must throw CalcError with exactly its message; a normal return counts as a
    // failure. The cases are a zero position, a point beyond the offshore end of 10, a zero slope,
    // a zero height and a negative period.
    for (const auto& k : cases) {
        ShoalingModel model(c);
        ScriptedPrompts prompts;
        model.SetCalPoints(k.points);
        try {
            model.SetUp(k.setup, prompts);
            ADD_FAILURE() << "no refusal: " << k.message;
        } catch (const CalcError& e) {
            EXPECT_STREQ(e.what(), k.message);
        }
    }
}

TEST(ShoalingModel, AReverseSlopeIsRefusedForGoda) {
    const CoefficientSet c;
    ShoalingModel model(c);
    ScriptedPrompts prompts;
    ShoalingSetup s;
    s.uniformSlope = false;
    s.profileDistances = {0, 100, 200, 300};
    // The depth falls from 3 to 2 between 100 and 200 m offshore, which makes this a reverse
    // slope.
    s.profileDepths = {0, 3, 2, 5};
    s.offshoreEnd = 300;
    model.SetCalPoints("50");
    try {
        model.SetUp(s, prompts);
        ADD_FAILURE();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "選択した計算方法は逆勾配斜面には適用できません。");
    }
}

TEST(ShoalingModel, TheRangeBeyondDeepWaterIsCutOnlyWhenTheUserAgrees) {
    const CoefficientSet c;
    ShoalingSetup s = planeSetup(0.02, 1, 4);  // L0 ≈ 25 m: an offshore end of 100 m is deeper
    s.offshoreEnd = 100;
    ShoalingModel model(c);
    ScriptedPrompts prompts;
    model.SetCalPoints("2");
    // Declining the prompt makes SetUp return false instead of throwing, after asking exactly
    // once.
    prompts.answer = false;
    EXPECT_FALSE(model.SetUp(s, prompts));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0], "深海波領域は計算されません。よろしいですか。");
    prompts.answer = true;
    EXPECT_TRUE(model.SetUp(s, prompts));
    // Once the user agrees, the offshore end of the range is cut back to Xobs.
    EXPECT_DOUBLE_EQ(model.Xoff(), model.Xobs());
}

TEST(ShoalingModel, SettingsThatMakeADivisorZeroAreRefused) {
    CoefficientSet c;
    // Zero PDF divisions passes SetUp and is refused only by CalShoaling, whereas surfBeatSections
    // = 1 is refused by SetUp itself.
    c.GodaPdfDivisions = 0;
    ShoalingModel model(c);
    ScriptedPrompts prompts;
    model.SetCalPoints("2");
    ASSERT_TRUE(model.SetUp(planeSetup(0.02, 1, 8), prompts));
    EXPECT_THROW(model.CalShoaling(0, false), CalcError);
    ShoalingSetup s = planeSetup(0.02, 1, 8);
    s.surfBeatSections = 1;
    EXPECT_THROW(ShoalingModel(CoefficientSet{}).SetUp(s, prompts), CalcError);
}

TEST(GodaModelAtDepth, EqualsTheFullRunAtThatPoint) {
    const CoefficientSet c;
    // Uses the same height 2, period 8, slope 0.02 and depth 4 as the full run below, so the two
    // must agree to within 1e-12.
    const GodaAtDepth one = GodaModelAtDepth(2, 8, 0.02, 4, 0.1, 8, c);
    ShoalingSetup s = planeSetup(0.02, 2, 8);
    const ShoalingRun run = runPlane(c, s, "4");
    EXPECT_NEAR(one.step.Hrms, run.points[0].step.Hrms, 1e-12);
    EXPECT_NEAR(one.step.Hhighest[1], *run.points[0].step.H1_10, 1e-12);
    EXPECT_NEAR(one.step.eta, run.points[0].step.eta, 1e-12);
}

TEST(BreakerHeight, BreakerDepthOnTheStepGrid) {
    const CoefficientSet c;
    const auto p = BreakerHeight(1, 8, 0.02, c);
    ASSERT_TRUE(p.has_value());
    const double L0 = c.Gravity * 64 / (2 * M_PI);
    // The breaker depth must be a whole number of 0.025 m steps below L0/2, so n has to come out
    // an integer.
    const double n = (L0 / 2 - p->hb) / 0.025;
    EXPECT_NEAR(n, std::round(n), 1e-6);
    EXPECT_GT(p->Hb / p->hb, 0.6);
    EXPECT_LT(p->Hb / p->hb, 1.4);
    EXPECT_GT(p->Hb, 1.0);  // shoaled above H0 before breaking

    CoefficientSet neverBreaks;
    // With this coefficient the wave never reaches its breaker limit, so no breaker point is
    // returned.
    neverBreaks.GodaBreakerA = 100;
    EXPECT_FALSE(BreakerHeight(1, 8, 0.02, neverBreaks).has_value());
    // A zero height, period or slope is refused with CalcError.
    EXPECT_THROW(BreakerHeight(0, 8, 0.02, c), CalcError);
    EXPECT_THROW(BreakerHeight(1, 0, 0.02, c), CalcError);
    EXPECT_THROW(BreakerHeight(1, 8, 0, c), CalcError);
}

}  // namespace
}  // namespace nagiro
