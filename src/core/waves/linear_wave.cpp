#include "waves/linear_wave.h"

#include <cmath>
#include <numbers>

#include "common/field_parse.h"
#include "common/fp_guard.h"
#include "format/number_format.h"
#include "waves/wave_number.h"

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

const char* depthClass(double hOverL) {
    if (hOverL < 0.04)
        return " (shallow water)";
    if (hOverL > 0.5)
        return " (deepwater)";
    return " (intermediate depth)";
}

WaveGraphSettings readWaveGraphSettings(const std::string& numPointsText,
                                        const std::string& theta0Text) {
    WaveGraphSettings s;
    s.numPoints = readInt(numPointsText);
    s.theta0 = readFloat(theta0Text);
    s.step = divide(2.0 * std::numbers::pi, s.numPoints);
    return s;
}

LinearWaveValues CalLinearWave(double h, double T, double H, double z,
                               const CoefficientSet& coefficients, ResultGrid& grid) {
    const LinearWaveValues v = linearWaveValues(h, T, H, z, coefficients);
    grid.addRow({"波長 L (m)", formatFixed(v.L, 15, 3)});
    grid.addRow({"L/h", formatFixed(v.L / h, 15, 3) + depthClass(h / v.L)});
    grid.addRow({"波速 C (m/s)", formatFixed(v.C, 15, 3)});
    grid.addRow({"群速度 Cg (m/s)", formatFixed(v.Cg, 15, 3)});
    grid.addRow({"浅水係数 Ks", formatFixed(v.Ks, 15, 3)});
    grid.addRow({"エネルギーフラックス E (Jm/s/m^2)", formatFixed(v.E, 15, 3)});
    grid.addRow({"水平軌道流速 Um (m/s)", formatFixed(v.Um, 10, 3)});
    grid.addRow({"鉛直軌道流速 Vm (m/s)", formatFixed(v.Vm, 10, 3)});
    grid.addRow({"圧力応答関数", formatFixed(v.Kp, 10, 3)});
    return v;
}

}  // namespace nagiro
