#pragma once
// When a solution of the collocation equations is a steady wave. The equations also have
// solutions that no wave has (several crests per period, a surface rising toward the trough,
// a series that has not converged); these checks tell them apart.
//   ηj     surface elevations at θj = j·π/N from the crest (j = 0) to the trough (j = N)
//   ai     amplitudes of the surface's cosine series (stream_function_surface.h)
//   H      wave height;  k  wave number;  kLinear  wave number of linear theory, same T and d
// A steady progressive wave of period T (no mean Eulerian current) has its crest as its highest
// point, a surface falling monotonically from crest to trough, a first harmonic larger than any
// other, and a wavelength not shorter than the linear one (its celerity grows with height:
// Stokes, cnoidal and stream-function solutions alike, Fenton 1988).

#include <vector>

#include "numerics/stream_function_surface.h"

namespace nagiro {

enum class WaveDefect {
    None,
    CrestNotHighest,
    SurfaceRisesTowardTrough,
    HigherHarmonicDominates,
    ShorterThanLinear,
};

// The first check the surface eta (N + 1 collocation values) and k fail, or None. The shape is
// judged on the collocation values up to rounding, and on the series between them up to the
// ripples a converged series may still have (in the long flat trough of a long wave the
// truncated amplitudes ripple the surface by about their own size).
WaveDefect steadyWaveDefect(const std::vector<double>& eta, double H, double k, double kLinear);

// Size of the last two surface amplitudes relative to H: (|a(N−1)| + |aN|)/H. A series that
// has converged ends in amplitudes far below the height.
double surfaceTail(const SurfaceSeries& surface, double H);

// The tail up to which the series counts as converged: the truncated amplitudes then change
// the surface by about a thousandth of the height, and the wavelength and crest by less (near
// breaking, doubling the order beyond it moves them by under 0.1 %).
inline constexpr double kTailTolerance = 1e-3;

}  // namespace nagiro
