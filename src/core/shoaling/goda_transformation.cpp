#include "shoaling/goda_transformation.h"

#include <cmath>

namespace nagiro {

namespace {
constexpr double kHsOverHrms = 1.4157;
}

OffshoreWave SignificantOffshoreWave(double T, double H, int periodDefinition, int heightDefinition,
                                     double RTp) {
    return {heightDefinition == 1 ? kHsOverHrms * H : H, periodDefinition == 1 ? T / RTp : T};
}

OffshoreWave RmsPeakOffshoreWave(double T, double H, int periodDefinition, int heightDefinition,
                                 double RTp) {
    return {heightDefinition == 1 ? H : H / kHsOverHrms, periodDefinition == 1 ? T : T * RTp};
}

MarchStep MarchStepOf(const GodaStep& s) {
    MarchStep m;
    m.x = s.xm;
    m.xa = s.xa;
    m.h = s.hm;
    m.eta = s.eta;
    m.slope = s.slope;
    m.Hrms = s.Hrms;
    m.Hs = s.Hhighest.at(0);
    m.H1_10 = s.Hhighest.at(1);
    m.H1_250 = s.Hhighest.at(3);
    // Goda takes the mean of the highest 1/250 as the design maximum height.
    m.Hmax = s.Hhighest.at(3);
    m.goda = GodaStepExtras{s.Hmean, s.Hhighest.at(2), s.decayPercent, s.zetaRms, s.x1};
    return m;
}

MarchResult GodaTransformation::march(const BeachProfile& profile, const MarchInputs& in,
                                      const MarchStepCallback& onStep,
                                      const ProgressCallback& progress) const {
    GodaMarchInputs g;
    g.H0 = in.H0;
    g.T0 = in.T0;
    g.Xon = in.Xon;
    g.Xcal = in.Xcal;
    g.firstPoint = in.firstPoint;
    g.surfBeatSections = in.surfBeatSections;
    g.progressFrom = in.progressFrom;
    g.progressTo = in.progressTo;
    g.stopAfterLastPoint = in.pointsOnly;
    std::function<void(const GodaStep&)> onGodaStep;
    if (onStep)
        onGodaStep = [&](const GodaStep& s) {
            MarchStep step = MarchStepOf(s);
            step.T = in.T0;
            onStep(step);
        };
    GodaMarchResult goda = GodaModel(profile, g, c_, onGodaStep, progress);
    MarchResult result;
    result.cancelled = goda.cancelled;
    result.reachedX = goda.reachedX;
    for (GodaPoint& p : goda.points) {
        result.points.push_back({p.index, MarchStepOf(p.step), std::move(p.density)});
        result.points.back().step.T = in.T0;
    }
    return result;
}

}  // namespace nagiro
