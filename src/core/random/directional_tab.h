#pragma once
// The directional-distribution tab (波浪エネルギーの方向分布) held headless: its field texts
// (the two read-only result fields included), the smax selector with the enabling rules a
// widget mirrors, and the calculation that fills the result fields and the graph window's
// chart. The desktop tab and `nagiro-cli directional` both run it.

#include <string>

#include "common/chart_model.h"
#include "settings/coefficient_set.h"

namespace nagiro {

// RadioGroupSmax entries.
enum class SmaxMode { Given = 0, Computed = 1 };

inline constexpr const char* kSmaxModeCaptions[] = {"値を与える", "条件から計算"};

// Field texts as typed, with their design defaults.
struct DirectionalFields {
    std::string Ts = "8";             // EditTs, significant period (s), > 0
    std::string U10 = "10";           // EditU10, wind speed at 10 m (m/s), for a computed smax
    std::string smax = "10";          // EditSmax; overwritten when smax is computed
    std::string thetaMin = "-90";     // EditThetamin (°), >= −180
    std::string thetaMax = "90";      // EditThetamax (°), <= 180 and > θmin
    std::string thetaCalMin = "-15";  // EditThetaCalmin (°)
    std::string thetaCalMax = "15";   // EditThetaCalmax (°), >= θc1
    std::string fp;                   // Editfp (read-only): peak frequency (Hz), "0.000"
    std::string rerg;                 // EditRerg (read-only): energy share, "0.000"
};

class DirectionalTab {
  public:
    DirectionalFields& fields() { return fields_; }
    const DirectionalFields& fields() const { return fields_; }

    // --- input behaviour, for the widget to call and mirror ---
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

    // --- the Calculate command ---
    // Reads the seven input fields and refuses meaningless ranges before anything is
    // touched; then fills chart (Series1 with the density per degree, titles, export
    // titles), Editfp, EditSmax when computed, and EditRerg. A failure throws CalcError;
    // what was written before it stays.
    void calculate(const CoefficientSet& coefficients, ChartModel& chart);

  private:
    DirectionalFields fields_;
    SmaxMode mode_ = SmaxMode::Given;
    bool u10Enabled_ = false;
    bool graphVisible_ = false;
};

}  // namespace nagiro
