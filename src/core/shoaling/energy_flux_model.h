#pragma once
// The energy-flux models of random-wave transformation: the r.m.s. height of the wave field is
// carried from the observation point across the profile by the balance of the energy flux
//   d(E·Cg)/dx = Db + Df,  E = ρ·g·Hrms²/8,  Cg the linear group velocity at the peak period,
// stepping in depth as Goda's march does (0.25·H0 while h >= 2.5·H0, 0.05·H0 below), with
//   battjesJanssen  Battjes and Janssen (1978): bore dissipation, Hrms capped at the breaker
//                   height, and the set-up η from the radiation stress;
//   thorntonGuza    Thornton and Guza (1983): their dissipation, no cap, no set-up (η = 0).
// Bottom friction Df is optional and comes from the caller (the velocity library evaluates it).
//   H0  r.m.s. height at the observation point (m);  T0  spectral peak period Tp (s)
//   γ = 0.5 + 0.4·tanh(33·H0/L0) of the breaker height (Battjes and Stive, 1985)

#include <functional>

#include "settings/coefficient_set.h"
#include "shoaling/transformation_model.h"

namespace nagiro {

// Friction dissipation (W/m²) for the r.m.s. height Hrms (m), period T (s) and depth h (m).
using FrictionFunction = std::function<double(double Hrms, double T, double h)>;

class EnergyFluxModel final : public TransformationModel {
  public:
    // kind is battjesJanssen or thorntonGuza; an empty friction function: no bottom friction.
    EnergyFluxModel(TransformationKind kind, const CoefficientSet& coefficients,
                    FrictionFunction friction = {});

    TransformationKind kind() const override { return kind_; }
    OffshoreWave offshoreWave(double T, double H, int periodDefinition, int heightDefinition,
                              double RTp) const override {
        return RmsPeakOffshoreWave(T, H, periodDefinition, heightDefinition, RTp);
    }
    bool needsRisingProfile() const override { return false; }
    // Throws CalcError for H0 or T0 not above 0, an observation point on dry land, a set-up
    // that empties the water column ("x = …でηの計算に失敗しました。"), a step that cannot be
    // made and a march of more steps than any profile needs.
    MarchResult march(const BeachProfile& profile, const MarchInputs& inputs,
                      const MarchStepCallback& onStep,
                      const ProgressCallback& progress) const override;

  private:
    TransformationKind kind_;
    const CoefficientSet& c_;
    FrictionFunction friction_;
};

}  // namespace nagiro
