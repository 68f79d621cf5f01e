#pragma once
// The breaker tab (砕波限界) held headless: its field texts and selectors, the visibility rules
// a widget mirrors (BreakerForm), and the calculation (runBreakingLimits) that writes the
// result lines of one breaker index. The desktop tab and `nagiro-cli breaker` both run it.

#include <array>
#include <string>

#include "common/prompts.h"
#include "controllers/calculation_result.h"
#include "controllers/input_descriptor.h"
#include "settings/coefficient_set.h"

namespace nagiro {

// ComboBoxBreakerIndex entries.
enum class BreakerIndex {
    Goda = 0,
    BattjesJanssen = 1,
    Weggel = 2,
    SingamsettiWind = 3,
    Nelson = 4
};
// RadioGroupCalBreakerItem entries.
enum class BreakerItem { AtDepth = 0, FromDeepWater = 1 };

// Entry 0 until the coefficient set renames it (godaBreakerIndexCaption).
inline constexpr std::array<const char*, 5> kBreakerIndexCaptions = {
    "合田(1970)の砕波限界", "Battjes and Janssen (1978)の砕波限界", "Weggel (1972)の砕波限界",
    "Shingamsetti and Wind (1980)の砕波限界", "Nelson(1987)及びNelson(1997)の砕波限界"};
inline constexpr std::array<const char*, 5> kBreakerIndexNames = {
    "goda", "battjes-janssen", "weggel", "singamsetti-wind", "nelson"};
inline constexpr std::array<const char*, 2> kBreakerItemCaptions = {"所定の水深での砕波波高",
                                                                    "所与の沖波での砕波限界"};
inline constexpr std::array<const char*, 2> kBreakerItemNames = {"at-depth", "from-deep-water"};

// Field texts as typed, with their design defaults.
struct BreakerInputs {
    std::string depth = "5";     // EditDepth4, h (m), > 0
    std::string slope = "0.01";  // EditSL4, m = tanβ (–), > 0
    std::string gamma = "0.8";   // EditGamma2, Battjes-Janssen γ (–)
    std::string h0 = "1";        // EditH0_4, H0 (m), > 0
    std::string t0 = "8";        // EditT0_4, T (s), > 0
    BreakerIndex index = BreakerIndex::Goda;
    BreakerItem item = BreakerItem::AtDepth;
};

// In the order of the settings section "Wave Breaking".
inline const TextInput<BreakerInputs> kBreakerTextInputs[] = {
    {"depth", "水深(m)： ", "EditDepth4", "depth", "m", "water depth h (m)", &BreakerInputs::depth,
     InputKind::Number, range(gt(0, "水深は0より大きくして下さい。"), le(1e4))},
    {"slope", "海底勾配： ", "EditSL4", "slope", "", "bottom slope m = tanβ", &BreakerInputs::slope,
     InputKind::Number, range(gt(0, "海底勾配は0より大きくして下さい。"), le(1))},
    {"gamma", "γ： ", "EditGamma2", "gamma", "", "Battjes-Janssen breaker parameter γ",
     &BreakerInputs::gamma, InputKind::Number, range(gt(0, "γは0より大きくして下さい。"), le(10))},
    {"h0", "沖波波高(m)： ", "EditH0_4", "H0", "m", "offshore (deep-water) wave height H0 (m)",
     &BreakerInputs::h0, InputKind::Number,
     range(gt(0, "沖波波高は0より大きくして下さい。"), le(100))},
    {"t0", "有義波周期(s)： ", "EditT0_4", "T0", "s", "wave period T (s)", &BreakerInputs::t0,
     InputKind::Number, range(gt(0, "周期は0より大きくして下さい。"), le(1000))},
};

inline const ChoiceInput<BreakerInputs> kBreakerChoices[] = {
    {"index", "砕波指標：", "ComboBoxBreakerIndex", kBreakerIndexCaptions, kBreakerIndexNames,
     "breaker index", [](const BreakerInputs& in) { return static_cast<int>(in.index); },
     [](BreakerInputs& in, int i) { in.index = static_cast<BreakerIndex>(i); }},
    {"item", "計算項目", "RadioGroupCalBreakerItem", kBreakerItemCaptions, kBreakerItemNames,
     "at-depth: breaker height at the depth; from-deep-water: breaking limit of the offshore "
     "wave (Battjes-Janssen and Nelson take at-depth)",
     [](const BreakerInputs& in) { return static_cast<int>(in.item); },
     [](BreakerInputs& in, int i) { in.item = static_cast<BreakerItem>(i); }},
};

// lines: what the calculation writes into MemoBreakers.
struct BreakerResult : CalculationResult {
    bool breakingPointFound = true;  // false when the regular wave reaches the shore unbroken
    bool fieldsRead = false;  // the four main fields were read: the panel is cleared for lines
};

// Reads the four main fields (and γ for Battjes-Janssen), refuses values the formulas cannot
// take, then writes the lines. The item is taken as the form sets it: Battjes-Janssen and
// Nelson always use item 0.
BreakerResult runBreakingLimits(const BreakerInputs& inputs, const CoefficientSet& coefficients,
                                Prompts& prompts);

// The surf similarity parameter's breaker type: spilling below 0.46, plunging below 3.3,
// surging from 3.3 on.
const char* OffshoreBreakerTypeText(double xi);

// The tab's visibility rules, for the widget to call and mirror.
class BreakerForm {
  public:
    BreakerInputs& inputs() { return inputs_; }
    const BreakerInputs& inputs() const { return inputs_; }

    // ComboBoxBreakerIndexChange (also each time the tab is shown).
    void setIndex(BreakerIndex index);
    void setItem(BreakerItem item);
    void onShow() { setIndex(inputs_.index); }

    bool itemEnabled() const;
    bool depthVisible() const;
    bool h0Visible() const;
    bool gammaVisible() const { return inputs_.index == BreakerIndex::BattjesJanssen; }
    bool godaButtonVisible() const { return inputs_.index == BreakerIndex::Goda; }

  private:
    BreakerInputs inputs_;
};

// Whether the offshore height is an input of this index and item (and so ξ is written).
bool BreakerNeedsH0(BreakerIndex index, BreakerItem item);

}  // namespace nagiro
