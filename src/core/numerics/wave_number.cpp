#include "numerics/wave_number.h"

#include <cmath>
#include <numbers>
#include <string>

#include "common/calc_error.h"
#include "common/messages.h"

namespace nagiro {

double WaveNumber(double T, double h, double g) {
    if (!(T > 0.0) || !(h > 0.0) || !std::isfinite(T) || !std::isfinite(h)) {
        throw CalcError(std::string(msg::kFloatInvalid));
    }
    const double omega = 2.0 * std::numbers::pi / T;
    const double omega2 = omega * omega;
    double k = omega2 / g;
    for (int step = 0; step < 1000; ++step) {
        const double t = std::tanh(k * h);
        const double f = g * k * t - omega2;
        const double df = g * (t + k * h * (1.0 - t * t));
        const double delta = f / df;
        k -= delta;
        if (std::fabs(delta / k) < 1e-6)
            return k;
    }
    throw CalcError("波数の計算が収束しません");
}

}  // namespace nagiro
