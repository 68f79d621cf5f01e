#pragma once
// The sediment tool (底質粒子の移動) held headless: its fields as typed, the rules of its two
// pages that a window mirrors (SedimentForm), its settings section, and the two calculations
// (the critical depth of sand movement, and the movement of grains under a wave at a depth)
// with the lines they write. The tool window and `nagiro-cli sediment` both run them.

#include <array>
#include <string>

#include "common/prompts.h"
#include "controllers/calculation_result.h"
#include "controllers/input_descriptor.h"
#include "sediment/sediment_messages.h"
#include "settings/coefficient_set.h"
#include "settings/ini_file.h"

namespace nagiro {

inline constexpr const char* kSandDriftSection = "Sand Drift";

inline constexpr std::array<const char*, 2> kSedimentPageCaptions = {"砂の移動限界水深", "砂移動"};
inline constexpr std::array<const char*, 2> kSedimentPageNames = {"critical-depth", "movement"};
inline constexpr std::array<const char*, 3> kCriticalDepthMethodCaptions = {
    "初期移動(石原・椹木1960)", "表層移動(佐藤・田中1962)", "完全移動(佐藤・田中1962)"};
inline constexpr std::array<const char*, 3> kCriticalDepthMethodNames = {"initial", "surface",
                                                                         "complete"};
// Status-bar texts of the three criteria.
inline constexpr std::array<const char*, 3> kCriticalDepthMethodHints = {
    "表面の突出した砂粒がいくつか動き始める限界",
    "表面の第１層の砂がほとんど動き出す限界（砂れんの形成限界）",
    "完全移動限界（砂の集団的移動の限界）"};
inline constexpr const char* kSandMovementHint = "平坦な砂面上の砂粒の移動";
inline constexpr std::array<const char*, 3> kExcursionMethodCaptions = {
    "正弦波を仮定", "不規則波を仮定", "値を指定"};
inline constexpr std::array<const char*, 3> kExcursionMethodNames = {"sinusoidal", "irregular",
                                                                     "given"};
inline constexpr std::array<const char*, 2> kVelocityBasisCaptions = {"スペクトル法によるurms",
                                                                      "Hsの線形波"};
inline constexpr std::array<const char*, 2> kVelocityBasisNames = {"spectral", "linear"};

struct SedimentInputs {
    int page = 1;                          // 0 critical depth, 1 movement
    std::string height = "1";              // EditHw, H (m); irregular: Hs or Hrms
    std::string period = "8";              // EditT, T (s); irregular: Ts or Tp
    std::string diameter = "0.2";          // EditDia, d (mm)
    bool heightIsHs = false;               // CheckBoxHs
    bool periodIsTs = false;               // CheckBoxTs
    int criticalMethod = 1;                // RadioGroupMethodCDepth
    std::string sedimentDensity = "2.65";  // EditSedimentDensity, ρs (g/cm³)
    std::string depth = "10";              // EditDepth, h (m)
    int excursionMethod = 0;               // RadioGroupMethodCalExcursion
    std::string semiExcursion = "10";      // EditSemiExcursion, A (cm)
    int velocityBasis = 0;                 // RadioGroupCalUm, not kept
};

inline const TextInput<SedimentInputs> kSedimentTextInputs[] = {
    {"height", "波高H(m)：", "EditHw", "Wave Height", "m",
     "wave height (m): offshore H0 for the critical depth; H, or Hrms (Hs with --hs) for an "
     "irregular sea",
     &SedimentInputs::height, InputKind::Number, range(ge(0), le(100))},
    {"period", "波周期T(s)：", "EditT", "Wave Period", "s",
     "wave period (s); Tp (Ts with --ts) for an irregular sea", &SedimentInputs::period,
     InputKind::Number, range(gt(0), le(1000))},
    {"diameter", "粒径d(mm)：", "EditDia", "Sand Diameter", "mm", "grain diameter d (mm)",
     &SedimentInputs::diameter, InputKind::Number,
     range(gt(0, sedimentmsg::kDiameterNotPositive.data()), le(1e4))},
    {"density", "砂の密度ρ(g/cm^3)：", "EditSedimentDensity", "Sediment Density", "g/cm³",
     "grain density ρs (g/cm³)", &SedimentInputs::sedimentDensity, InputKind::Number,
     range(gt(1), le(25))},
    {"depth", "水深h(m)： ", "EditDepth", "Depth", "m",
     "water depth h (m); not used with a given excursion", &SedimentInputs::depth,
     InputKind::Number, range(gt(0), le(1e4))},
    {"excursion", "A(cm)： ", "EditSemiExcursion", "Semi-excursion", "cm",
     "semi-excursion A (cm) with --excursion-method given", &SedimentInputs::semiExcursion,
     InputKind::Number, range(ge(0), le(1e5))},
};

inline const ChoiceInput<SedimentInputs> kSedimentChoices[] = {
    {"calculation", "ページ", "PageControl1", kSedimentPageCaptions, kSedimentPageNames,
     "critical depth of sand movement (砂の移動限界水深) or grain movement at a depth (砂移動)",
     [](const SedimentInputs& in) { return in.page; },
     [](SedimentInputs& in, int i) { in.page = i; }},
    {"method", "計算方法", "RadioGroupMethodCDepth", kCriticalDepthMethodCaptions,
     kCriticalDepthMethodNames,
     "critical-depth criterion: initial movement (Ishihara-Sakaki 1960), surface or complete "
     "movement (Sato-Tanaka 1962)",
     [](const SedimentInputs& in) { return in.criticalMethod; },
     [](SedimentInputs& in, int i) { in.criticalMethod = i; }},
    {"excursion-method", "水粒子軌道の半径A", "RadioGroupMethodCalExcursion",
     kExcursionMethodCaptions, kExcursionMethodNames,
     "semi-excursion from a sinusoidal wave, an irregular sea, or given by --excursion",
     [](const SedimentInputs& in) { return in.excursionMethod; },
     [](SedimentInputs& in, int i) { in.excursionMethod = i; }},
    {"velocity-basis", "Umの算出根拠", "RadioGroupCalUm", kVelocityBasisCaptions,
     kVelocityBasisNames,
     "significant velocity of an irregular sea: spectral (Soulsby) or linear wave of Hs",
     [](const SedimentInputs& in) { return in.velocityBasis; },
     [](SedimentInputs& in, int i) { in.velocityBasis = i; }},
};

inline const FlagInput<SedimentInputs> kSedimentFlags[] = {
    {"hs", "有義波高で設定", "CheckBoxHs",
     "the height is the significant height Hs (irregular sea)",
     [](const SedimentInputs& in) { return in.heightIsHs; },
     [](SedimentInputs& in, bool on) { in.heightIsHs = on; }},
    {"ts", "有義波周期で設定", "CheckBoxTs",
     "the period is the significant period Ts, Tp = RTp·Ts (irregular sea)",
     [](const SedimentInputs& in) { return in.periodIsTs; },
     [](SedimentInputs& in, bool on) { in.periodIsTs = on; }},
};

// Section "Sand Drift": each read keeps the current value for a missing key.
void readSedimentSettings(const IniFile& ini, SedimentInputs& inputs);
void writeSedimentSettings(IniFile& ini, const SedimentInputs& inputs);

// lines: what the calculation writes into MemoResult, "計算結果" first.
struct SedimentResult : CalculationResult {};

// The calculation of inputs.page.
SedimentResult runSediment(const SedimentInputs& inputs, const CoefficientSet& coefficients,
                           Prompts& prompts);
SedimentResult runCriticalDepth(const SedimentInputs& inputs, const CoefficientSet& coefficients);
SedimentResult runSandMovement(const SedimentInputs& inputs, const CoefficientSet& coefficients);

// Verdicts of the Shields parameter and of Sunamura's φ.
const char* shieldsVerdict(double theta);
const char* transportVerdict(double phi);

// What the window shows for its page and choices.
struct SedimentFormState {
    const char* heightLabel = "波高 H(m)：";
    const char* periodLabel = "波周期 T(s)：";
    bool checkBoxesVisible = false;
    bool excursionEnabled = false;
    bool depthEnabled = true;
    bool velocityBasisVisible = false;
    bool spectrumButtonVisible = false;  // "波浪スペクトルの設定", with the spectral basis
    const char* status = "";
};
SedimentFormState sedimentFormState(const SedimentInputs& inputs);

}  // namespace nagiro
