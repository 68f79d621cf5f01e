#pragma once
// The near-bed orbital velocity of one wave (each model) and at the breaking point, held
// headless: the desktop tab "底面軌道流速" and `nagiro-cli velocity` / `nagiro-cli
// breaking-velocity` run it.

#include <array>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "controllers/calculation_result.h"
#include "controllers/input_descriptor.h"
#include "settings/coefficient_set.h"
#include "velocity/abreu_waveform.h"
#include "velocity/bottom_velocity.h"

namespace nagiro {

// The single-wave models.
enum class SingleWaveModel {
    Airy = 0,           // linear amplitude
    IsobeHorikawa = 1,  // MonocroWave with Shuto's shoaling
    Waveform = 2,       // waveform parameters and the velocity series
    Soulsby = 3,        // spectral r.m.s. and significant velocity (H is Hs, Tp = T·RTp)
    Excursion = 4,      // bottom excursion amplitude (H is Hrms, Tp = T·RTp)
};

// The tab's methods, "計算手法の選択" (RadioGroup1).
enum class BottomVelocityMethod {
    SingleWave = 0,           // "単一波"
    Spectrum = 1,             // "不規則波（波浪スペクトルによる方法）"
    IndividualWaves = 2,      // "不規則波（個々波による方法)"
    MaxVelocityWaveform = 3,  // "不規則波（最大流速波形による方法）"
    BreakerHeight = 4,        // "砕波波高からの推定"
};

// The velocity waveform of the waveform model, "流速波形モデル".
enum class VelocityFormChoice { Elfrink2006 = 0, Abreu2010 = 1 };

struct BottomVelocityInputs {
    std::string depth = "10";    // EditDepth3, h (m)
    std::string slope = "0";     // EditSL, tanβ (–)
    std::string height = "2";    // EditH, H (m)
    std::string period = "8";    // EditT, T (s)
    std::string points = "500";  // output points n of the velocity series
    SingleWaveModel model = SingleWaveModel::Waveform;
    WaveFormModelChoice waveFormModel =
        WaveFormModelChoice::Elfrink2006;  // RadioGroupWaveFormModel
    VelocityFormChoice velocityFormModel =
        VelocityFormChoice::Abreu2010;                     // RadioGroupVelocityFormModel
    AbreuFitTarget fitTarget = AbreuFitTarget::CrestTime;  // RadioGroupFittingData_Abreu
    bool startsAtUpCrossing = true;                        // 波形の始点
    // The tab's method; the controller's entry points are per method and do not read it.
    BottomVelocityMethod method = BottomVelocityMethod::SingleWave;
};

// The height and period fields are renamed by the tab's method (indexed by
// BottomVelocityMethod); the first captions, before a method is applied, carry a trailing
// blank. The height field is hidden for the breaker-height estimate, which keeps its label.
inline constexpr const char* kHeightLabelsByMethod[] = {"波高(m)：", "有義波高(m)：",
                                                        "rms波高(m)：", "換算沖波波高Hs0(m)："};
inline constexpr const char* kPeriodLabelsByMethod[] = {
    "周期(s)：", "有義波周期(s)：", "ゼロクロス平均周期(s)：", "有義波周期(s)：", "周期(s)："};

inline const TextInput<BottomVelocityInputs> kBottomVelocityTextInputs[] = {
    {"depth", "水深(m)： ", "EditDepth3", "depth", "m", "water depth h (m)",
     &BottomVelocityInputs::depth, InputKind::Number, range(gt(0), le(1e4))},
    {"slope", "海底勾配： ", "EditSL", "slope", "", "bottom slope tanβ",
     &BottomVelocityInputs::slope, InputKind::Number, range(ge(0), le(1))},
    {"height", "波高(m)： ", "EditH", "wave height", "m",
     "wave height H (m); Hs for the spectral model, Hrms for the excursion",
     &BottomVelocityInputs::height, InputKind::Number, range(gt(0), le(100)),
     kHeightLabelsByMethod},
    {"period", "周期(s)： ", "EditT", "wave period", "s",
     "wave period T (s); the spectral models take Tp = T·RTp", &BottomVelocityInputs::period,
     InputKind::Number, range(gt(0), le(1000)), kPeriodLabelsByMethod},
    {"points", "出力点数", "EditOutputNumPoint", nullptr, "",
     "points n of the velocity series over one period (waveform model)",
     &BottomVelocityInputs::points, InputKind::Integer, range(ge(1), le(1000000))},
};

inline constexpr const char* kSingleWaveModelCaptions[] = {
    "微小振幅波理論", "磯部・堀川(1981)", "波形パラメータモデル", "Soulsby (1987)のスペクトル法",
    "底面軌道振幅"};
inline constexpr const char* kSingleWaveModelNames[] = {"airy", "isobe-horikawa", "waveform",
                                                        "soulsby", "excursion"};
inline constexpr const char* kWaveFormModelCaptions[] = {"Elfrink et al. (2006)",
                                                         "Airy-Elfrink Model"};
inline constexpr const char* kWaveFormModelNames[] = {"elfrink", "airy-elfrink"};
inline constexpr const char* kVelocityFormCaptions[] = {"Elfrink et al. (2006)",
                                                        "Abreu et al. (2010)"};
inline constexpr const char* kVelocityFormNames[] = {"elfrink", "abreu"};
inline constexpr const char* kFitTargetCaptions[] = {"Elfrink et al.のu", "tmax", "tmin"};
inline constexpr const char* kFitTargetNames[] = {"u", "tmax", "tmin"};
inline constexpr const char* kWaveStartCaptions[] = {"ゼロアップクロス点", "ゼロダウンクロス点"};
inline constexpr const char* kWaveStartNames[] = {"up", "down"};

inline constexpr const char* kBottomVelocityMethodCaptions[] = {
    "単一波", "不規則波（波浪スペクトルによる方法）", "不規則波（個々波による方法)",
    "不規則波（最大流速波形による方法）", "砕波波高からの推定"};
inline constexpr const char* kBottomVelocityMethodNames[] = {
    "single-wave", "spectrum", "individual-waves", "max-velocity-waveform", "breaker-height"};

// The tab's method selector. The command line has a subcommand per method instead.
inline const ChoiceInput<BottomVelocityInputs> kBottomVelocityMethodChoice = {
    "method",
    "計算手法の選択",
    "RadioGroup1",
    kBottomVelocityMethodCaptions,
    kBottomVelocityMethodNames,
    "the tab's method",
    [](const BottomVelocityInputs& in) { return static_cast<int>(in.method); },
    [](BottomVelocityInputs& in, int i) { in.method = static_cast<BottomVelocityMethod>(i); }};

// Whether the tab shows the field of member under method: the breaker-height estimate reads
// no height, the spectrum simulation no slope. The single wave reads the slope, so it shows it.
bool bottomVelocityFieldShown(BottomVelocityMethod method,
                              std::string BottomVelocityInputs::*member);

// The choices; the three model selectors keep their entry in the settings section "Bottom
// Velocity".
inline const ChoiceInput<BottomVelocityInputs> kBottomVelocityChoices[] = {
    {"model", "モデル", "model", kSingleWaveModelCaptions, kSingleWaveModelNames,
     "airy (linear amplitude), isobe-horikawa (single nonlinear wave), waveform (Elfrink "
     "parameters and velocity series), soulsby (spectral r.m.s. velocity), excursion (spectral "
     "excursion amplitude)",
     [](const BottomVelocityInputs& in) { return static_cast<int>(in.model); },
     [](BottomVelocityInputs& in, int i) { in.model = static_cast<SingleWaveModel>(i); }},
    {"parameters", "波形パラメータモデル", "RadioGroupWaveFormModel", kWaveFormModelCaptions,
     kWaveFormModelNames, "waveform parameter model",
     [](const BottomVelocityInputs& in) { return static_cast<int>(in.waveFormModel); },
     [](BottomVelocityInputs& in, int i) {
         in.waveFormModel = static_cast<WaveFormModelChoice>(i);
     },
     "WaveForm Model"},
    {"form", "流速波形モデル", "RadioGroupVelocityFormModel", kVelocityFormCaptions,
     kVelocityFormNames, "velocity waveform: joined sinusoids or Abreu's closed form",
     [](const BottomVelocityInputs& in) { return static_cast<int>(in.velocityFormModel); },
     [](BottomVelocityInputs& in, int i) {
         in.velocityFormModel = static_cast<VelocityFormChoice>(i);
     },
     "VelocityForm Model"},
    {"fit", "モデルへの当てはめ対象", "RadioGroupFittingData_Abreu", kFitTargetCaptions,
     kFitTargetNames,
     "what Abreu's form is fitted to: the Elfrink series, the crest or trough time",
     [](const BottomVelocityInputs& in) { return static_cast<int>(in.fitTarget); },
     [](BottomVelocityInputs& in, int i) { in.fitTarget = static_cast<AbreuFitTarget>(i); },
     "Fitting Item for Abreu Model"},
    {"start", "波形の始点", "RadioGroupStartingPoint", kWaveStartCaptions, kWaveStartNames,
     "the cycle starts at the zero up-crossing or down-crossing of the velocity",
     [](const BottomVelocityInputs& in) { return in.startsAtUpCrossing ? 0 : 1; },
     [](BottomVelocityInputs& in, int i) { in.startsAtUpCrossing = i == 0; }},
};

struct BottomVelocityResult : CalculationResult {
    WaveformParameters parameters;  // the waveform model
    std::vector<double> t, u, a;    // the velocity series (s, m/s, m/s²); a with Abreu only
};

// Reads the fields, runs the chosen model and writes its lines and values. A failure is
// recorded with the lines written before it.
BottomVelocityResult runBottomVelocity(const BottomVelocityInputs& inputs,
                                       const CoefficientSet& coefficients, Prompts& prompts);

// "砕波波高からの推定": the breaker height and type at the tab's depth, period and slope and the
// five velocities at the bed of the breaking point (the height field is not read).
CalculationResult runBreakingPointVelocity(const BottomVelocityInputs& inputs,
                                           const CoefficientSet& coefficients, Prompts& prompts);

}  // namespace nagiro
