#include "numerics/stream_function_checks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nagiro {

namespace {
constexpr double kPi = std::numbers::pi;
// Samples of the series per collocation interval for the shape checks.
constexpr int kSamplesPerInterval = 8;
// Rises toward the trough, as parts of H, that are no shape but the ripples of a series whose
// tail is within kTailTolerance, in the long flat trough of a long wave: at the collocation
// points (about a tenth of the tail at N = 20, L/d = 65) and between them (about the tail).
// The surfaces that are no wave rise by per cents of H.
constexpr double kNodeRiseTolerance = kTailTolerance;
constexpr double kSeriesRiseTolerance = 3 * kTailTolerance;
// Relative slack of the wavelength check: a small wave's k equals the linear one to within
// the convergence tolerance.
constexpr double kWaveNumberSlack = 1e-9;
}  // namespace

WaveDefect steadyWaveDefect(const std::vector<double>& eta, double H, double k, double kLinear) {
    const int N = static_cast<int>(eta.size()) - 1;
    for (int j = 1; j <= N; ++j) {
        if (eta[j] > eta[0])
            return WaveDefect::CrestNotHighest;
    }
    const SurfaceSeries surface(eta);
    const double first = surface.amplitude(std::min(1, N));
    for (int i = 2; i <= N; ++i) {
        if (std::fabs(surface.amplitude(i)) > first)
            return WaveDefect::HigherHarmonicDominates;
    }
    double lowestNode = eta[0];  // a rise is measured from the lowest point before it
    for (int j = 1; j <= N; ++j) {
        if (eta[j] > lowestNode + kNodeRiseTolerance * H)
            return WaveDefect::SurfaceRisesTowardTrough;
        lowestNode = std::min(lowestNode, eta[j]);
    }
    const double rise = kSeriesRiseTolerance * H;
    const int samples = kSamplesPerInterval * std::max(N, 1);
    const double crest = surface(0.0);
    double lowestSoFar = crest;
    for (int m = 1; m <= samples; ++m) {
        const double value = surface(m * kPi / samples);
        if (value > crest + rise)
            return WaveDefect::CrestNotHighest;
        if (value > lowestSoFar + rise)
            return WaveDefect::SurfaceRisesTowardTrough;
        lowestSoFar = std::min(lowestSoFar, value);
    }
    if (k > kLinear * (1.0 + kWaveNumberSlack))
        return WaveDefect::ShorterThanLinear;
    return WaveDefect::None;
}

double surfaceTail(const SurfaceSeries& surface, double H) {
    const int N = surface.order();
    const double last = std::fabs(surface.amplitude(N));
    const double beforeLast = N >= 2 ? std::fabs(surface.amplitude(N - 1)) : 0.0;
    return (last + beforeLast) / H;
}

}  // namespace nagiro
