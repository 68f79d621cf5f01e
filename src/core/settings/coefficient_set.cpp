#include "settings/coefficient_set.h"

#include <cmath>

#include "common/gamma_func.h"

namespace nagiro {

double jonswapBeta(double gamma) {
    return 0.0624 / (0.230 + 0.0336 * gamma - 0.185 / (1.9 + gamma)) *
           (1.094 - 0.01915 * std::log(gamma));
}

double wallopsBeta(double m) {
    return 0.0624 * std::pow(m, (m - 1.0) / 4.0) /
           (std::pow(4.0, (m - 5.0) / 4.0) * gammaFunc((m - 1.0) / 4.0)) *
           (1.0 + 0.7458 * std::pow(m + 2.0, -1.057));
}

double jonswapPeakRatio(double gamma) {
    return 1.0 / (1.0 - 0.132 * std::pow(gamma + 0.2, -0.559));
}

double wallopsPeakRatio(double m) {
    return 1.0 / (1.0 - 0.283 * std::pow(m - 1.5, -0.684));
}

}  // namespace nagiro
