#pragma once
// The directional-distribution tab (波浪エネルギーの方向分布) held headless: its field texts, the
// smax selector with the enabling rules a widget mirrors (DirectionalForm), and the calculation
// (runDirectional) that gives the result fields and the graph window's chart. The desktop tab
// and `nagiro-cli directional` both run it.

#include <string>

#include "common/chart_model.h"
#include "common/prompts.h"
#include "controllers/calculation_result.h"
#include "controllers/input_descriptor.h"
#include "settings/coefficient_set.h"
#include "spectra/directional_spreading.h"

namespace nagiro {

// RadioGroupSmax entries.
enum class SmaxMode { Given = 0, Computed = 1 };

inline constexpr const char* kSmaxModeCaptions[] = {"値を与える", "条件から計算"};

// Field texts as typed, with their design defaults.
struct DirectionalInputs {
    std::string ts = "8";                 // EditTs, significant period Ts (s), > 0
    std::string u10 = "10";               // EditU10, wind speed at 10 m (m/s), for a computed smax
    std::string smax = "10";              // EditSmax; replaced by the result when smax is computed
    std::string thetaMin = "-90";         // EditThetamin (°), >= −180
    std::string thetaMax = "90";          // EditThetamax (°), <= 180 and > θmin
    std::string thetaCalMin = "-15";      // EditThetaCalmin (°)
    std::string thetaCalMax = "15";       // EditThetaCalmax (°), >= θc1
    SmaxMode smaxMode = SmaxMode::Given;  // RadioGroupSmax
};

// The text fields, in the order of the settings section "Energy Distribution".
inline const TextInput<DirectionalInputs> kDirectionalTextInputs[] = {
    {"ts", "有義波周期(s)：", "EditTs", "Ts", "s", "significant wave period Ts (s)",
     &DirectionalInputs::ts, InputKind::Number,
     range(ge(0.01, kTsOutOfRangeMessage.data()), le(1000))},
    {"u10", "海上高さ10mの風速(m)：", "EditU10", "U10", "m/s",
     "wind speed at 10 m U10 (m/s), used with --smax-mode computed", &DirectionalInputs::u10,
     InputKind::Number, range(gt(0), le(100))},
    {"smax", "smax：", "EditSmax", "Smax", "", "directional concentration parameter smax",
     &DirectionalInputs::smax, InputKind::Number,
     range(ge(0, kSmaxNegativeMessage.data()), le(1e5, kSmaxTooLargeMessage.data()))},
    {"theta-min", "主波向に対する襲来方向範囲（度）：", "EditThetamin", "thetamin", "°",
     "lower end of the directions of approach (deg)", &DirectionalInputs::thetaMin,
     InputKind::Number,
     range(ge(-180, kDirectionOutOfRangeMessage.data()),
           le(180, kDirectionOutOfRangeMessage.data()))},
    {"theta-max", "主波向に対する襲来方向範囲（度）：", "EditThetamax", "thetamax", "°",
     "upper end of the directions of approach (deg)", &DirectionalInputs::thetaMax,
     InputKind::Number,
     range(ge(-180, kDirectionOutOfRangeMessage.data()),
           le(180, kDirectionOutOfRangeMessage.data()))},
    {"theta-cal-min", "計算する方向範囲（度）：", "EditThetaCalmin", "thetacalmin", "°",
     "lower end of the range of the energy share (deg)", &DirectionalInputs::thetaCalMin,
     InputKind::Number, range(ge(-180), le(180))},
    {"theta-cal-max", "計算する方向範囲（度）：", "EditThetaCalmax", "thetacalmax", "°",
     "upper end of the range of the energy share (deg)", &DirectionalInputs::thetaCalMax,
     InputKind::Number, range(ge(-180), le(180))},
};

inline constexpr const char* kSmaxModeNames[] = {"given", "computed"};

inline const ChoiceInput<DirectionalInputs> kDirectionalChoices[] = {
    {"smax-mode", "方向集中度パラメータ smax", "RadioGroupSmax", kSmaxModeCaptions, kSmaxModeNames,
     "given: take --smax (値を与える); computed: from fp and --u10 (条件から計算)",
     [](const DirectionalInputs& in) { return static_cast<int>(in.smaxMode); },
     [](DirectionalInputs& in, int i) { in.smaxMode = static_cast<SmaxMode>(i); }},
};

// The read-only result fields, as texts ("0.000"; empty when the run stopped before them) and
// the chart. lines: "fp(Hz)：…", "smax：…", "指定方向のエネルギー分布率：…" as far as known.
struct DirectionalResult : CalculationResult {
    std::string fp;    // Editfp, peak frequency (Hz)
    std::string smax;  // EditSmax after the run (the computed value, or the given text)
    std::string rerg;  // EditRerg, energy share in the range (θc1, θc2)
    ChartModel chart;  // Series1: the density per degree, titles and export titles
    bool graphShown = false;
};

// Reads the seven input fields and refuses meaningless ranges before anything is produced;
// then fills fp, the computed smax, the chart and the share. chartBefore is the graph window's
// chart before the run (its styles stay).
DirectionalResult runDirectional(const DirectionalInputs& inputs,
                                 const CoefficientSet& coefficients, Prompts& prompts,
                                 const ChartModel& chartBefore = ChartModel::GraphWindowChart());

// The tab's input rules, for the widget to call and mirror.
class DirectionalForm {
  public:
    // Selecting an smax entry (also applied when the tab is shown): given enables EditSmax
    // and disables EditU10, computed the reverse.
    void setSmaxMode(SmaxMode mode);
    SmaxMode smaxMode() const { return mode_; }
    void onShow() { setSmaxMode(mode_); }
    // Leaving the tab hides the graph window.
    void onHide() { graphVisible_ = false; }
    // After the coefficient dialog opened from this tab is confirmed: EditU10 is disabled
    // for spectrum forms 0 and 1 while smax is given, and enabled for forms 2 and 3.
    void onCoefficientsConfirmed(int spectrumForm);
    bool smaxFieldEnabled() const { return mode_ == SmaxMode::Given; }
    bool u10FieldEnabled() const { return u10Enabled_; }
    // Whether the graph window is to be shown: set by a calculation, cleared by onHide.
    bool graphVisible() const { return graphVisible_; }
    void setGraphVisible(bool visible) { graphVisible_ = visible; }

  private:
    SmaxMode mode_ = SmaxMode::Given;
    bool u10Enabled_ = false;
    bool graphVisible_ = false;
};

}  // namespace nagiro
