#pragma once
// Near-bed velocity along the energy-flux marches: Soulsby's spectral velocity of the step's
// significant height, or the velocity waveform of the highest waves of the Battjes-Groenendijk
// (2000) composite Weibull distribution.
//   h  depth of the step (m);  η  set-up (m);  Hrms  r.m.s. height (m);  T0 = Tp (s)
//   T1/3 = Tp/RTp;  q  upper probability of the highest waves, 0 < q < 1;  z  above the bed (m)

#include "settings/coefficient_set.h"
#include "shoaling/step_velocity.h"

namespace nagiro {

// "波動流速の表示" of the energy-flux models.
enum class EnergyFluxVelocityDisplay {
    Urms = 0,      // r.m.s. velocity
    Um = 1,        // √2·Urms
    Us = 2,        // significant velocity 2·Urms
    waveform = 3,  // "Ua*": the waveform of the highest waves
};

struct EnergyFluxVelocitySettings {
    EnergyFluxVelocityDisplay display = EnergyFluxVelocityDisplay::Urms;
    double q = 0.004;  // "最大波高の上側確率："
    double z = 0;      // "z (m) ="
};

// Throws CalcError naming the field: q outside (0, 1), z below 0.
void CheckEnergyFluxVelocitySettings(const EnergyFluxVelocitySettings& settings);

struct MaxVelocityBG {
    double H13 = 0;  // mean of the highest third (m)
    double Hq = 0;   // mean of the waves above the height exceeded with probability q (m)
    double UAiry = 0, Ua = 0, Tpp = 0, Tzp = 0;
};

// The composite Weibull heights at depth h on a foreshore of slope tanβ (>= 0), then the
// maximum-velocity waveform of (h, T, H1/3, Hq, z). Throws CalcError for a negative slope
// and for q outside (0, 1).
MaxVelocityBG CalMaxVelocityBG(double h, double slope, double Hrms, double T, double q, double z,
                               const CoefficientSet& coefficients);

// The function the shoaling model calls at each step: at the step's own period when the march
// gives one, else at Tp.
StepVelocityFunction EnergyFluxStepVelocityFunction(const EnergyFluxVelocitySettings& settings,
                                                    double Tp, const CoefficientSet& coefficients);

}  // namespace nagiro
