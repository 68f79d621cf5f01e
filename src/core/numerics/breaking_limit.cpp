#include "numerics/breaking_limit.h"

namespace nagiro {

double WaveBreakingLimit(double r) {
    const double numerator = 0.141063 * r + 0.0095721 * r * r + 0.0077829 * r * r * r;
    const double denominator = 1.0 + 0.078834 * r + 0.0317567 * r * r + 0.0093407 * r * r * r;
    return numerator / denominator;
}

}  // namespace nagiro
