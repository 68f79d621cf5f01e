#include "spectra/freq_spectrum.h"

#include <cmath>

namespace nagiro {

double FreqSpectrum(double f, const CoefficientSet& c) {
    const double Tp = c.PeakPeriod;
    switch (c.SpectrumForm) {
        case 0:
        case 1: {
            const double T13 = Tp / c.RTp;
            // The Bretschneider-Mitsuyasu constant is 0.258 (not the 0.257 seen elsewhere).
            const double a = c.SpectrumForm == 0 ? 0.258 : 0.205;
            const double b = c.SpectrumForm == 0 ? 1.03 : 0.75;
            return a * std::pow(T13, -4.0) * std::pow(f, -5.0) *
                   std::exp(-b * std::pow(T13 * f, -4.0));
        }
        case 3: {
            const double m = c.mWallops;
            return c.BetaWallops * std::pow(Tp, 1.0 - m) * std::pow(f, -m) *
                   std::exp(-(m / 4.0) * std::pow(Tp * f, -4.0));
        }
        case 2:
        default: {
            const double x = Tp * f;
            // At Tp·f = 1 the exponent vanishes, so the choice of width there does not matter.
            const double sigma = x < 1.0 ? 0.07 : 0.09;
            const double peak = std::exp(-(x - 1.0) * (x - 1.0) / (2.0 * sigma * sigma));
            return c.BetaJONSWAP * std::pow(Tp, -4.0) * std::pow(f, -5.0) *
                   std::exp(-1.25 * std::pow(x, -4.0)) * std::pow(c.GammaJONSWAP, peak);
        }
    }
}

}  // namespace nagiro
