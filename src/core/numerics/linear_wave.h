#pragma once
// Small-amplitude (Airy) wave theory.
//   h  water depth (m), > 0        T  period (s), > 0
//   H  wave height (m), > 0        z  height above the bed (m), 0 = bed, h = still water level
// g and ρ come from the coefficient set.

#include "settings/coefficient_set.h"

namespace nagiro {

struct LinearWaveValues {
    double sigma = 0;  // angular frequency 2π/T (rad/s)
    double k = 0;      // wave number (rad/m)
    double L = 0;      // wavelength (m)
    double C = 0;      // celerity (m/s)
    double L0 = 0;     // deep-water wavelength gT²/2π (m)
    double n = 0;      // group-to-phase velocity ratio
    double Cg = 0;     // group velocity (m/s)
    double Ks = 0;     // shoaling coefficient
    double E = 0;      // energy flux ρgH²/8·Cg (W/m)
    double Um = 0;     // horizontal orbital velocity amplitude at z (m/s)
    double Vm = 0;     // vertical orbital velocity amplitude at z (m/s)
    double Kp = 0;     // pressure response function at z
};

// Every derived quantity; throws CalcError ("浮動小数点数のオーバーフロー" for k·h above
// about 355, where sinh(2kh) overflows) before returning anything.
LinearWaveValues linearWaveValues(double h, double T, double H, double z,
                                  const CoefficientSet& coefficients);

}  // namespace nagiro
