#pragma once
// The steady-wave tab's calculation, headless: the field texts and choices in, the result
// grid, status texts and graph out. The desktop tab and `nagiro-cli steady` both run it.
//
// What the tab widget takes from here besides the run:
//   - refreshSteadyWaveStatus on every change of the height or period text, on a change of
//     the depth text when depthTextRefreshesStatus(new text), and when the tab is shown;
//   - showsStokesApproximation / showsFourierOrder when the theory selection changes;
//   - steadyWaveEnterTarget for the Enter key in an edit field;
//   - the check-box rules of steady_wave_graph.h.
// Sizing the grid columns (widest text + 10 px in the grid's font) is the widget's.

#include <optional>
#include <string>

#include "common/chart_model.h"
#include "common/prompts.h"
#include "controllers/calculation_result.h"
#include "controllers/input_descriptor.h"
#include "controllers/steady_wave_graph.h"
#include "numerics/steady_wave.h"
#include "settings/coefficient_set.h"

namespace nagiro {

struct SteadyWaveInputs {
    std::string depth = "10";                // EditDepth, h (m)
    std::string period = "8";                // EditPeriod, T (s)
    std::string height = "3";                // EditHeight, H (m)
    std::string calDepth = "0";              // EditCalDepth, z above the bed (m)
    std::string order = "20";                // EditN_SFW, Fourier order N (1 to 200)
    std::string theta0 = "0.5";              // Edittheta0, initial phase (fraction of 2π)
    std::string outputNumPoint = "500";      // EditOutputNumPoint, graph intervals per period
    WaveTheory theory = WaveTheory::Linear;  // RadioGroupWaveTheory
    int stokesApproximation = 0;  // RadioGroupStokesApproximation: 0 "第一近似", 1 "第二近似"
    SteadyWaveGraphFlags graph;  // the "グラフ出力" check boxes
};

// The text fields, in the order of the settings section "Steady Wave".
inline const TextInput<SteadyWaveInputs> kSteadyWaveTextInputs[] = {
    {"depth", "水深 h (m)：", "EditDepth", "depth", "m", "water depth h (m)",
     &SteadyWaveInputs::depth, InputKind::Number, range(gt(0), le(1e4))},
    {"period", "波周期 T (s)：", "EditPeriod", "period", "s", "wave period T (s)",
     &SteadyWaveInputs::period, InputKind::Number, range(gt(0), le(1000))},
    {"height", "波高 H (m)：", "EditHeight", "height", "m", "wave height H (m)",
     &SteadyWaveInputs::height, InputKind::Number, range(gt(0), le(100))},
    {"z", "計算位置 z (m)：", "EditCalDepth", "cal depth", "m",
     "height above the bed for velocities (m)", &SteadyWaveInputs::calDepth, InputKind::Number,
     range(ge(0), le(1e4))},
    {"order", "次数N：", "EditN_SFW", "N SFW", "", "Fourier order N (次数N, 1 to 200)",
     &SteadyWaveInputs::order, InputKind::Integer, range(ge(1), le(200))},
    {"theta0", "初期位相角：2π×", "Edittheta0", "theta0", "", "initial phase as a fraction of 2π",
     &SteadyWaveInputs::theta0, InputKind::Number},
    {"points", "出力点数：", "EditOutputNumPoint", "number of points", "",
     "graph intervals per period", &SteadyWaveInputs::outputNumPoint, InputKind::Integer,
     range(ge(1, kGraphIntervalsRangeMessage),
           le(kMaxSteadyWaveGraphIntervals, kGraphIntervalsRangeMessage))},
};

inline constexpr const char* kWaveTheoryCaptions[] = {"微小振幅波理論", "５次ストークス波理論",
                                                      "５次クノイド波理論", "フーリエ近似法"};
inline constexpr const char* kWaveTheoryNames[] = {"linear", "stokes", "cnoidal", "fourier"};
inline constexpr const char* kCelerityCaptions[] = {"第一近似", "第二近似"};
inline constexpr const char* kCelerityNames[] = {"1", "2"};

inline const ChoiceInput<SteadyWaveInputs> kSteadyWaveChoices[] = {
    {"theory", "計算方法", "RadioGroupWaveTheory", kWaveTheoryCaptions, kWaveTheoryNames,
     "wave theory", [](const SteadyWaveInputs& in) { return static_cast<int>(in.theory); },
     [](SteadyWaveInputs& in, int i) { in.theory = static_cast<WaveTheory>(i); }},
    {"approximation", "波速に対する近似", "RadioGroupStokesApproximation", kCelerityCaptions,
     kCelerityNames,
     "celerity definition of the Stokes and cnoidal theories: 1 mean Eulerian current zero "
     "(第一近似), 2 mean mass-transport velocity zero (第二近似)",
     [](const SteadyWaveInputs& in) { return in.stokesApproximation; },
     [](SteadyWaveInputs& in, int i) { in.stokesApproximation = i; }},
};

// The check boxes of the group "グラフ出力" (the rules between them: steady_wave_graph.h).
inline const FlagInput<SteadyWaveInputs> kSteadyWaveFlags[] = {
    {"surface", "水面変位", "CheckBoxOutputSurfaceLevel", "graph the surface elevation (水面変位)",
     [](const SteadyWaveInputs& in) { return in.graph.surfaceLevel; },
     [](SteadyWaveInputs& in, bool on) { in.graph.surfaceLevel = on; }},
    {"velocity", "流速", "CheckBoxOutputVel", "graph the velocities at z (流速)",
     [](const SteadyWaveInputs& in) { return in.graph.velocity; },
     [](SteadyWaveInputs& in, bool on) { in.graph.velocity = on; }},
    {"profile", "波峰水平流速分布", "CheckBoxOutputUcProfile",
     "graph the crest velocity profile (波峰水平流速分布); excludes the other two",
     [](const SteadyWaveInputs& in) { return in.graph.ucProfile; },
     [](SteadyWaveInputs& in, bool on) { in.graph.ucProfile = on; }},
};

// The two status-bar panels of the tab.
struct SteadyWaveStatus {
    double Ur = 0;           // Ursell number H·L²/h³ (–)
    double limitHeight = 0;  // h·WaveBreakingLimit(L/h) (m)
    std::string ursell;      // panel 0, e.g. "Ur = 15.1(<40：ストークス波適用範囲)"
    std::string limit;       // panel 1, e.g. "砕波限界波高 = 6.562 m"
};

// values: the Ursell number and the limiting height (also the two status lines), then one per
// grid row.
struct SteadyWaveResult : CalculationResult {
    // Status texts of the current inputs (empty when the run stopped before they were known).
    std::string statusUrsell;
    std::string statusLimit;
    // True when the selected theory produced a solution (outputs valid for the nonlinear ones).
    bool solved = false;
    SteadyWaveOutputs outputs;
    // The graph window's chart after the run: the run changes it as the window changes (a run
    // stopped before the graph preparation leaves it as it was; with no box checked only
    // Series2 and Series3 are deactivated).
    ChartModel chart = ChartModel::GraphWindowChart();
    // True when the run cleared the chart for drawing: the graph window is to be shown.
    bool graphShown = false;
};

// Runs the calculation. A run that must stop records the user's message in result.failure; the
// rows written before that point stay in result.grid (an empty grid: the fields could not be
// read; the widget then clears its table, so that no earlier numbers stand under the message). A
// theory that fails records its message with solved false; the axes are then still fitted. Order:
// read h, T, H, z; clear the grid to its header; refuse h, T, H or z out of range
// (checkSteadyWaveSite); the cnoidal and Stokes
// range questions; the Fourier order (readFourierOrder); with a graph, a point count out of 1 …
// 1000000; the graph preparation; the graph settings texts; the theory; the axis fitting.
// chartBefore is the graph window's chart before the run: the run continues from it, so the styles
// and settings the user gave the window stay.
SteadyWaveResult runSteadyWave(const SteadyWaveInputs& inputs, const CoefficientSet& coefficients,
                               Prompts& prompts,
                               const ChartModel& chartBefore = ChartModel::GraphWindowChart());

// Status texts for positive h (m), T (s), H (m).
SteadyWaveStatus steadyWaveStatus(double h, double T, double H, const CoefficientSet& coefficients);

// The status-bar refresh: reads period, height and depth texts (a text that is not a number
// throws the conversion message) and returns the new panels, or nothing when any of the
// three is <= 0 (the status bar stays as it was).
std::optional<SteadyWaveStatus> refreshSteadyWaveStatus(const SteadyWaveInputs& inputs,
                                                        const CoefficientSet& coefficients);

// Refuses a depth, period or height outside its range and a z outside 0 … h + H (the water
// column up to the highest crest), naming the input.
void checkSteadyWaveSite(double h, double T, double H, double z);

// The Fourier order text: the conversion message, then "次数Nは1～200で指定して下さい。"
// outside 1 … kMaxStreamFunctionOrder.
int readFourierOrder(std::string_view text);
// The same range check of an order already read.
void checkFourierOrder(int N);

// A change of the depth text refreshes the status bar only when the new text is a number > 0.
bool depthTextRefreshesStatus(const std::string& depthText);

// "波速に対する近似" is shown for the Stokes and cnoidal theories, "次数N：" for Fourier.
bool showsStokesApproximation(WaveTheory theory);
bool showsFourierOrder(WaveTheory theory);

// Enter in the depth field moves the focus to the period field, Enter in the period field to
// the height field; elsewhere it does nothing. Enter never starts a calculation.
enum class SteadyWaveField { Depth, Period, Height, CalDepth, Order, OutputNumPoint, Theta0 };
std::optional<SteadyWaveField> steadyWaveEnterTarget(SteadyWaveField field);

}  // namespace nagiro
