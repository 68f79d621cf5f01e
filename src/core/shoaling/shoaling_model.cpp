/*
 * Holds one shoaling case (profile, axis, offshore wave, march range, observation point and
 * estimation points), turns it into MarchInputs for the chosen TransformationModel, and collects
 * the model's points and optional per-step velocities into a ShoalingRun. SetCalPoints stores
 * entries sorted largest first; SetUp validates them against the range, installs the profile, then
 * the offshore wave, then converts the range and observation abscissae to distances at tide 0.
 * Both run methods set the profile's tide while building the inputs. GodaModelAtDepth builds a
 * throwaway model on a plane slope for a single depth.
 */
#include "shoaling/shoaling_model.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/calc_error.h"
#include "common/csv_field.h"
#include "common/field_parse.h"

namespace nagiro {

int ShoalingRun::unreached() const {
    return static_cast<int>(std::count_if(points.begin(), points.end(),
                                          [](const ShoalingPointResult& p) { return !p.reached; }));
}

// Until SetUp installs one, the profile is a plane slope of 0.1, and model_ points at the owned
// goda_.
ShoalingModel::ShoalingModel(const CoefficientSet& coefficients)
    : c_(coefficients), goda_(coefficients), profile_(BeachProfile::planeSlope(0.1, 1)) {}

void ShoalingModel::SetOffshoreWave(double T, double H, int periodDefinition,
                                    int heightDefinition) {
    if (!(T > 0) || !std::isfinite(T))
        throw CalcError("周期 T は0より大きくして下さい。");
    if (!(H > 0) || !std::isfinite(H))
        throw CalcError("波高 H は0より大きくして下さい。");
    const OffshoreWave wave =
        model_->offshoreWave(T, H, periodDefinition, heightDefinition, c_.RTp);
    T0_ = wave.T0;
    H0_ = wave.H0;
    L0_ = c_.Gravity * T0_ * T0_ / (2 * M_PI);
    profile_.setDeepWaterPoint(L0_);
    // A wave given in deep water is observed at the depth of its own wavelength, whatever the
    // wave of the set-up was (a time-series tool sets a new wave for every sample).
    if (observedInDeepWater_) {
        // The depth L0 is located at tide 0 and the profile's tide is then restored, so Xobs does
        // not move with the tide.
        const double tide = profile_.tide();
        profile_.setTide(0);
        Xobs_ = profile_.htox(L0_);
        profile_.setTide(tide);
    }
}

void ShoalingModel::SetCalPoints(const std::string& list) {
    std::vector<double> points;
    if (!list.empty()) {
        // The field count is the number of commas plus one; an empty list gives no points and
        // clears Pcal_.
        const long fields = std::count(list.begin(), list.end(), ',') + 1;
        if (fields > 101)
            throw CalcError("推定場所は101か所までです。");
        for (int n = 0; n < fields; ++n)
            points.push_back(readFloat(CsvField(list, n)));
    }
    SetCalPoints(std::move(points));
}

void ShoalingModel::SetCalPoints(std::vector<double> points) {
    for (double p : points) {
        if (!std::isfinite(p))
            throw CalcError("推定場所の位置が数ではありません。");
    }
    // Descending order puts the deepest or farthest entry first; SetUp's front/back checks depend
    // on it, and marchInputs passes this order on unchanged as Xcal.
    std::sort(points.begin(), points.end(), std::greater<>());
    Pcal_ = std::move(points);
}

double ShoalingModel::toDistance(double abscissa) const {
    if (axis_ == TXItem::xiDistance)
        return abscissa;
    // A copy at tide 0, so this const method leaves profile_'s current tide alone and the same
    // depth always maps to the same distance.
    BeachProfile datum = profile_;
    datum.setTide(0);
    return datum.htox(abscissa);
}

bool ShoalingModel::SetUp(const ShoalingSetup& s, Prompts& prompts) {
    double xon = s.onshoreEnd, xoff = s.offshoreEnd;
    if (!std::isfinite(xon) || !std::isfinite(xoff) || !(xoff > xon))
        throw CalcError("表示範囲は岸側端点 < 沖側端点として下さい。");
    if (!Pcal_.empty()) {
        const char* fault = nullptr;
        // After the descending sort back() is the smallest entry and front() the largest, so these
        // two checks cover every point.
        if (!(Pcal_.back() > 0))
            fault = "推定場所の位置は>0として下さい。";
        else if (!(xon <= Pcal_.back() && Pcal_.front() <= xoff))
            fault = "推定場所は表示範囲の中になければなりません。";
        if (fault != nullptr) {
            CalcError e(fault);
            e.setInput("points");
            throw e;
        }
    }
    if (!(s.slopeWindow > 0) || !std::isfinite(s.slopeWindow))
        throw CalcError("海底勾配の定義沖側距離は0より大きくして下さい。");
    if (s.surfBeatSections < 2)
        throw CalcError("サーフビートの区分数は2以上にして下さい。");
    slopeWindow_ = s.slopeWindow;
    surfBeatSections_ = s.surfBeatSections;
    if (s.uniformSlope) {
        profile_ = BeachProfile::planeSlope(s.slope, 1);
        axis_ = s.axis;
    } else {
        profile_ = BeachProfile::fromPoints(s.profileDistances, s.profileDepths);
        if (model_->needsRisingProfile() && !profile_.risesSeaward())
            throw CalcError("選択した計算方法は逆勾配斜面には適用できません。");
        axis_ = TXItem::xiDistance;  // a measured profile is drawn against distance only
    }
    // Runs after the new profile is installed so that setDeepWaterPoint lands on it; its own Xobs
    // update reads the previous observedInDeepWater_ and is overwritten just below.
    SetOffshoreWave(s.period, s.height, s.periodDefinition, s.heightDefinition);
    Xon_ = toDistance(xon);
    Xoff_ = toDistance(xoff);
    observedInDeepWater_ = s.observationInDeepWater;
    if (s.observationInDeepWater) {
        Xobs_ = profile_.htox(L0_);
    } else {
        if (!(s.observation > 0) || !std::isfinite(s.observation))
            throw CalcError("観測水深を指定して下さい。");
        Xobs_ = toDistance(s.observation);
    }
    if (Xoff_ > Xobs_) {
        const std::string region = s.observationInDeepWater ? "深海波" : "観測点より沖側の";
        // Declining returns false with the profile, wave, Xon and the other members above already
        // replaced.
        if (!prompts.warningYesNo(region + "領域は計算されません。よろしいですか。"))
            return false;
        Xoff_ = Xobs_;
    }
    return true;
}

void ShoalingModel::SetUp_UniformSlope(double Hs0, double Ts, double slope,
                                       std::vector<double> depths) {
    axis_ = TXItem::xiDepth;
    profile_ = BeachProfile::planeSlope(slope, 1);
    SetOffshoreWave(Ts, Hs0, 0, 0);
    Xon_ = 0;
    // These are distances: the march runs from the shoreline to half a deep-water wavelength out
    // and is observed at depth L0.
    Xoff_ = L0_ / 2;
    Xobs_ = profile_.htox(L0_);
    SetCalPoints(std::move(depths));
}

MarchInputs ShoalingModel::marchInputs(double tide, bool needSlope) {
    MarchInputs in;
    in.H0 = H0_;
    in.T0 = T0_;
    in.Xobs = Xobs_;
    in.Xon = Xon_;
    in.surfBeatSections = surfBeatSections_;
    in.slopeWindow = slopeWindow_;
    in.localSlope = needSlope;
    // Points are converted at tide 0 before the tide is applied to profile_, which the march then
    // sees.
    for (double p : Pcal_)
        in.Xcal.push_back(toDistance(p));
    profile_.setTide(tide);
    // Skips the leading points at or seaward of the observation point; the march never meets them,
    // so they stay unreached.
    while (in.firstPoint < in.Xcal.size() && !(in.Xcal[in.firstPoint] < Xobs_))
        ++in.firstPoint;
    in.progressFrom = Xon_;
    in.progressTo = Xoff_;
    return in;
}

namespace {

ShoalingRun emptyRun(const std::vector<double>& Pcal) {
    ShoalingRun run;
    run.points.resize(Pcal.size());
    for (size_t i = 0; i < Pcal.size(); ++i)
        run.points[i].position = Pcal[i];
    return run;
}

void keepPoint(ShoalingRun& run, MarchPoint& p) {
    ShoalingPointResult& row = run.points[p.index];
    row.reached = true;
    row.step = p.step;
    // The density is moved out, leaving the MarchPoint's vector empty.
    row.density = std::move(p.density);
}

}  // namespace

ShoalingRun ShoalingModel::CalShoaling(double tide, bool keepMarch,
                                       const ProgressCallback& progress,
                                       const StepVelocityFunction& velocity) {
    const MarchInputs in = marchInputs(tide, static_cast<bool>(velocity));
    ShoalingRun run = emptyRun(Pcal_);
    // Velocities of the steps inside the range, by position: an estimation point is a step's
    // own position.
    std::vector<std::pair<double, StepVelocity>> velocities;
    MarchStepCallback onStep;
    // Without march recording or velocities, onStep stays empty and the model is given no
    // callback.
    if (keepMarch || velocity) {
        onStep = [&](const MarchStep& step) {
            if (!(Xon_ <= step.x && step.x <= Xoff_))
                return;
            if (velocity) {
                const StepVelocity v = velocity(step);
                velocities.emplace_back(step.x, v);
                // The first velocity inside the range always sets the maximum, even when it is
                // zero or negative.
                if (v.shown() > run.Ucmax || velocities.size() == 1) {
                    run.Ucmax = v.shown();
                    run.X_Umax = step.x;
                    run.h_Umax = step.h;
                }
                if (keepMarch)
                    run.marchVelocity.push_back(v);
            }
            if (keepMarch)
                run.march.push_back(step);
        };
    }
    MarchResult result = model_->march(profile_, in, onStep, progress);
    run.cancelled = result.cancelled;
    for (MarchPoint& p : result.points) {
        keepPoint(run, p);
        // Matches a point to the latest recorded step at exactly the same x, searching from the
        // end; a point whose step fell outside [Xon, Xoff] gets no velocity.
        for (auto it = velocities.rbegin(); it != velocities.rend(); ++it) {
            if (it->first == p.step.x) {
                run.points[p.index].velocity = it->second;
                break;
            }
        }
    }
    return run;
}

ShoalingRun ShoalingModel::CalShoalingAtPoints(double tide, const ProgressCallback& progress,
                                               const StepVelocityFunction& velocity) {
    MarchInputs in = marchInputs(tide, static_cast<bool>(velocity));
    in.pointsOnly = true;
    ShoalingRun run = emptyRun(Pcal_);
    // With no step callback, velocities come only from each point's stored step, one call per
    // point met.
    MarchResult result = model_->march(profile_, in, {}, progress);
    run.cancelled = result.cancelled;
    for (MarchPoint& p : result.points) {
        keepPoint(run, p);
        if (velocity)
            run.points[p.index].velocity = velocity(run.points[p.index].step);
    }
    return run;
}

GodaAtDepth GodaModelAtDepth(double Hs0, double Ts, double slope, double depth, double P,
                             int surfBeatSections, const CoefficientSet& coefficients) {
    if (!(depth > 0) || !std::isfinite(depth))
        throw CalcError("水深は0より大きくして下さい。");
    ShoalingModel model(coefficients);
    model.SetUp_UniformSlope(Hs0, Ts, slope, {depth});
    GodaMarchInputs in;
    in.H0 = model.H0();
    in.T0 = model.T0();
    in.Xon = 0;
    in.Xcal = {model.profile().htox(depth)};
    // Asks for the means of the highest third and of the highest fraction P; the march stops at
    // its single point.
    in.P = {1.0 / 3, P};
    in.stopAtFirstPoint = true;
    in.surfBeatSections = surfBeatSections;
    GodaMarchResult result = GodaModel(model.profile(), in, coefficients);
    if (result.points.empty())
        throw CalcError("指定した水深まで波が到達しませんでした。");
    return {result.points[0].step, std::move(result.points[0].density)};
}

}  // namespace nagiro
