#include "shoaling/breaker_height.h"

#include <cmath>

#include "common/calc_error.h"
#include "numerics/wave_number.h"
#include "shoaling/shoaling_coefficients.h"

namespace nagiro {

std::optional<BreakerPoint> BreakerHeight(double H0, double T, double slope,
                                          const CoefficientSet& coefficients) {
    if (!(H0 > 0) || !std::isfinite(H0))
        throw CalcError("沖波波高は0より大きくして下さい。");
    if (!(T > 0) || !std::isfinite(T))
        throw CalcError("周期は0より大きくして下さい。");
    if (!(slope > 0) || !std::isfinite(slope))
        throw CalcError("海底勾配を0より大きくして下さい。");
    const double g = coefficients.Gravity;
    const ShutoShoaling shuto = ShutoShoaling::forWave(H0, T, g);
    const double L0 = shuto.L0;
    const double K = GodaBreakerSlopeFactor(slope, coefficients) * M_PI / L0;
    const double A = coefficients.GodaBreakerA;
    const double dh = 0.025 * H0;
    // Counting steps keeps the depths exact multiples of the step below L0/2.
    const long long steps = static_cast<long long>(std::floor(L0 / 2 / dh));
    double ha = L0 / 2, Ha = shuto.KsRegular(ha) * H0, etaA = 0;
    for (long long n = 1; n <= steps; ++n) {
        const double hb = L0 / 2 - static_cast<double>(n) * dh;
        if (!(hb > 0))
            break;
        const double hm = (ha + hb) / 2;
        const double khm = hm > 0 ? WaveNumber(T, hm, g) * hm : 0;
        const double Hb = shuto.KsRegular(hb) * H0;
        const std::optional<double> setUp = SetUpStep(etaA, Ha, Hb, hm, khm, etaA, 1e-4);
        if (!setUp)
            break;
        const double eta = *setUp;
        const double Hlim = A * L0 * (1 - std::exp(K * (hb + eta)));
        if (Hb >= Hlim)
            return BreakerPoint{Hlim, hb};
        ha = hb;
        Ha = Hb;
        etaA = eta;
    }
    return std::nullopt;
}

}  // namespace nagiro
