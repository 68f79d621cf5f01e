#pragma once
// The steady-wave table as the program shows it, built from a theory's numbers: one typed value
// per row, with the labels each theory has always used.

#include "controllers/calculation_result.h"
#include "numerics/linear_wave.h"
#include "numerics/steady_wave.h"

namespace nagiro {

// " (shallow water)" for h/L < 0.04, " (deepwater)" for h/L > 0.5, else " (intermediate depth)".
const char* depthClass(double hOverL);

// The nine rows of the linear theory for depth h (m).
void addLinearWaveRows(const LinearWaveValues& v, double h, CalculationResult& result);

// The seven rows of a nonlinear theory (Stokes, cnoidal, Fourier) for depth d (m).
void addSteadyWaveRows(WaveTheory theory, const SteadyWaveOutputs& out, double d,
                       CalculationResult& result);

}  // namespace nagiro
