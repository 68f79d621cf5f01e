#pragma once
// Height continuation of the scaled stream-function equations (stream_function_scaled_system.h),
// the way the stream-function literature reaches steep and long waves (Rienecker & Fenton
// 1981; Fenton 1988): start from a wave low enough to be nearly linear, where Newton's method
// from linear theory cannot miss the wave, and raise the height in steps, each started from
// the straight-line extrapolation of the two previous solutions. The step grows while Newton's
// method converges quickly and is halved when it fails or lands on a solution that is no wave
// (stream_function_checks.h). The order N is raised where the surface series has not converged.
//   units: d = g = 1 (lengths in d, times in √(d/g))
//   T      period;  H  height asked for;  N  order asked for (at least this order is returned)
//   Hmax   limiting height of the wave at its own wavelength, d·WaveBreakingLimit(L/d) with L
//          the wavelength of the solution itself (breaking_limit.h)

#include <vector>

namespace nagiro {

enum class ContinuationOutcome {
    Reached,       // the wave of height H, a steady wave with a converged series
    AboveLimit,    // H is above the limiting height of the wave at its own wavelength
    Stalled,       // the steps became too small below that limit, or the series did not converge
                   // at the largest order
    OrderTooHigh,  // the wave of height H was solved, but not at the order asked for: the
                   // system is too ill-conditioned there (harmonic i of a wave of height H
                   // varies like e^(i·k·H) from trough to crest, beyond double precision when
                   // N·k·H is above about 40)
};

struct ContinuationResult {
    ContinuationOutcome outcome = ContinuationOutcome::Stalled;
    int N = 0;              // order of x
    std::vector<double> x;  // the last accepted state, ScaledLayout{N}
    double height = 0;      // the height of x
    int stages = 0;         // heights accepted
    int iterations = 0;     // Newton steps over all heights and orders
    // AboveLimit: the limiting height interpolated between the last wave below it and the first
    // above it (where the height equals the limit at the own wavelength), and that wavelength.
    // Stalled: the limit at the wavelength of the last wave solved.
    double limitingHeight = 0;
    double limitingWavelength = 0;
    // OrderTooHigh: the largest order at which the wave was solved (x is at that order).
    int largestOrder = 0;
};

// The continuation to height H for period T, of order at least N and at most maxOrder.
ContinuationResult continueToHeight(double T, double H, int N, int maxOrder);

}  // namespace nagiro
