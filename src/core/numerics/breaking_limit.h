#pragma once
// Limiting height of a progressive wave over a horizontal bed, as a rational fit in the
// relative wavelength.
//   r = L/h  wavelength over depth (–), >= 0
//   Hmax/h   limiting wave height over depth (–), 0 at r = 0, tends to 0.0077829/0.0093407
//            (about 0.833) for very long waves
// The fit reproduces the highest steady waves computed by the Fourier method (Williams 1981;
// Fenton 1990). The nearshore breaker formulas live with the nearshore module; this one sits
// here because the steady-wave status bar needs it.

namespace nagiro {

// Hmax/h for r = L/h; callers multiply by h. Defined for r >= 0.
double WaveBreakingLimit(double r);

}  // namespace nagiro
