#pragma once
// Near-bed velocity along Goda's shoaling march: at each step, for the height chosen by the
// velocity display, the crest and trough velocities by the chosen method, with the
// breaking-point velocity taking over where the wave is beyond its limit.
//   h' = h + η  depth of the step with its set-up (m);  T0  significant period (s)
//   z  elevation above the bed (m);  Hb = WaveBreakingLimit(L/h')·h'  limiting height (m)

#include "settings/coefficient_set.h"
#include "shoaling/step_velocity.h"

namespace nagiro {

enum class GodaVelocityMethod {
    finiteAmplitude = 0,  // "有限振幅波理論": Stokes or cnoidal by the Ursell number
    fourier = 1,          // "フーリエ近似法"
    isobeHorikawa = 2,    // "磯部・堀川の式"
    elfrink = 3,          // "Elfrinkら(2006)の式"
    rovodaKobayashi = 4,  // "Rovoda & Kobayashi (2023)の式": the highest wave's waveform
};

// The height the velocity is computed for: 0 Hrms, 1 H1/3, 2 H1/250; 3 the waveform ("Ua*").
enum class GodaVelocityDisplay { Hrms = 0, Hs = 1, H250 = 2, waveform = 3 };

// The breaking-point velocity Ub.
enum class BreakerVelocityChoice {
    hedgesKirkgoz = 0,    // "Um=K√gH"
    denny = 1,            // "Um=K√g(h+H)"
    shishin = 2,          // "Um=K√gh"
    linear = 3,           // "微小振幅波理論"
    modifiedFourier = 4,  // "修正フーリエ近似法": the largest crest velocity below Hb
};

// When the breaking-point velocity replaces the theory's.
enum class BreakerRule {
    whenNotConverged = 0,  // "解が収束しないときのみ"
    fentonLimit = 1,       // "砕波限界(Fenton,1990)": H > Hb
    heightRatio = 2,       // "H/h >" ratio
};

struct GodaVelocitySettings {
    GodaVelocityMethod method = GodaVelocityMethod::finiteAmplitude;
    GodaVelocityDisplay display = GodaVelocityDisplay::Hs;
    BreakerVelocityChoice breakerVelocity = BreakerVelocityChoice::hedgesKirkgoz;
    BreakerRule rule = BreakerRule::whenNotConverged;
    double ratioLimit = 0.55;  // "H/h >" (used with BreakerRule::heightRatio)
    double z = 0;              // above the bed (m); the single-wave models take the bed
    int fourierOrder = 10;     // N of the Fourier method
    int celerityDefinition = 0;
    bool startsAtUpCrossing = true;  // waveform start of the Elfrink model
};

// Checks the settings (messages name the field); throws CalcError.
void CheckGodaVelocitySettings(const GodaVelocitySettings& settings);

// The velocity of one march step. A theory that fails for the step's wave gives way to the
// breaking-point velocity (tagged fallback) instead of stopping the march.
StepVelocity GodaStepVelocity(const GodaVelocitySettings& settings, double T0,
                              const MarchStep& step, const CoefficientSet& coefficients);

// The function the shoaling model calls at each step: at the step's own period T when the
// march gives one, else at T0.
StepVelocityFunction GodaStepVelocityFunction(const GodaVelocitySettings& settings, double T0,
                                              const CoefficientSet& coefficients);

}  // namespace nagiro
