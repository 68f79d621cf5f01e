#pragma once
// What every steady-wave theory (linear, Stokes, cnoidal, Fourier) shares: the theory choice and
// the outputs of a solved wave. The theories return numbers only; the steady-wave controller
// draws their fields and formats their rows, and other models (shoaling) call them directly.
//   d  depth (m) > 0; T  period (s) > 0; H  wave height (m) > 0; z  height above the bed (m)

namespace nagiro {

// RadioGroupWaveTheory: 0 "微小振幅波理論", 1 "５次ストークス波理論", 2 "５次クノイド波理論",
// 3 "フーリエ近似法".
enum class WaveTheory { Linear = 0, Stokes = 1, Cnoidal = 2, Fourier = 3 };

struct SteadyWaveOutputs {
    double L = 0;        // wavelength (m)
    double C = 0;        // celerity (m/s)
    double eta_max = 0;  // crest elevation above the still water level (m)
    double eta_min = 0;  // trough elevation, negative (m)
    double Umax = 0;     // horizontal velocity at z under the crest (m/s)
    double Umin = 0;     // horizontal velocity at z under the trough, negative (m/s)
};

}  // namespace nagiro
