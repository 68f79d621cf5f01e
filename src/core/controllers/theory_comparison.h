#pragma once
// One wave by the four steady-wave theories side by side: what each gives, whether the wave
// lies in its range of validity, which one to trust, and where the wave sits on the
// Le Méhauté (1976) diagram. The theories run silently (no questions); a theory that cannot be
// solved is reported, never shown with numbers.
//   d  depth (m) > 0;  T  period (s) > 0;  H  wave height (m) > 0;  z  height above the bed (m)
//   Ur = H·L²/d³  Ursell number; the table and the verdicts take each theory's own L (the
//                 status bar's Ur, of linear theory's L, chooses the recommended theory)
//   Hmax = d·WaveBreakingLimit(L/d)  limiting height at the theory's own wavelength (m)
//   r2   second-order crest correction of Stokes theory relative to H/2:
//        (kH/8)·cosh kd·(2 + cosh 2kd)/sinh³ kd; kH/4 in deep water, 3Ur/(32π²) in shallow
//        water, so one number measures the nonlinearity across the whole diagram
// Ranges of validity:
//   linear   r2 <= kLinearCrestCorrectionLimit
//   Stokes   Ur <= UrsellLimitCnoidal, H/Hmax <= kSeriesHeightRatioLimit
//   cnoidal  Ur >  UrsellLimitCnoidal, m >= 1/2, H/d <= 0.55, H/Hmax <= kSeriesHeightRatioLimit,
//            a root of the celerity residual
//   Fourier  converged (below its own limiting height)
// and for every theory H <= Hmax and the physical checks of waveDefects.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/chart_model.h"
#include "controllers/calculation_result.h"
#include "controllers/steady_wave_controller.h"
#include "numerics/steady_wave.h"
#include "settings/coefficient_set.h"

namespace nagiro {

inline constexpr const char* kVerdictApplicable = "適用範囲内";
inline constexpr const char* kVerdictOutOfRange = "適用範囲外";
inline constexpr const char* kVerdictNotSolved = "計算不能";

enum class Verdict { Applicable, OutOfRange, NotSolved };
const char* verdictText(Verdict v);

// Beyond this second-order crest correction (5 % of H/2) the linear wave is not a fair
// description: its crest and trough differ from the nonlinear ones by more than that.
inline constexpr double kLinearCrestCorrectionLimit = 0.05;
// A celerity further than this from the linear one (relative) is no steady wave: a nonlinear
// wave is faster than the linear one by less than a third up to breaking (the solitary wave
// √(g(d + H)) against √(gd) at H/d = 0.78).
inline constexpr double kCelerityDeviationLimit = 0.5;
// Cnoidal theory is used beyond this relative height only with a question on the tab.
inline constexpr double kCnoidalHeightRatioLimit = 0.55;
// Above this H/Hmax the fifth-order Stokes and cnoidal series are out of range. Against the
// Fourier method (N 20) the Stokes trough velocity Umin is within 11 % up to H/Hmax 0.7 at
// d/T of 10/8, 5/6, 20/10 and 50/6 (m/s), but 13 to 24 % off at 0.8 and 56 % at 0.99
// (d 10, T 8, H 6.7 m); crest elevations follow the same way at a smaller scale.
inline constexpr double kSeriesHeightRatioLimit = 0.7;

// Celerity of linear theory (m/s) for period T (s), depth d (m), gravity g (m/s²).
double linearCelerity(double T, double d, double g);

// r2 above for wave number k (rad/m), depth d (m), height H (m).
double secondOrderCrestCorrection(double k, double d, double H);

// The physical checks of a solved wave against linear theory's celerity Clinear (m/s): the
// reasons it is no steady wave (empty: none found). The crest stands higher above the still
// water level than the trough below it, both on their side of it, the celerity is near the
// linear one, the water under the crest is slower than the wave and the trough stays above
// the bed at depth d (m).
std::vector<std::string> waveDefects(const SteadyWaveOutputs& out, double Clinear, double d);

// The warning of a surface that leaves the water column of depth d (m): its lowest point
// ηmin (m) at or below the bed. Empty when it stays inside.
std::string waterColumnDefect(double etaMin, double d);

struct TheoryColumn {
    WaveTheory theory = WaveTheory::Linear;
    Verdict verdict = Verdict::NotSolved;
    std::vector<std::string> reasons;  // why out of range or not solved; the range met otherwise
    bool solved = false;
    SteadyWaveOutputs outputs;   // valid when solved
    double ursell = 0;           // H·L²/d³ with this theory's L
    double heightRatio = 0;      // H/Hmax at this theory's L
    std::vector<double> t, eta;  // the surface over one period (s, m), when solved
};

// Where the wave sits on the Le Méhauté diagram (both dimensionless).
struct DiagramPoint {
    double depth = 0;   // d/gT²
    double height = 0;  // H/gT²
};

struct TheoryComparisonResult : CalculationResult {
    std::array<TheoryColumn, 4> columns;  // linear, Stokes, cnoidal, Fourier
    double ursell = 0;                    // Ur of linear theory (the verdicts' Ur)
    double cnoidalM = 0;                  // the elliptic parameter found (0: not found)
    std::optional<WaveTheory> recommended;
    // Largest spread of the six wave values between the applicable theories (%), relative to
    // the recommended theory; none with fewer than two applicable theories.
    std::optional<double> spreadPercent;
    DiagramPoint point;
    ChartModel profiles = ChartModel::GraphWindowChart();  // η(t) of every solved theory
    ChartModel diagram = ChartModel::GraphWindowChart();   // Le Méhauté diagram
};

// Runs the four theories for the steady-wave inputs (the theory choice and the graph flags are
// not used; the point count and initial phase draw the profiles as the tab does). Grid: the
// item column, one column per theory and the spread (%) column; rows the wave values, Ur,
// H/Hmax, "判定" and "理由". Lines: the recommended theory and the spread. chartBefore keeps
// the graph window's styles.
TheoryComparisonResult runTheoryComparison(
    const SteadyWaveInputs& inputs, const CoefficientSet& coefficients,
    const ChartModel& chartBefore = ChartModel::GraphWindowChart());

// The Le Méhauté diagram for the coefficient set: the breaking limit, the Ursell limit between
// Stokes and cnoidal theory, the limit of linear theory, the depth classes and the point.
ChartModel leMehauteDiagram(const DiagramPoint& point, const CoefficientSet& coefficients,
                            const ChartModel& chartBefore = ChartModel::GraphWindowChart());

// The warnings a single-theory run adds under its result when its wave is outside the theory's
// validity (the physical checks; m < 1/2 of a cnoidal wave has its question); the numbers stay.
// d is the depth (m). Linear theory has none of these (its water column: waterColumnDefect).
std::vector<std::string> singleTheoryWarnings(WaveTheory theory, const SteadyWaveOutputs& out,
                                              double Clinear, double d);

}  // namespace nagiro
