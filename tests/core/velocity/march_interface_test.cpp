// Any transformation model runs through the same march, points and velocities as Goda's: a
// model that keeps the height constant is enough to show it.
#include <gtest/gtest.h>

#include "common/calc_error.h"
#include "core/answer_prompts.h"
#include "shoaling/shoaling_model.h"
#include "velocity/goda_step_velocity.h"

namespace nagiro {
namespace {

// Steps of 1 m of depth from the observation point, the height H0 everywhere, ending on the
// estimation points.
class ConstantHeightModel final : public TransformationModel {
  public:
    TransformationKind kind() const override { return TransformationKind::goda; }
    OffshoreWave offshoreWave(double T, double H, int, int, double) const override {
        return {H, T};
    }
    bool needsRisingProfile() const override { return false; }
    MarchResult march(const BeachProfile& profile, const MarchInputs& in,
                      const MarchStepCallback& onStep, const ProgressCallback&) const override {
        MarchResult r;
        size_t next = in.firstPoint;
        for (double xa = in.Xobs; xa > in.Xon;) {
            double xb = profile.xAfterDepthStep(xa, 1);
            if (next < in.Xcal.size() && xb <= in.Xcal[next])
                xb = in.Xcal[next];
            MarchStep s;
            s.xa = xa;
            s.x = xb;
            s.h = profile.xtoh(xb);
            if (!(s.h > 0))
                break;
            s.slope = profile.slope();
            s.Hrms = in.H0 / 1.4157;
            s.Hs = in.H0;
            s.H1_10 = 1.27 * in.H0;
            s.H1_250 = 1.67 * in.H0;
            if (onStep)
                onStep(s);
            if (next < in.Xcal.size() && xb == in.Xcal[next])
                r.points.push_back({next++, s, {}});
            xa = xb;
        }
        return r;
    }
};

TEST(MarchInterface, AStubModelGivesPointsAndVelocitiesLikeGodas) {
    const CoefficientSet c;
    ConstantHeightModel stub;
    ShoalingModel model(c);
    model.setModel(stub);
    model.SetCalPoints("2,4,6");
    ShoalingSetup s;
    s.slope = 0.02;
    s.height = 1;
    s.period = 8;
    AnswerPrompts prompts;
    ASSERT_TRUE(model.SetUp(s, prompts));
    GodaVelocitySettings v;
    v.method = GodaVelocityMethod::finiteAmplitude;
    v.display = GodaVelocityDisplay::Hs;
    const ShoalingRun run = model.CalShoaling(0, true, {}, GodaStepVelocityFunction(v, 8, c));
    EXPECT_EQ(run.unreached(), 0);
    ASSERT_EQ(run.marchVelocity.size(), run.march.size());
    for (const ShoalingPointResult& p : run.points) {
        SCOPED_TRACE(p.position);
        EXPECT_NEAR(p.step.h, p.position, 1e-9);
        EXPECT_EQ(p.step.Hs, 1);
        ASSERT_TRUE(p.velocity);
        // The same velocity as Goda's step function gives for that step.
        EXPECT_DOUBLE_EQ(p.velocity->Uc, GodaStepVelocity(v, 8, p.step, c).Uc);
        EXPECT_GT(p.velocity->Uc, 0);
    }
    // Shallower water, faster crest under the same height.
    EXPECT_GT(run.points[2].velocity->Uc, run.points[0].velocity->Uc);
    // A model without H1/250 cannot give the velocity of that height: a message, not a fault.
    MarchStep bare = run.points[0].step;
    bare.H1_250.reset();
    v.display = GodaVelocityDisplay::H250;
    EXPECT_THROW(GodaStepVelocity(v, 8, bare, c), CalcError);
}

}  // namespace
}  // namespace nagiro
