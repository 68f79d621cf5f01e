#pragma once
// The wind-wave tab (風波) held headless: its field texts and selectors, the enabling and
// visibility rules a widget mirrors (WindWaveForm), and the calculation (runWindWave) with
// its result text and numbers. The desktop tab and `nagiro-cli wind` both run it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompts.h"
#include "controllers/calculation_result.h"
#include "controllers/input_descriptor.h"
#include "settings/coefficient_set.h"
#include "spectra/wind_waves.h"

namespace nagiro {

// Duration mode of the tab (isDuration).
enum class TDuration { drtInfinite = 0, drtFinite = 1 };

// Captions of RadioGroupWindWaveMethod, in entry order.
inline constexpr std::array<const char*, 3> kWindWaveMethodCaptions = {
    "SMB法 (Shore Protection Manual 1973)", "Wilson IV式 (井島の方法)",
    "Shore Protection Manual (1984)の方法"};

// The last line of a result: which limit governs the growth.
inline constexpr const char* kLimitedByFetch = "吹送距離で制限";
inline constexpr const char* kLimitedByDuration = "吹送時間で制限";

// Refusals of fields every formula divides by.
inline constexpr std::string_view kWindSpeedZeroMessage =
    "海上風速(m/s)には正の値を入力して下さい。";
inline constexpr std::string_view kWindDepthNotPositiveMessage =
    "水深(m)には正の値を入力して下さい。深海の場合は「深海域」をチェックして下さい。";
inline constexpr std::string_view kWindLevelNotPositiveMessage =
    "風速観測高さ(m)には正の値を入力して下さい。";
inline constexpr std::string_view kDurationNotPositiveMessage =
    "吹送時間(h)には正の値を入力して下さい。";

// Field texts as typed, with their design defaults.
struct WindWaveInputs {
    std::string depth = "50";         // EditDepthWW, h (m)
    std::string windSpeed = "20";     // EditUW, U (m/s) at height zw
    std::string fetch = "100";        // EditFetch, F (km)
    std::string windObsLevel = "10";  // EditWindObsLevel, zw (m)
    std::string duration = "10";      // EditDuration, t (h), read only in the finite mode
    std::string tempDiff = "0";       // EditTempDiff, air minus sea (°C), SPM 1984 only
    WindWaveMethod method = WindWaveMethod::SMB;    // RadioGroupWindWaveMethod
    bool deepWater = false;                         // CheckBoxDeepWater: depth taken as −1
    bool windLevelGiven = false;                    // CheckBoxWindLevel
    TDuration isDuration = TDuration::drtInfinite;  // ButtonDuration "無限"/"有限"
};

// The text fields; all but the temperature difference are kept in the settings section
// "Wind Wave" ("observetory" is the key as the file has always spelt it).
inline const TextInput<WindWaveInputs> kWindWaveTextInputs[] = {
    {"depth", "水深(m)： ", "EditDepthWW", "depth", "m", "water depth h (m)",
     &WindWaveInputs::depth, InputKind::Number,
     range(gt(0, kWindDepthNotPositiveMessage.data()), le(1e4))},
    {"speed", "海上風速(m/s)： ", "EditUW", "wind velocity", "m/s",
     "wind speed U (m/s) at the measurement height", &WindWaveInputs::windSpeed, InputKind::Number,
     range(gt(0, kWindSpeedNegativeMessage.data(), kWindSpeedZeroMessage.data()), le(100))},
    {"fetch", "吹送距離(km)： ", "EditFetch", "fetch", "km", "fetch F (km)", &WindWaveInputs::fetch,
     InputKind::Number, range(ge(0), le(10000, kFetchTooLongMessage.data()))},
    {"level", "高さ(m)：", "EditWindObsLevel", "level of observetory", "m",
     "height of the wind measurement zw (m); without it the wind is taken at 10 m",
     &WindWaveInputs::windObsLevel, InputKind::Number,
     range(gt(0, kWindLevelNotPositiveMessage.data()), le(1000))},
    {"duration", "吹送時間", "EditDuration", "duration", "h",
     "wind duration t (h); giving it selects the finite mode", &WindWaveInputs::duration,
     InputKind::Number, range(gt(0, kDurationNotPositiveMessage.data()), le(1000))},
    {"temp-diff", "大気と海水の温度差（℃）：", "EditTempDiff", nullptr, "°C",
     "air minus sea temperature (°C), method 2 only", &WindWaveInputs::tempDiff, InputKind::Number},
};

inline constexpr const char* kWindWaveMethodNames[] = {"0", "1", "2"};

inline const ChoiceInput<WindWaveInputs> kWindWaveChoices[] = {
    {"method", "計算方法", "RadioGroupWindWaveMethod", kWindWaveMethodCaptions,
     kWindWaveMethodNames,
     "0 SMB (Shore Protection Manual 1973), 1 Wilson IV (Ijima), 2 Shore Protection Manual "
     "(1984)",
     [](const WindWaveInputs& in) { return static_cast<int>(in.method); },
     [](WindWaveInputs& in, int i) { in.method = static_cast<WindWaveMethod>(i); }},
};

inline const FlagInput<WindWaveInputs> kWindWaveFlags[] = {
    {"deep-water", "深海域", "CheckBoxDeepWater", "deep water (深海域): the depth is not used",
     [](const WindWaveInputs& in) { return in.deepWater; },
     [](WindWaveInputs& in, bool on) { in.deepWater = on; }},
    {"level-given", "風速観測高さを与える", "CheckBoxWindLevel",
     "the wind is measured at --level (風速観測高さを与える); giving --level checks it too",
     [](const WindWaveInputs& in) { return in.windLevelGiven; },
     [](WindWaveInputs& in, bool on) { in.windLevelGiven = on; }},
    {"finite", "有限", "ButtonDuration",
     "finite wind duration (有限); the default is an unlimited duration (無限); giving "
     "--duration selects it too",
     [](const WindWaveInputs& in) { return in.isDuration == TDuration::drtFinite; },
     [](WindWaveInputs& in, bool on) {
         in.isDuration = on ? TDuration::drtFinite : TDuration::drtInfinite;
     }},
};

// lines: what the calculation writes into MemoResultWindWaves.
struct WindWaveResult : CalculationResult {
    WindWaveEstimate estimate;  // Hs (m), T (s: Ts, or Tp for SPM 1984), tmin (s)
    double U10 = 0;             // wind speed at 10 m (m/s)
    double RT = 0;              // stability factor (SPM 1984 with a wind only)
    double UA = 0;              // wind-stress factor (m/s), SPM 1984 only
};

// Reads the fields (a conversion error or a refused input stops before any line is written),
// then writes the caption, "【計算結果】" and the values. A failure is recorded with the lines
// written before it.
WindWaveResult runWindWave(const WindWaveInputs& inputs, const CoefficientSet& coefficients,
                           Prompts& prompts);

// The tab's input rules, for the widget to call and mirror.
class WindWaveForm {
  public:
    WindWaveInputs& inputs() { return inputs_; }
    const WindWaveInputs& inputs() const { return inputs_; }

    // Showing the tab always starts in the infinite duration mode.
    void onShow() { inputs_.isDuration = TDuration::drtInfinite; }
    // ButtonDuration: toggles the mode.
    void toggleDuration();
    void setDurationMode(TDuration mode) { inputs_.isDuration = mode; }
    TDuration durationMode() const { return inputs_.isDuration; }
    // ButtonDuration's caption: "無限" or "有限".
    const char* durationCaption() const;
    bool durationFieldVisible() const { return inputs_.isDuration == TDuration::drtFinite; }
    // "深海域" disables the depth field while checked.
    void setDeepWater(bool checked) { inputs_.deepWater = checked; }
    bool depthFieldEnabled() const { return !inputs_.deepWater; }
    // "風速観測高さを与える" enables the height field; unchecking resets its text to "10".
    void setWindLevelGiven(bool checked);
    bool windLevelFieldEnabled() const { return inputs_.windLevelGiven; }
    void setMethod(WindWaveMethod method) { inputs_.method = method; }
    // The temperature difference is an input of SPM 1984 only.
    bool tempDiffVisible() const { return inputs_.method == WindWaveMethod::SPM1984; }

  private:
    WindWaveInputs inputs_;
};

}  // namespace nagiro
