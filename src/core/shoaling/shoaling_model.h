#pragma once
// The wave-shoaling calculation as one object that the shoaling window, the tabs of the main
// window and the time-series tools drive without a window: the profile and the display range
// (SetUp), the offshore wave (SetOffshoreWave), the estimation points (SetCalPoints) and the
// march (CalShoaling) of the transformation model the caller chose (setModel; Goda's (1975)
// model unless another is set).
//   abscissae: depths h (m) or distances x (m) from the shoreline, as the user chose
//   H0, T0  the offshore height and period in the model's definitions: Goda's model takes the
//           equivalent deep-water significant height H0' and T1/3, the energy-flux models the
//           r.m.s. height at the observation point and Tp

#include <optional>
#include <string>
#include <vector>

#include "common/progress.h"
#include "common/prompts.h"
#include "settings/coefficient_set.h"
#include "shoaling/beach_profile.h"
#include "shoaling/goda_transformation.h"
#include "shoaling/march_step.h"
#include "shoaling/step_velocity.h"

namespace nagiro {

enum class TXItem { xiDepth = 0, xiDistance = 1 };

// The inputs of a shoaling run as numbers (the window's fields, parsed).
struct ShoalingSetup {
    bool uniformSlope = true;
    double slope = 0.1;                       // plane slope tanβ (–)
    std::vector<double> profileDistances;     // a measured profile (m), shoreline first
    std::vector<double> profileDepths;        // (m) below the profile datum
    TXItem axis = TXItem::xiDepth;            // a profile always uses distances
    double offshoreEnd = 10, onshoreEnd = 0;  // display and march range, in abscissa units
    bool observationInDeepWater = true;
    double observation = 0;    // observation depth or distance (abscissa units) otherwise
    double height = 3;         // offshore wave height H (m)
    int heightDefinition = 0;  // 0 "有義波高", 1 "ｒｍｓ波高"
    double period = 8;         // T (s)
    int periodDefinition = 0;  // 0 "有義波周期", 1 "スペクトルピーク周期"
    double tide = 0;           // mean water level above the profile datum (m)
    double slopeWindow = 1;    // f_SL: seaward fitting distance of the local slope (wavelengths)
    int surfBeatSections = 8;  // M
};

// One estimation point: the statistics at the step whose midpoint is the point.
struct ShoalingPointResult {
    double position = 0;  // as entered (depth or distance, m)
    bool reached = false;
    MarchStep step;                        // Hrms, H1/3, η, ... (Goda's extras beside them)
    std::vector<double> density;           // Goda's model: N + 1 ordinates of H/H0 over 0 … x1
    std::optional<StepVelocity> velocity;  // when the run computed velocities
};

struct ShoalingRun {
    std::vector<ShoalingPointResult> points;  // in the order of the sorted entries
    std::vector<MarchStep> march;             // every step inside the display range
    std::vector<StepVelocity> marchVelocity;  // one per step of march, when computed
    double Ucmax = 0, X_Umax = 0;  // largest velocity shown inside the range and where (m)
    double h_Umax = 0;             // the still-water depth there (m)
    bool cancelled = false;
    int unreached() const;
};

class ShoalingModel {
  public:
    explicit ShoalingModel(const CoefficientSet& coefficients);
    ShoalingModel(const ShoalingModel&) = delete;
    ShoalingModel& operator=(const ShoalingModel&) = delete;

    // The transformation model of the next SetUp and CalShoaling; the caller keeps it alive.
    void setModel(const TransformationModel& model) { model_ = &model; }
    const TransformationModel& model() const { return *model_; }

    // The profile, the range and the observation point; throws CalcError with the user's
    // message for a failed check, returns false when the user declines to cut the range at
    // the observation point. Call SetCalPoints first.
    bool SetUp(const ShoalingSetup& setup, Prompts& prompts);
    // T0, H0 and L0 from the entered period and height and their definitions.
    void SetOffshoreWave(double T, double H, int periodDefinition, int heightDefinition);
    // The comma-separated estimation points, sorted deepest (or farthest) first.
    void SetCalPoints(const std::string& list);
    void SetCalPoints(std::vector<double> points);
    // A plane slope for callers without a window: depth abscissae, Hs0 and Ts as given.
    void SetUp_UniformSlope(double Hs0, double Ts, double slope, std::vector<double> depths);

    // Runs the model; `keepMarch` records every step inside the range. With `velocity`, each
    // step inside the range gets its near-bed velocity (a step function that throws stops the
    // run with its message).
    ShoalingRun CalShoaling(double tide, bool keepMarch, const ProgressCallback& progress = {},
                            const StepVelocityFunction& velocity = {});
    // The run of a caller that needs the estimation points only (a time-series tool, once per
    // sample): the march ends after the last point or at a point on dry land at this tide,
    // and velocities are computed at the points only.
    ShoalingRun CalShoalingAtPoints(double tide, const ProgressCallback& progress = {},
                                    const StepVelocityFunction& velocity = {});

    double H0() const { return H0_; }
    double T0() const { return T0_; }
    double L0() const { return L0_; }
    double Xon() const { return Xon_; }
    double Xoff() const { return Xoff_; }
    double Xobs() const { return Xobs_; }
    TXItem axis() const { return axis_; }
    const std::vector<double>& Pcal() const { return Pcal_; }
    const BeachProfile& profile() const { return profile_; }

  private:
    double toDistance(double abscissa) const;  // at tide 0
    MarchInputs marchInputs(double tide, bool needSlope);

    const CoefficientSet& c_;
    GodaTransformation goda_;
    const TransformationModel* model_ = &goda_;
    BeachProfile profile_;
    TXItem axis_ = TXItem::xiDepth;
    double H0_ = 0, T0_ = 0, L0_ = 0;
    double Xon_ = 0, Xoff_ = 0, Xobs_ = 0;
    bool observedInDeepWater_ = false;  // Xobs follows L0
    double slopeWindow_ = 1;
    int surfBeatSections_ = 8;
    std::vector<double> Pcal_;
};

// Goda's statistics at one depth of a plane slope (the wave-height distribution tab): Hrms,
// the mean, the means of the highest fractions (1/3 and P), the set-up and the density.
struct GodaAtDepth {
    GodaStep step;  // with the means of the highest 1/3 and P
    std::vector<double> density;
};
GodaAtDepth GodaModelAtDepth(double Hs0, double Ts, double slope, double depth, double P,
                             int surfBeatSections, const CoefficientSet& coefficients);

}  // namespace nagiro
