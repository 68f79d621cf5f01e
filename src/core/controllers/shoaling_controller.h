#pragma once
// Wave shoaling over a beach profile by one of three models (Goda 1975, Battjes-Janssen 1978,
// Thornton-Guza 1983), held headless: the inputs of the shoaling window as typed, and the run
// that gives the statistics at the estimation points (the window's result table) and, on
// request, the whole march. The shoaling window and `nagiro-cli shoaling` both run it.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/progress.h"
#include "common/prompts.h"
#include "controllers/calculation_result.h"
#include "controllers/input_descriptor.h"
#include "numerics/stream_function_wave.h"
#include "settings/coefficient_set.h"
#include "shoaling/shoaling_model.h"
#include "velocity/goda_step_velocity.h"

namespace nagiro {

// The velocity display's last item, the highest waves' waveform ("Ua*"), for every model.
inline constexpr int kWaveformDisplay = 3;

struct ShoalingInputs {
    TransformationKind model = TransformationKind::goda;  // "波の浅水変形モデル"
    std::string height = "3";                             // "波高 H (m):" (m)
    std::string period = "8";                             // "周期 T (s):" (s)
    std::string tide = "0";     // "水深の基準面からの高さ(m):" (m)
    std::string slope = "0.1";  // "海底勾配：" (–), plane slope
    std::string profileFile;    // "ファイル名：" profile file; empty: the plane slope
    std::string
        distanceColumn;  // "離岸距離：" column of the profile file (from 0); empty: by title
    std::string depthColumn;         // "水深：" column of the profile file; empty: by title
    std::string offshoreEnd = "10";  // "沖側端点："
    std::string onshoreEnd = "0";    // "岸側端点："
    std::string observation;  // "観測水深(m)：" / "観測点の離岸距離(m)"; empty: deep water
    std::string points = "2,4,6";  // "推定位置の水深(m)：" / "推定位置の離岸距離 (m)："
    std::string slopeWindow = "1";  // "海底勾配の定義沖側距離(波長比)："
    int heightDefinition = 0;       // 0 "有義波高", 1 "ｒｍｓ波高"
    int periodDefinition = 0;       // 0 "有義波周期", 1 "スペクトルピーク周期"
    bool distanceAxis = false;      // "離岸距離" abscissae (a profile file always has them)
    // Near-bed velocity along the march ("波動流速を計算").
    bool velocity = false;
    std::string velocityZ = "0";  // "z (m) =", above the bed
    // "計算方法：" of Goda's model (checking the velocity selects Rovoda & Kobayashi); the
    // energy-flux models have their own velocity.
    GodaVelocityMethod velocityMethod = GodaVelocityMethod::rovodaKobayashi;
    // "波動流速の表示": Goda's model Uc_Hrms, Uc_Hs, Uc_H1/250, Ua*; the energy-flux models
    // Urms, Um, Us, Ua* (the last of each is the highest waves' waveform).
    int velocityDisplay = kWaveformDisplay;
    std::string upperProbability = "0.004";  // "最大波高の上側確率：" (energy-flux models, Ua*)
    // "底面摩擦によるエネルギー散逸" of the energy-flux models: "考慮する" and "UmとArの計算方法".
    bool friction = false;
    int frictionVelocity = 0;  // 0 "周波数スペクトルの平均", 1 "周期Tpの単一波として計算"
    int breakerVelocity = 0;  // breaking-point velocity, "Um=K√gH" …
    int breakerRule = 0;  // "解が収束しないときのみ", "砕波限界(Fenton,1990)", "H/h >"
    std::string ratioLimit = "0.55";  // "H/h >"
    std::string fourierOrder = "20";  // the steady-wave tab's "次数N："
    bool downCrossing = false;        // waveform start at the zero down-crossing
};

// Refusals of a range as a whole, where one message says both ends.
inline constexpr const char* kDistanceColumnRange = "離岸距離の列は0～100で指定して下さい。";
inline constexpr const char* kDepthColumnRange = "水深の列は0～100で指定して下さい。";
// The steady-wave tab's refusal of an order (orderRangeMessage).
inline constexpr const char* kFourierOrderRange = "次数Nは1～200で指定して下さい。";
static_assert(kMaxStreamFunctionOrder == 200, "kFourierOrderRange states the largest order");
inline constexpr const char* kUpperProbabilityRange =
    "最大波高の上側確率は0より大きく1より小さくして下さい。";

inline const TextInput<ShoalingInputs> kShoalingTextInputs[] = {
    {"height", "波高 H (m):", "EditH0", "H0", "m", "offshore wave height H (m)",
     &ShoalingInputs::height, InputKind::Number,
     range(gt(0, "波高 H は0より大きくして下さい。"), le(100))},
    {"period", "周期 T (s):", "EditT0", "T0", "s", "wave period T (s)", &ShoalingInputs::period,
     InputKind::Number, range(gt(0, "周期 T は0より大きくして下さい。"), le(1000))},
    {"tide", "水深の基準面からの高さ(m):", "EditTide", "Tide", "m",
     "mean water level above the profile datum (m)", &ShoalingInputs::tide, InputKind::Number,
     range(ge(-100), le(100))},
    {"slope", "海底勾配：", "EditSlope", "Slope", "", "plane beach slope tanβ",
     &ShoalingInputs::slope, InputKind::Number,
     range(gt(0, "海底勾配を0より大きくして下さい。"), le(1))},
    {"profile", "ファイル名：", "EditFileName", "Filename", "",
     "beach profile CSV (line 1 titles, then distance and depth from the shoreline point 0,0); "
     "without it the plane slope is used",
     &ShoalingInputs::profileFile, InputKind::File},
    {"distance-column", "離岸距離：", "ComboBoxDistance", "Distance Index", "",
     "column of the distances in the profile file, from 0 (default: the column titled x (m), else "
     "0)",
     &ShoalingInputs::distanceColumn, InputKind::Integer,
     range(ge(0, kDistanceColumnRange), le(100, kDistanceColumnRange))},
    {"depth-column", "水深：", "ComboBoxDepth", "Depth Index", "",
     "column of the depths in the profile file, from 0 (default: the column titled h (m), else 1)",
     &ShoalingInputs::depthColumn, InputKind::Integer,
     range(ge(0, kDepthColumnRange), le(100, kDepthColumnRange))},
    {"offshore-end", "沖側端点：", "EditOffshoreEnd", "Offshore End", "m",
     "offshore end of the range (depth or distance, m)", &ShoalingInputs::offshoreEnd,
     InputKind::Number, range(ge(0), le(1e4))},
    {"onshore-end", "岸側端点：", "EditOnshoreEnd", "Onshore End", "m",
     "onshore end of the range (depth or distance, m)", &ShoalingInputs::onshoreEnd,
     InputKind::Number, range(ge(0), le(1e4))},
    {"observation", "観測水深(m)：", "EditObservatory", "Observatory Positions", "m",
     "depth or distance of the wave observation; empty: the wave is given in deep water",
     &ShoalingInputs::observation, InputKind::Number,
     range(gt(0, "観測水深を指定して下さい。"), le(1e4, "観測点の位置は10000以下にして下さい。"))},
    {"points", "推定位置の水深(m)：", "EditCalPoints", "Calculation Point", "m",
     "estimation points, comma-separated depths (or distances with --distance-axis)",
     &ShoalingInputs::points, InputKind::Text},
    {"slope-window", "海底勾配の定義沖側距離(波長比)：", "EditSlopeWindow", nullptr, "",
     "seaward distance of the local-slope fit, in local wavelengths", &ShoalingInputs::slopeWindow,
     InputKind::Number, range(gt(0, "海底勾配の定義沖側距離は0より大きくして下さい。"), le(100))},
    {"z", "z (m) =", "EditZ", "Z of Velocity Calculation Point", "m",
     "elevation of the velocity above the bed (m); the Isobe-Horikawa and Elfrink models take the "
     "bed",
     &ShoalingInputs::velocityZ, InputKind::Number,
     range(ge(0, "z は0以上にして下さい。"), le(1e4))},
    {"ratio-limit", "H/h >", "EditHhRatio", nullptr, "",
     "height-to-depth ratio beyond which the breaking-point velocity is used (--breaker-rule "
     "ratio)",
     &ShoalingInputs::ratioLimit, InputKind::Number,
     range(gt(0, "H/h は0より大きくして下さい。"), le(2, "H/h は2以下にして下さい。"))},
    {"fourier-order", "次数N：", "EditN_SFW", nullptr, "",
     "order N of the Fourier method for the velocity", &ShoalingInputs::fourierOrder,
     InputKind::Integer,
     range(ge(1, kFourierOrderRange), le(kMaxStreamFunctionOrder, kFourierOrderRange))},
    {"upper-probability", "最大波高の上側確率：", "EditUpperProbability", nullptr, "",
     "upper probability q of the highest waves whose waveform is shown (energy-flux models, "
     "--velocity-display waveform), 0 < q < 1",
     &ShoalingInputs::upperProbability, InputKind::Number,
     range(gt(0, kUpperProbabilityRange), lt(1, kUpperProbabilityRange))},
};

inline constexpr std::array<const char*, 3> kTransformationModelCaptions = {
    "合田 (1975)のモデル", "Battjes and Janssen (1978)のモデル",
    "Thornton and Guza (1983)のモデル"};
inline constexpr std::array<const char*, 3> kTransformationModelNames = {"goda", "bj", "tg"};
inline constexpr std::array<const char*, 4> kEnergyFluxVelocityDisplayCaptions = {"Urms", "Um",
                                                                                  "Us", "Ua*"};
inline constexpr std::array<const char*, 4> kEnergyFluxVelocityDisplayNames = {"urms", "um", "us",
                                                                               "waveform"};
inline constexpr std::array<const char*, 2> kFrictionVelocityCaptions = {
    "周波数スペクトルの平均", "周期Tpの単一波として計算"};
inline constexpr std::array<const char*, 2> kFrictionVelocityNames = {"spectrum", "single-wave"};

inline constexpr std::array<const char*, 5> kVelocityMethodCaptions = {
    "有限振幅波理論", "フーリエ近似法", "磯部・堀川の式", "Elfrinkら(2006)の式",
    "Rovoda & Kobayashi (2023)の式"};
inline constexpr std::array<const char*, 5> kVelocityMethodNames = {
    "finite-amplitude", "fourier", "isobe-horikawa", "elfrink", "rovoda-kobayashi"};
inline constexpr std::array<const char*, 4> kVelocityDisplayCaptions = {"Uc_Hrms", "Uc_Hs",
                                                                        "Uc_H1/250", "Ua*"};
inline constexpr std::array<const char*, 4> kVelocityDisplayNames = {"hrms", "hs", "h1_250",
                                                                     "waveform"};
inline constexpr std::array<const char*, 5> kBreakerVelocityCaptions = {
    "Um=K√gH", "Um=K√g(h+H)", "Um=K√gh", "微小振幅波理論", "修正フーリエ近似法"};
inline constexpr std::array<const char*, 5> kBreakerVelocityNames = {
    "hedges-kirkgoz", "denny", "shishin", "linear", "modified-fourier"};
inline constexpr std::array<const char*, 3> kBreakerRuleCaptions = {
    "解が収束しないときのみ", "砕波限界(Fenton,1990)", "H/h >"};
inline constexpr std::array<const char*, 3> kBreakerRuleNames = {"not-converged", "fenton",
                                                                 "ratio"};

inline constexpr std::array<const char*, 2> kHeightDefinitionCaptions = {"有義波高", "ｒｍｓ波高"};
inline constexpr std::array<const char*, 2> kHeightDefinitionNames = {"significant", "rms"};
inline constexpr std::array<const char*, 2> kPeriodDefinitionCaptions = {"有義波周期",
                                                                         "スペクトルピーク周期"};
inline constexpr std::array<const char*, 2> kPeriodDefinitionNames = {"significant", "peak"};

inline const ChoiceInput<ShoalingInputs> kShoalingChoices[] = {
    {"model", "波の浅水変形モデル", "RadioGroupMethod", kTransformationModelCaptions,
     kTransformationModelNames,
     "transformation model: Goda (1975), Battjes-Janssen (1978) or Thornton-Guza (1983); the "
     "energy-flux models (bj, tg) take the r.m.s. height at the observation point and Tp",
     [](const ShoalingInputs& in) { return static_cast<int>(in.model); },
     [](ShoalingInputs& in, int i) { in.model = static_cast<TransformationKind>(i); }},
    {"height-definition", "波高の定義", "RadioGroupH0", kHeightDefinitionCaptions,
     kHeightDefinitionNames, "significant height H1/3 or r.m.s. height",
     [](const ShoalingInputs& in) { return in.heightDefinition; },
     [](ShoalingInputs& in, int i) { in.heightDefinition = i; }},
    {"period-definition", "周期の定義", "RadioGroupT0", kPeriodDefinitionCaptions,
     kPeriodDefinitionNames, "significant period T1/3 or spectral peak period Tp",
     [](const ShoalingInputs& in) { return in.periodDefinition; },
     [](ShoalingInputs& in, int i) { in.periodDefinition = i; }},
    {"velocity-method", "計算方法：", "ComboBoxVelocityMethod", kVelocityMethodCaptions,
     kVelocityMethodNames, "near-bed velocity method (rovoda-kobayashi gives the waveform only)",
     [](const ShoalingInputs& in) { return static_cast<int>(in.velocityMethod); },
     [](ShoalingInputs& in, int i) { in.velocityMethod = static_cast<GodaVelocityMethod>(i); }},
    {"velocity-display", "波動流速の表示", "RadioGroupVelocity", kVelocityDisplayCaptions,
     kVelocityDisplayNames,
     "height of the velocity: Hrms, Hs, H1/250, or the highest wave's waveform (Goda's model; "
     "the energy-flux models take the same places as --flux-velocity)",
     [](const ShoalingInputs& in) { return in.velocityDisplay; },
     [](ShoalingInputs& in, int i) { in.velocityDisplay = i; }},
    // The same display under the energy-flux models' own items.
    {"flux-velocity", "波動流速の表示", "RadioGroupVelocity", kEnergyFluxVelocityDisplayCaptions,
     kEnergyFluxVelocityDisplayNames,
     "velocity of the energy-flux models (bj, tg): Urms, Um = √2·Urms, Us = 2·Urms, or the "
     "waveform of the highest waves",
     [](const ShoalingInputs& in) { return in.velocityDisplay; },
     [](ShoalingInputs& in, int i) { in.velocityDisplay = i; }},
    {"breaker-velocity", "砕波点の流速", "RadioGroupBreakerVelocity", kBreakerVelocityCaptions,
     kBreakerVelocityNames, "velocity of a wave beyond its breaking limit",
     [](const ShoalingInputs& in) { return in.breakerVelocity; },
     [](ShoalingInputs& in, int i) { in.breakerVelocity = i; }},
    {"breaker-rule", "砕波限界式の適用", "RadioGroupBreakerRule", kBreakerRuleCaptions,
     kBreakerRuleNames,
     "when the breaking-point velocity replaces the theory: when it does not converge, above "
     "the Fenton limit, or above --ratio-limit",
     [](const ShoalingInputs& in) { return in.breakerRule; },
     [](ShoalingInputs& in, int i) { in.breakerRule = i; }},
    {"friction-velocity", "UmとArの計算方法", "RadioGroupUmAr", kFrictionVelocityCaptions,
     kFrictionVelocityNames,
     "near-bed velocity and excursion of the friction: from the spectrum, or one wave of Hrms "
     "and Tp (with --friction)",
     [](const ShoalingInputs& in) { return in.frictionVelocity; },
     [](ShoalingInputs& in, int i) { in.frictionVelocity = i; }},
};

inline const FlagInput<ShoalingInputs> kShoalingFlags[] = {
    {"distance-axis", "離岸距離", "RadioButtonDistance",
     "positions are distances from the shoreline (m) instead of depths",
     [](const ShoalingInputs& in) { return in.distanceAxis; },
     [](ShoalingInputs& in, bool on) { in.distanceAxis = on; }},
    {"velocity", "波動流速を計算", "CheckBoxVelocity",
     "compute the near-bed velocity at the estimation points (and along the march)",
     [](const ShoalingInputs& in) { return in.velocity; },
     [](ShoalingInputs& in, bool on) { in.velocity = on; }},
    {"friction", "考慮する", "CheckBoxFriction",
     "bottom friction dissipation in the energy-flux models (roughness, fw limit and friction "
     "factor formula from the coefficient set)",
     [](const ShoalingInputs& in) { return in.friction; },
     [](ShoalingInputs& in, bool on) { in.friction = on; }},
    {"down-crossing", "ゼロダウンクロス", "RadioButtonDownCrossing",
     "the Elfrink waveform starts at the zero down-crossing instead of the up-crossing",
     [](const ShoalingInputs& in) { return in.downCrossing; },
     [](ShoalingInputs& in, bool on) { in.downCrossing = on; }},
};

struct ShoalingResult : CalculationResult {
    ShoalingRun run;
    ResultGrid march;  // every step inside the range, when asked for
};

// Settings of the coefficient dialog that the run reads at the moment of use.
struct ShoalingDialogSettings {
    int surfBeatSections = 8;     // M of Goda's model
    int frictionFactorModel = 0;  // 0 Jonsson (1967), 1 Nielsen (1992)
};

// Reads the inputs, sets the model up and runs it. Unreached points are left out of the
// values and named in a warning; a cancel is a stop by the user.
ShoalingResult runShoaling(const ShoalingInputs& inputs, const CoefficientSet& coefficients,
                           const ShoalingDialogSettings& dialog, Prompts& prompts, bool keepMarch,
                           const ProgressCallback& progress = {});

// A run prepared for a caller that marches itself, sample after sample (the time-series
// tools): the chosen model, the shoaling object set up on it with the points, and the step
// velocity (empty without "波動流速を計算"). The shoaling object refers to the model and to
// the coefficient set: keep both alive while it is used.
struct PreparedShoaling {
    std::unique_ptr<TransformationModel> model;
    std::unique_ptr<ShoalingModel> shoaling;
    StepVelocityFunction velocity;
    double tide = 0;  // the tide field
};

// Reads the inputs and sets the run up; nothing when the user declined SetUp's question.
// Throws CalcError naming the input at fault.
std::optional<PreparedShoaling> prepareShoaling(const ShoalingInputs& inputs,
                                                const CoefficientSet& coefficients,
                                                const ShoalingDialogSettings& dialog,
                                                Prompts& prompts);

}  // namespace nagiro
