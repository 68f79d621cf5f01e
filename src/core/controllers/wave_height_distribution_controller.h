#pragma once
// The wave-height distribution tab (確率波高) held headless: its field texts and selectors, the
// rules of its selectors a widget mirrors (WaveHeightDistributionForm), and the calculation
// (CalculateWaveHeightDistribution, and runWaveHeightDistribution which adds the tab's H lines)
// that gives the text lines, the heights and the density chart. The desktop tab, the
// bottom-velocity tab and `nagiro-cli distribution` run it.

#include <array>
#include <string>

#include "common/chart_model.h"
#include "common/prompts.h"
#include "controllers/calculation_result.h"
#include "controllers/input_descriptor.h"
#include "settings/coefficient_set.h"

namespace nagiro {

// RadioGroupWaveHeightDistFunc entries.
enum class HeightDistribution {
    Rayleigh = 0,
    Weibull = 1,
    Goda = 2,
    BattjesGroenendijk = 3,
    Mendez = 4
};
// The reference ("基準値") radio buttons.
enum class ReferenceHeight { EtaRms = 0, Hrms = 1, Hs = 2 };
// ComboBoxShapeParameter entries.
enum class ShapeFormula { Constant = 0, Forristall = 1, Klopman = 2, Elfrink = 3 };
// ComboBoxModelForHrms entries: the relation giving Hrms from ηrms.
enum class HrmsModel { BattjesGroenendijk = 0, Mendez = 1 };

inline constexpr std::array<const char*, 5> kDistributionCaptions = {
    "レイリー分布", "ワイブル分布", "合田の浅水変形モデルの分布", "Battjes-Groenendijk 分布",
    "Mendez 分布"};
inline constexpr std::array<const char*, 5> kDistributionNames = {"rayleigh", "weibull", "goda",
                                                                  "battjes-groenendijk", "mendez"};
// The parameter pages, one per distribution.
inline constexpr std::array<const char*, 5> kDistributionPages = {
    "レイリー分布", "ワイブル分布", "合田モデル", "Battjes-Groenendijk分布", "Mendez分布"};
inline constexpr std::array<const char*, 3> kReferenceCaptions = {"ηrms", "Hrms", "Hs"};
inline constexpr std::array<const char*, 3> kReferenceNames = {"eta-rms", "hrms", "hs"};
inline constexpr std::array<const char*, 4> kShapeFormulaCaptions = {
    "定数で与える", "Forristall (1978)の式", "Klopman(1996)の式", "Elfrink et al.(2006)の式"};
inline constexpr std::array<const char*, 4> kShapeFormulaNames = {"constant", "forristall",
                                                                  "klopman", "elfrink"};
inline constexpr std::array<const char*, 2> kHrmsModelCaptions = {"Battjes-Groenendijk model",
                                                                  "Mendez model"};
inline constexpr std::array<const char*, 2> kHrmsModelNames = {"battjes-groenendijk", "mendez"};

// Field texts as typed, with their design defaults. One depth serves the Weibull page
// (EditDepth2) and the pages of the shoaling-type distributions (EditDepth5): the two fields
// show the same text.
struct WaveHeightDistributionInputs {
    std::string standard = "1";       // EditStandard: Hrms, Hs, ηrms or Hs0 (m)
    std::string probability = "0.1";  // EditProb, Pr (–), 0 < Pr < 1
    std::string cRayleigh = "0.925";  // EditCRayleigh, C (–)
    std::string shape = "3";          // EditShapeParameter, β (–), > 0
    std::string depth = "5";          // EditDepth5 / EditDepth2, h (m), > 0
    std::string t0 = "8";             // EditT0, Ts (s)
    std::string slope = "0.02";       // EditSL5, tanβ (–)
    std::string tmean = "8";          // EditTmean, Tm (s)
    HeightDistribution distribution = HeightDistribution::Rayleigh;
    ReferenceHeight reference = ReferenceHeight::Hrms;
    HrmsModel hrmsModel = HrmsModel::BattjesGroenendijk;
    ShapeFormula shapeFormula = ShapeFormula::Forristall;
    bool modifyRayleigh = false;  // CheckBoxModifyRayleigh "基準波高の補正"
};

// The kept fields first, in the order of the settings section "Wave Height Distribution".
inline const TextInput<WaveHeightDistributionInputs> kDistributionTextInputs[] = {
    {"t0", "有義波周期(s)：", "EditT0", "T0", "s", "significant period Ts (s), Goda's model",
     &WaveHeightDistributionInputs::t0, InputKind::Number, range(gt(0), le(1000))},
    {"tmean", "平均周期(s)：", "EditTmean", "Tmean", "s",
     "mean period Tm (s), Mendez's distribution and relation", &WaveHeightDistributionInputs::tmean,
     InputKind::Number, range(gt(0), le(1000))},
    {"depth", "水深(m)：", "EditDepth5", "depth", "m", "water depth h (m)",
     &WaveHeightDistributionInputs::depth, InputKind::Number,
     range(gt(0, "水深は0より大きくして下さい。"), le(1e4))},
    {"slope", "海底勾配：", "EditSL5", "slope", "", "bottom slope tanβ",
     &WaveHeightDistributionInputs::slope, InputKind::Number},
    {"standard", "Hrms(m):", "EditStandard", "standard", "m",
     "reference height (m): Hrms, Hs or ηrms by --reference; Hs0 for Goda's model",
     &WaveHeightDistributionInputs::standard, InputKind::Number},
    {"probability", "上側確率Pr：", "EditProb", "probability", "",
     "exceedance probability Pr, 0 < Pr < 1", &WaveHeightDistributionInputs::probability,
     InputKind::Number,
     range(gt(0, "上側確率Prは0より大きく1より小さい値にして下さい。"),
           lt(1, "上側確率Prは0より大きく1より小さい値にして下さい。"))},
    {"c-rayleigh", "補正係数：", "EditCRayleigh", nullptr, "",
     "correction coefficient C of the Rayleigh reference height (with --modify-rayleigh)",
     &WaveHeightDistributionInputs::cRayleigh, InputKind::Number},
    {"shape", "β=", "EditShapeParameter", nullptr, "",
     "Weibull shape β (with --shape-formula constant)", &WaveHeightDistributionInputs::shape,
     InputKind::Number, range(gt(0, "形状パラメータβは0より大きくして下さい。"))},
};

inline const ChoiceInput<WaveHeightDistributionInputs> kDistributionChoices[] = {
    {"distribution", "分布関数", "RadioGroupWaveHeightDistFunc", kDistributionCaptions,
     kDistributionNames, "the distribution; choosing it also sets its reference and relation",
     [](const WaveHeightDistributionInputs& in) { return static_cast<int>(in.distribution); },
     [](WaveHeightDistributionInputs& in, int i) {
         in.distribution = static_cast<HeightDistribution>(i);
     }},
    {"reference", "基準値", "RadioButtonRMS", kReferenceCaptions, kReferenceNames,
     "what --standard is: eta-rms, hrms or hs",
     [](const WaveHeightDistributionInputs& in) { return static_cast<int>(in.reference); },
     [](WaveHeightDistributionInputs& in, int i) {
         in.reference = static_cast<ReferenceHeight>(i);
     }},
    {"hrms-model", "Hrmsへの変換式：", "ComboBoxModelForHrms", kHrmsModelCaptions, kHrmsModelNames,
     "relation giving Hrms from ηrms",
     [](const WaveHeightDistributionInputs& in) { return static_cast<int>(in.hrmsModel); },
     [](WaveHeightDistributionInputs& in, int i) { in.hrmsModel = static_cast<HrmsModel>(i); }},
    {"shape-formula", "形状パラメータ β", "ComboBoxShapeParameter", kShapeFormulaCaptions,
     kShapeFormulaNames, "Weibull shape: constant (--shape), forristall, klopman, elfrink",
     [](const WaveHeightDistributionInputs& in) { return static_cast<int>(in.shapeFormula); },
     [](WaveHeightDistributionInputs& in, int i) {
         in.shapeFormula = static_cast<ShapeFormula>(i);
     }},
};

inline const FlagInput<WaveHeightDistributionInputs> kDistributionFlags[] = {
    {"modify-rayleigh", "基準波高の補正", "CheckBoxModifyRayleigh",
     "multiply the Rayleigh reference Hrms by --c-rayleigh",
     [](const WaveHeightDistributionInputs& in) { return in.modifyRayleigh; },
     [](WaveHeightDistributionInputs& in, bool on) { in.modifyRayleigh = on; }},
};

// lines: what the calculation writes into MemoWHDist.
struct WaveHeightDistributionResult : CalculationResult {
    double Hc = 0;          // height exceeded with probability Pr (m); 0 for Goda's model
    double H = 0;           // mean of the highest fraction Pr (m)
    double Hs = 0;          // Goda's model: significant height at the depth (m)
    double eta = 0;         // Goda's model: mean-water-level change (m)
    std::string shapeText;  // the β field after a Weibull run with formula 2 or 3 ("0.000")
    ChartModel chart;       // Series1: the density (1/m) against H (m)
    bool graphShown = false;
};

// The graph check box's state is `drawGraph`; without it the chart is left as it was.
// chartBefore is the graph window's chart (its styles stay). Returns the result with its
// failure, or stoppedByUser when the Mendez range question was declined.
WaveHeightDistributionResult CalculateWaveHeightDistribution(
    const WaveHeightDistributionInputs& inputs, const CoefficientSet& coefficients,
    int surfBeatSections, Prompts& prompts, bool drawGraph = true,
    const ChartModel& chartBefore = ChartModel::GraphWindowChart());

// The tab's Calculate: the calculation, then "H[p%] = …" and (but for Goda's model)
// "Hc[p%] = …".
WaveHeightDistributionResult runWaveHeightDistribution(
    const WaveHeightDistributionInputs& inputs, const CoefficientSet& coefficients,
    int surfBeatSections, Prompts& prompts, bool drawGraph = true,
    const ChartModel& chartBefore = ChartModel::GraphWindowChart());

// Hrms from ηrms as the read-only field EditHrms shows it ("0.000"), or "" when there is none.
// Relation: Forristall's for the Weibull distribution with that formula, otherwise the chosen
// one. Unreadable texts count as 0.
std::string DerivedHrmsText(const WaveHeightDistributionInputs& inputs, double gravity);

// The tab's selector rules, for the widget to call and mirror.
class WaveHeightDistributionForm {
  public:
    WaveHeightDistributionInputs& inputs() { return inputs_; }
    const WaveHeightDistributionInputs& inputs() const { return inputs_; }

