#pragma once
// Linear dispersion relation ω² = g·k·tanh(k·h).
//   T  wave period (s), > 0
//   h  water depth (m), > 0
//   g  gravitational acceleration (m/s²)
// Returns the wave number k (rad/m); the wavelength is L = 2π/k.

namespace nagiro {

// Newton iteration from the deep-water value ω²/g until the relative step is below 1e-6.
// Throws CalcError for T <= 0 or h <= 0 (no caller passes them) and, as a safety net that
// valid inputs never reach, after 1000 steps without convergence.
double WaveNumber(double T, double h, double g);

}  // namespace nagiro
