#pragma once
// Fifth-order Stokes theory (Fenton 1985, "A fifth-order Stokes theory for steady waves",
// J. Waterway Port Coastal Ocean Eng. 111(2)).
//   d  depth (m) > 0;  T  period (s) > 0;  H  wave height (m) > 0;  z, y  heights above the bed (m)
//   k  wave number (rad/m);  ε = k·H/2;  S = sech(2kd);  θ  phase (rad), 0 at the crest
//   A[i][j], B[i][j]  coefficients of the velocity potential and of the surface (1 <= j <= i <= 5)
//   C0, C2, C4, D2, D4  celerity coefficients: c·√(k/g) = C0 + ε²C2 + ε⁴C4 with no mean
//                       Eulerian current (first definition), + ε²D2/kd + ε⁴D4/kd with no mean
//                       mass transport (second definition)

#include <array>

#include "numerics/harmonic_series.h"
#include "numerics/steady_wave.h"

namespace nagiro {

struct StokesCoefficients {
    std::array<std::array<double, 6>, 6> A{};  // A[i][j], zero outside 1 <= j <= i <= 5
    std::array<std::array<double, 6>, 6> B{};
    double C0 = 0, C2 = 0, C4 = 0, D2 = 0, D4 = 0;
};

// The tables at relative depth kd > 0.
StokesCoefficients stokesCoefficients(double kd);

// The wave number of the fifth-order dispersion relation, by Newton's method from the linear
// wave number (analytic derivative, relative step below 1e-6). definition 0: first, 1: second.
// Returns false when 100 steps do not converge or the iterate leaves k > 0.
bool stokesWaveNumber(int definition, double d, double T, double H, double g, double& k);

// The wave field once k is known.
struct StokesField {
    StokesField(double k, double d, double H, double g);
    double k, eps, V;  // V = C0·√(g/k³) (m²/s)
    // Beyond kd = kDeepLimit the wave is deep-water to double precision (corrections of order
    // e^(−2kd)), so the field is evaluated over the depth kDeepLimit/k with heights taken from
    // the surface: cosh(j·k·y) of the full depth overflows from kd ≈ 140 (j = 5) on.
    static constexpr double kDeepLimit = 100.0;
    double bedShift = 0;  // d − kDeepLimit/k when kd > kDeepLimit, else 0 (m)
    StokesCoefficients coefficients;
    double eta(double theta) const;          // elevation above the still water level (m)
    double u(double theta, double y) const;  // horizontal velocity (m/s)
    double v(double theta, double y) const;  // vertical velocity (m/s)

  private:
    friend HarmonicSeries stokesHarmonics(const StokesField& field, double y);
    double deepDecay(double& y) const;
};

// The field at the height y as harmonic sums, for the graphs.
HarmonicSeries stokesHarmonics(const StokesField& field, double y);

// The wave by fifth-order Stokes theory with the celerity definition 0 (first) or 1 (second).
struct StokesWave {
    StokesField field;
    SteadyWaveOutputs outputs;  // Umax, Umin at z
};

inline constexpr const char* kStokesNotConverged =
    "５次ストークス波の波数の計算が収束しませんでした。\n条件を変えてみて下さい。";

// The operation "５次ストークス波理論". Throws CalcError kStokesNotConverged when the
// wave-number iteration does not converge (the series is not meant for very shallow water or
// steep waves, where the fifth-order dispersion relation may have no root), and the
// floating-point message on an arithmetic fault.
StokesWave CalStokesWave(int definition, double d, double T, double H, double z, double g);

}  // namespace nagiro
