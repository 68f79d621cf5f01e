#include "common/gamma_func.h"

#include <cmath>
#include <numbers>

namespace nagiro {

double gammaFunc(double x) {
    double product = 1.0;
    while (x > 1.25) {
        x -= 1.0;
        product *= x;
    }
    return x > 0.75 ? product : product * std::sqrt(std::numbers::pi);
}

}  // namespace nagiro