    // A choice of distribution (and showing the tab): the page, the reference buttons, the
    // relation and, for Weibull, the shape-formula rule.
    void selectDistribution(HeightDistribution d);
    void onShow() { selectDistribution(inputs_.distribution); }
    // The shape-formula rule of the Weibull page.
    void selectShapeFormula(ShapeFormula f);
    void setReference(ReferenceHeight r) { inputs_.reference = r; }

    int page() const { return static_cast<int>(inputs_.distribution); }
    bool referenceEnabled(ReferenceHeight r) const;
    bool referenceVisible(ReferenceHeight r) const;
    // No button is checked for Goda's model.
    bool referenceChecked(ReferenceHeight r) const;
    const char* referenceLabel() const;  // "ηrms(m):", "Hrms(m):", "Hs(m):" or "Hs0(m):"
    bool derivedHrmsVisible() const;
    bool relationVisible() const;
    bool shapeFieldEnabled() const;
    bool weibullDepthVisible() const;
    bool cRayleighVisible() const { return inputs_.modifyRayleigh; }
    // The shape field text the rule last set ("2.126" for Forristall), or "" when unchanged.
    const std::string& shapeTextSet() const { return shapeTextSet_; }

    // The selector moves to the bottom-velocity tab: the reference field takes that tab's wave
    // height, Pr is cut to 0.004 when larger and Goda's model is forced. The user's own
    // texts and choice are kept and come back with moveBack.
    void moveToBottomVelocity(const std::string& waveHeight);
    void moveBack();
    bool onBottomVelocityTab() const { return saved_.has_value; }
    bool distributionSelectorEnabled() const { return !saved_.has_value; }
    bool standardReadOnly() const { return saved_.has_value; }

  private:
    struct Saved {
        bool has_value = false;
        std::string standard, probability;
        HeightDistribution distribution = HeightDistribution::Rayleigh;
        ReferenceHeight reference = ReferenceHeight::Hrms;
    };
    WaveHeightDistributionInputs inputs_;
    std::string shapeTextSet_;
    Saved saved_;
};

}  // namespace nagiro
