#pragma once
// One wave by the four steady-wave theories side by side: what each gives, whether the wave
// lies in its range of validity, which one to trust, and where the wave sits on the
// Le Méhauté (1976) diagram. The theories run silently (no questions); a theory that cannot be
// solved is reported, never shown with numbers.
//   d  depth (m) > 0;  T  period (s) > 0;  H  wave height (m) > 0;  z  height above the bed (m)
//   Ur = H·L²/d³  Ursell number; the verdicts take L of linear theory (the status bar's Ur),
//                 the table shows each theory's own
//   Hmax = d·WaveBreakingLimit(L/d)  limiting height at the theory's own wavelength (m)
//   r2   second-order crest correction of Stokes theory relative to H/2:
//        (kH/8)·cosh kd·(2 + cosh 2kd)/sinh³ kd; kH/4 in deep water, 3Ur/(32π²) in shallow
//        water, so one number measures the nonlinearity across the whole diagram
// Ranges of validity:
//   linear   r2 <= kLinearCrestCorrectionLimit
//   Stokes   Ur <= UrsellLimitCnoidal (the status bar's "ストークス波適用範囲"), converged
//   cnoidal  Ur >  UrsellLimitCnoidal, m >= 1/2, H/d <= 0.55, a root of the celerity residual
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
