#include "velocity/max_velocity_waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/fp_guard.h"
#include "numerics/wave_number.h"
#include "velocity/bottom_velocity.h"

namespace nagiro {

MaxVelocityWaveform MaxVelocityWaveformParameters(const MaxVelocityWaveformInputs& in,
                                                  const CoefficientSet& c) {
    constexpr double kPi = std::numbers::pi;
    const double k = WaveNumber(in.T, in.h, c.Gravity);
    const double L = 2 * kPi / k;
    MaxVelocityWaveform w;
    w.UAiry = finite(2 * kPi / in.T * (in.Hmax / 2) * CoshOverSinh(k * in.z, k * in.h));
    w.Ur = in.Hmax * L * L / (in.h * in.h * in.h);
    const double rel = in.Hmax / in.h;
    w.Ua = finite((1 - 0.471 * std::tanh(1.46 * std::pow(rel, 1.44))) * (3.77 * in.Hs / L + 0.947) *
                  w.UAiry);
    w.Tpp = finite(std::min(1.0, 0.515 * (1 + std::exp(-0.00939 * w.Ur))) * in.T / 2);
    w.Tzp = finite((1 - 0.967 * std::tanh(0.855 * std::pow(rel, 0.883))) * in.T / 4);
    return w;
}

}  // namespace nagiro
