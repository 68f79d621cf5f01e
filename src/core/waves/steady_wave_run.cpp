#include "waves/steady_wave_run.h"

#include "common/field_parse.h"
#include "waves/linear_wave.h"

namespace nagiro {

void runSteadyWave(const SteadyWaveInputs& inputs, const CoefficientSet& coefficients,
                   Prompts& /*prompts*/, SteadyWaveResult& result) {
    const double h = readFloat(inputs.depth);
    const double T = readFloat(inputs.period);
    const double H = readFloat(inputs.height);
    const double z = readFloat(inputs.calDepth);
    result.grid.reset({"項目", "値"});
    if (T <= 0 || h <= 0 || H <= 0) return;

    // The theory operations read the graph settings first, before any row is written.
    readWaveGraphSettings(inputs.outputNumPoint, inputs.theta0);
    switch (inputs.theory) {
        case WaveTheory::Linear:
        default:
            CalLinearWave(h, T, H, z, coefficients, result.grid);
            break;
    }
}

}  // namespace nagiro
