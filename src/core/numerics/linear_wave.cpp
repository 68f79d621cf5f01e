#include "numerics/linear_wave.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "common/fp_guard.h"
#include "numerics/wave_number.h"

namespace nagiro {

LinearWaveValues linearWaveValues(double h, double T, double H, double z,
                                  const CoefficientSet& coefficients) {
    FpGuard guard;
    const double g = coefficients.Gravity;
    const double pi = std::numbers::pi;
    LinearWaveValues v;
    v.sigma = 2.0 * pi / T;
    v.k = WaveNumber(T, h, g);
    v.L = 2.0 * pi / v.k;
    v.C = v.L / T;
    v.L0 = g * T * T / (2.0 * pi);
    const double kh = v.k * h;
    v.n = (1.0 + 2.0 * kh / std::sinh(2.0 * kh)) / 2.0;
    v.Cg = v.n * v.C;
    v.Ks = std::sqrt(v.L0 / (2.0 * v.n * v.L));
    v.E = coefficients.Rho * g * H * H / 8.0 * v.Cg;
    const double sinhKh = std::sinh(kh);
    v.Um = v.sigma * (H / 2.0) * std::cosh(v.k * z) / sinhKh;
    v.Vm = v.sigma * (H / 2.0) * std::sinh(v.k * z) / sinhKh;
    v.Kp = std::cosh(v.k * z) / std::cosh(kh);
    guard.check();
    for (double x : {v.n, v.Ks, v.E, v.Um, v.Vm, v.Kp})
        finite(x);
    return v;
}

}  // namespace nagiro
