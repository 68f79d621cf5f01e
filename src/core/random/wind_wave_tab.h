#pragma once
// The wind-wave tab (風波) held headless: its field texts and selectors, the enabling and
// visibility rules a widget mirrors, the calculation with its result text, and the two
// factors the tab keeps between runs (RT_wind, UA_windstress). The desktop tab and
// `nagiro-cli wind` both run it.

#include <array>
#include <string>
#include <vector>

#include "random/wind_waves.h"
#include "settings/coefficient_set.h"

namespace nagiro {

// Duration mode of the tab (isDuration).
enum class TDuration { drtInfinite = 0, drtFinite = 1 };

// Captions of RadioGroupWindWaveMethod, in entry order.
inline constexpr std::array<const char*, 3> kWindWaveMethodCaptions = {
    "SMB法 (Shore Protection Manual 1973)", "Wilson IV式 (井島の方法)",
    "Shore Protection Manual (1984)の方法"};

// Field texts as typed, with their design defaults.
struct WindWaveInputs {
    std::string depth = "50";         // EditDepthWW, h (m)
    std::string windSpeed = "20";     // EditUW, U (m/s) at height zw
    std::string fetch = "100";        // EditFetch, F (km)
    std::string windObsLevel = "10";  // EditWindObsLevel, zw (m)
    std::string duration = "10";      // EditDuration, t (h), read only in the finite mode
    std::string tempDiff = "0";       // EditTempDiff, air minus sea (°C), SPM 1984 only
    WindWaveMethod method = WindWaveMethod::SMB;  // RadioGroupWindWaveMethod
    bool deepWater = false;                       // CheckBoxDeepWater: depth taken as −1
    bool windLevelGiven = false;                  // CheckBoxWindLevel
};

// What the calculation writes into MemoResultWindWaves.
struct WindWaveTextResult {
    std::vector<std::string> lines;
};

class WindWaveTab {
  public:
    WindWaveInputs& inputs() { return inputs_; }
    const WindWaveInputs& inputs() const { return inputs_; }

    // --- input behaviour, for the widget to call and mirror ---
    // Showing the tab always starts in the infinite duration mode.
    void onShow() { duration_ = TDuration::drtInfinite; }
    // ButtonDuration: toggles the mode.
    void toggleDuration();
    void setDurationMode(TDuration mode) { duration_ = mode; }
    TDuration durationMode() const { return duration_; }
    // ButtonDuration's caption: "無限" or "有限".
    const char* durationCaption() const;
    bool durationFieldVisible() const { return duration_ == TDuration::drtFinite; }
    // "深海域" disables the depth field while checked.
    void setDeepWater(bool checked) { inputs_.deepWater = checked; }
    bool depthFieldEnabled() const { return !inputs_.deepWater; }
    // "風速観測高さを与える" enables the height field; unchecking resets its text to "10".
    void setWindLevelGiven(bool checked);
    bool windLevelFieldEnabled() const { return inputs_.windLevelGiven; }
    void setMethod(WindWaveMethod method) { inputs_.method = method; }
    // The temperature difference is an input of SPM 1984 only.
    bool tempDiffVisible() const { return inputs_.method == WindWaveMethod::SPM1984; }

    // --- the Calculate command ---
    // Reads the fields (a conversion error stops before result is touched), then clears
    // result and writes the caption, "【計算結果】" and the values. A failure throws CalcError;
    // the lines written before it stay in result.
    void calculate(const CoefficientSet& coefficients, WindWaveTextResult& result);

    // Stability factor RT and wind-stress factor UA (m/s) of the last SPM 1984 run (0 before).
    double RT_wind() const { return RT_wind_; }
    double UA_windstress() const { return UA_windstress_; }

  private:
    WindWaveInputs inputs_;
    TDuration duration_ = TDuration::drtInfinite;
    double RT_wind_ = 0.0;
    double UA_windstress_ = 0.0;
};

}  // namespace nagiro
