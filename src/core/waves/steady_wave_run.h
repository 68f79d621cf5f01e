#pragma once
// The steady-wave tab's calculation, headless: the field texts and choices in, the result
// grid out. The desktop tab and `nagiro-cli steady` both run it.

#include <string>

#include "common/prompts.h"
#include "common/result_grid.h"
#include "settings/coefficient_set.h"

namespace nagiro {

enum class WaveTheory { Linear = 0, Stokes = 1, Cnoidal = 2, Fourier = 3 };

struct SteadyWaveInputs {
    std::string depth = "10";           // EditDepth, h (m)
    std::string period = "8";           // EditPeriod, T (s)
    std::string height = "3";           // EditHeight, H (m)
    std::string calDepth = "0";         // EditCalDepth, z above the bed (m)
    std::string order = "20";           // EditN_SFW, Fourier order N
    std::string theta0 = "0.5";         // Edittheta0, initial phase (fraction of 2π)
    std::string outputNumPoint = "500";  // EditOutputNumPoint, graph intervals per period
    WaveTheory theory = WaveTheory::Linear;  // RadioGroupWaveTheory
    int stokesApproximation = 0;             // RadioGroupStokesApproximation (celerity definition)
};

struct SteadyWaveResult {
    ResultGrid grid;
};

// Runs the calculation into result. Throws CalcError with the user's message when it must
// stop; the rows written before that point stay in result.grid.
void runSteadyWave(const SteadyWaveInputs& inputs, const CoefficientSet& coefficients,
                   Prompts& prompts, SteadyWaveResult& result);

}  // namespace nagiro
