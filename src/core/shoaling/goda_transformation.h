#pragma once
// Goda's (1975) model behind the march interface: H0 is the equivalent deep-water significant
// height H0', T0 the significant period; the march starts in deep water (or just seaward of the
// first estimation point) whatever the observation point, and needs a profile whose depth never
// decreases seaward.

#include "settings/coefficient_set.h"
#include "shoaling/goda_model.h"
#include "shoaling/transformation_model.h"

namespace nagiro {

// The common record of one of Goda's steps (fractions kGodaFractions).
MarchStep MarchStepOf(const GodaStep& step);

class GodaTransformation final : public TransformationModel {
  public:
    explicit GodaTransformation(const CoefficientSet& coefficients) : c_(coefficients) {}

    TransformationKind kind() const override { return TransformationKind::goda; }
    OffshoreWave offshoreWave(double T, double H, int periodDefinition, int heightDefinition,
                              double RTp) const override {
        return SignificantOffshoreWave(T, H, periodDefinition, heightDefinition, RTp);
    }
    bool needsRisingProfile() const override { return true; }
    MarchResult march(const BeachProfile& profile, const MarchInputs& inputs,
                      const MarchStepCallback& onStep,
                      const ProgressCallback& progress) const override;

  private:
    const CoefficientSet& c_;
};

}  // namespace nagiro
