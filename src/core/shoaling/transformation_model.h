#pragma once
// The one interface of a random-wave transformation model: a march from the offshore wave
// across a beach profile to the shore that reports every step as a MarchStep and stops at the
// estimation points. The shoaling model object (shoaling_model.h) holds the profile, the
// offshore wave and the points, and runs whichever model its caller chose; Goda's (1975)
// model and the energy-flux models of Battjes-Janssen (1978) and Thornton-Guza (1983) are
// the three the program offers, and a test model needs nothing more than this.
//   distances x (m) seaward from the shoreline;  depths h (m) positive down, tide included
//   H0, T0  the offshore height and period in the model's own definitions (see offshoreWave)

#include <functional>
#include <vector>

#include "common/progress.h"
#include "shoaling/beach_profile.h"
#include "shoaling/march_step.h"

namespace nagiro {

// The models of the shoaling window's selector "波の浅水変形モデル", in its order.
enum class TransformationKind {
    goda = 0,            // "合田 (1975)のモデル"
    battjesJanssen = 1,  // "Battjes and Janssen (1978)のモデル"
    thorntonGuza = 2,    // "Thornton and Guza (1983)のモデル"
};

struct MarchInputs {
    double H0 = 0, T0 = 0;
    double Xobs = 0;           // the observation point (m); the energy-flux models start there
    double Xon = 0;            // shoreward end of the march (m), >= 0
    std::vector<double> Xcal;  // estimation points (m), seaward first
    size_t firstPoint = 0;     // the first of Xcal still to be met
    double progressFrom = 0, progressTo = 0;  // range over which progress runs (m)
    int surfBeatSections = 8;                 // M of Goda's model
    double slopeWindow = 1;   // f_SL: seaward fitting distance of the local slope (wavelengths)
    bool localSlope = false;  // fit the local slope of every step (velocity models need it)
    // A caller that wants the points only (the time-series tools): the march ends after the
    // last point, and a point on dry land at the current tide ends it too.
    bool pointsOnly = false;
};

struct MarchPoint {
    size_t index = 0;  // into Xcal
    MarchStep step;
    std::vector<double> density;  // Goda's model: N + 1 ordinates of H/H0 over 0 … x1
};

struct MarchResult {
    std::vector<MarchPoint> points;  // in the order met (seaward first)
    bool cancelled = false;
    double reachedX = 0;  // where the march ended (m)
};

using MarchStepCallback = std::function<void(const MarchStep&)>;

struct OffshoreWave {
    double H0 = 0, T0 = 0;
};

class TransformationModel {
  public:
    virtual ~TransformationModel() = default;

    virtual TransformationKind kind() const = 0;
    // H0 and T0 of the model from the entered height and period and their definitions
    // (height: 0 significant, 1 r.m.s.; period: 0 significant, 1 spectral peak).
    virtual OffshoreWave offshoreWave(double T, double H, int periodDefinition,
                                      int heightDefinition, double RTp) const = 0;
    // Whether the model needs a depth that never decreases seaward.
    virtual bool needsRisingProfile() const = 0;
    // Runs the march. `onStep` (may be empty) sees every step; a step function that throws
    // stops the march with its message. Progress in per cent; false from it cancels.
    virtual MarchResult march(const BeachProfile& profile, const MarchInputs& inputs,
                              const MarchStepCallback& onStep,
                              const ProgressCallback& progress) const = 0;
};

// Goda's definitions: H0' the significant height (1.4157·Hrms), T1/3 = Tp/RTp.
OffshoreWave SignificantOffshoreWave(double T, double H, int periodDefinition, int heightDefinition,
                                     double RTp);
// The energy-flux models' definitions: the r.m.s. height (H1/3/1.4157), Tp = RTp·T1/3.
OffshoreWave RmsPeakOffshoreWave(double T, double H, int periodDefinition, int heightDefinition,
                                 double RTp);

}  // namespace nagiro
