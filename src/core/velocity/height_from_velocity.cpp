#include "velocity/height_from_velocity.h"

#include <cmath>

#include "numerics/wave_number.h"

namespace nagiro {

std::optional<double> HeightFromBottomVelocity(double Us, double T, double h, double g) {
    if (!(T > 0) || !(h > 0) || !std::isfinite(T) || !std::isfinite(h) || !(Us >= 0) ||
        !std::isfinite(Us))
        return std::nullopt;
    const double kh = WaveNumber(T, h, g) * h;
    if (kh > 700)  // sinh overflows near 710
        return std::nullopt;
    const double H = 2 * Us * std::sinh(kh) / (2 * M_PI / T);
    if (!std::isfinite(H))
        return std::nullopt;
    return H;
}

}  // namespace nagiro
