#pragma once
// The quarry-rock dialog (割石の安定質量と被害率) held headless: its fields as typed, the field
// coupling and the mass unit (QuarryRockForm), its settings section, and the two calculations
// (the stable mass of a permitted damage rate, the damage rate of a given mass) with the texts
// they write into the dialog's fields and result table. The dialog and `nagiro-cli
// quarry-rock` both run them.

#include <array>
#include <optional>
#include <string>

#include "common/prompts.h"
#include "controllers/calculation_result.h"
#include "controllers/input_descriptor.h"
#include "sediment/sediment_messages.h"
#include "settings/coefficient_set.h"
#include "settings/ini_file.h"

namespace nagiro {

inline constexpr const char* kQuarryRockSection = "Quarry rock";

inline constexpr std::array<const char*, 2> kQuarryPageCaptions = {"安定質量", "被害率"};
inline constexpr std::array<const char*, 2> kQuarryPageNames = {"stable-mass", "damage-rate"};
inline constexpr std::array<const char*, 3> kPlacementCaptions = {"単体設置", "群体設置",
                                                                  "囲い内群体設置"};
inline constexpr std::array<const char*, 3> kPlacementNames = {"single", "group", "enclosed-group"};
inline constexpr std::array<const char*, 2> kMassUnitCaptions = {"t", "kg"};

struct QuarryRockInputs {
    int page = 0;                   // 0 stable mass, 1 damage rate
    std::string damageRate = "10";  // EditDamageRate, rd (%)
    std::string psiCr = "2.80";     // EditPsi_cr, read-only: written by the calculation
    std::string ua = "2.5";         // EditUa, Ua* (m/s)
    std::string umax = "3.5";       // EditUmax, Up+* (m/s)
    std::string umin = "-1.5";      // EditUmin, Up−* (m/s)
    std::string tzp = "2.0";        // EditTzp, Tzp* (s)
    std::string rou = "1.025";      // EditRou, ρ (t/m³)
    std::string sigma = "2.60";     // EditSigma, ρs (t/m³)
    std::string mu = "0.8";         // EditMu, μ
    bool muFromB50 = false;         // CheckBoxCalFrictionCoef
    std::string b50 = "0.5";        // EditB50 (m)
    int massUnit = 0;               // RadioGroupMassUnit: 0 t, 1 kg
    std::string m50 = "1";          // EditM50, in massUnit
    int placement = 0;              // ComboBoxDisplacement
};

// The M50 field's label under each mass unit.
inline constexpr std::array<const char*, 2> kM50Labels = {"M50 (t) =", "M50 (kg) ="};

inline const TextInput<QuarryRockInputs> kQuarryRockTextInputs[] = {
    {"damage-rate", "rd (%) = ", "EditDamageRate", nullptr, "%",
     "permitted damage rate rd (%), 0 < rd < 100 (stable mass)", &QuarryRockInputs::damageRate,
     InputKind::Number,
     range(gt(0, sedimentmsg::kDamageRateRange.data()),
           lt(100, sedimentmsg::kDamageRateRange.data()))},
    {"ua", "Ua* (m/s) = ", "EditUa", nullptr, "m/s", "velocity amplitude Ua* (m/s)",
     &QuarryRockInputs::ua, InputKind::Number,
     range(gt(0, nullptr, sedimentmsg::kUaZero.data()), le(100))},
    {"umax", "Up+* (m/s) = ", "EditUmax", "Umax", "m/s", "crest velocity Up+* (m/s)",
     &QuarryRockInputs::umax, InputKind::Number, range(ge(-100), le(100))},
    {"tzp", "Tzp* (s) = ", "EditTzp", "Tzp", "s", "duration of the positive velocity Tzp* (s)",
     &QuarryRockInputs::tzp, InputKind::Number, range(gt(0), le(1e4))},
    {"rou", "ρ (t/m3) = ", "EditRou", "Rou", "t/m³", "sea-water density ρ (t/m³)",
     &QuarryRockInputs::rou, InputKind::Number, range(gt(0), le(25))},
    {"sigma", "ρs (t/m3) = ", "EditSigma", "Sigma", "t/m³", "rock density ρs (t/m³)",
     &QuarryRockInputs::sigma, InputKind::Number, range(gt(0), le(25))},
    {"mu", "μ = ", "EditMu", "Mu", "", "friction coefficient μ", &QuarryRockInputs::mu,
     InputKind::Number, range(gt(0, sedimentmsg::kFrictionNotPositive.data()), le(10))},
    {"b50", "B50 (m) = ", "EditB50", "B50", "m", "bed grain size B50 (m) with --mu-from-b50",
     &QuarryRockInputs::b50, InputKind::Number,
     range(gt(0, sedimentmsg::kB50NotPositive.data()), le(100))},
    {"m50", "M50 (t) =", "EditM50", "M50", "t", "rock mass M50 in --mass-unit (damage rate)",
     &QuarryRockInputs::m50, InputKind::Number,
     range(gt(0, sedimentmsg::kMassNotPositive.data()), le(1e6)), kM50Labels},
};

inline constexpr std::array<const char*, 2> kMassUnitNames = {"t", "kg"};

inline const ChoiceInput<QuarryRockInputs> kQuarryRockChoices[] = {
    {"calculation", "ページ", "PageControl1", kQuarryPageCaptions, kQuarryPageNames,
     "stable mass of a permitted damage rate (安定質量) or damage rate of a mass (被害率)",
     [](const QuarryRockInputs& in) { return in.page; },
     [](QuarryRockInputs& in, int i) { in.page = i; }},
    {"placement", "割石の設置形式：", "ComboBoxDisplacement", kPlacementCaptions, kPlacementNames,
     "placement of the rock (damage rate): α = 1, 0.2, 0.04",
     [](const QuarryRockInputs& in) { return in.placement; },
     [](QuarryRockInputs& in, int i) { in.placement = i; }},
    {"mass-unit", "M50の入力単位", "RadioGroupMassUnit", kMassUnitCaptions, kMassUnitNames,
     "unit of --m50", [](const QuarryRockInputs& in) { return in.massUnit; },
     [](QuarryRockInputs& in, int i) { in.massUnit = i; }},
};

inline const FlagInput<QuarryRockInputs> kQuarryRockFlags[] = {
    {"mu-from-b50", "摩擦係数μを底質粒径B50から求める", "CheckBoxCalFrictionCoef",
     "derive μ from the bed grain size --b50 instead of --mu",
     [](const QuarryRockInputs& in) { return in.muFromB50; },
     [](QuarryRockInputs& in, bool on) { in.muFromB50 = on; }},
};

// Section "Quarry rock". M50 is kept with its unit ("M50 unit"); a file without the unit
// holds tonnes.
void readQuarryRockSettings(const IniFile& ini, QuarryRockInputs& inputs);
void writeQuarryRockSettings(IniFile& ini, const QuarryRockInputs& inputs);

// Units of the stable-mass outputs, chosen from the first size.
struct QuarryUnits {
    const char* lengthUnit = "m";
    double lengthFactor = 1;
    const char* lengthFormat = "0.000 ";
    const char* massUnit = "t";
    double massFactor = 1;
    const char* massFormat = "0.000 ";
    int massUnitIndex = 0;
};
QuarryUnits chooseQuarryUnits(double D, double rhoS);

// The texts the calculation writes into the dialog's fields (unset: left as they were).
struct QuarryRockResult : CalculationResult {
    std::optional<std::string> psiCr;  // EditPsi_cr
    std::optional<std::string> umin;   // EditUmin
    std::optional<std::string> dcr;    // EditDcr, shown with a given μ
    bool dcrVisible = true;
    std::optional<int> massUnit;             // RadioGroupMassUnit, set to the unit of the table
    std::optional<std::string> mu;           // EditMu, written when derived
    std::optional<std::string> d50;          // EditD50
    std::optional<std::string> phi;          // EditPhi
    std::optional<std::string> damageRatio;  // EditDamageRatio
};

QuarryRockResult runQuarryRock(const QuarryRockInputs& inputs, const CoefficientSet& coefficients,
                               Prompts& prompts);
QuarryRockResult runStableMass(const QuarryRockInputs& inputs, const CoefficientSet& coefficients);
QuarryRockResult runDamageRate(const QuarryRockInputs& inputs, const CoefficientSet& coefficients);

// α of a placement in the shortest form with up to 5 significant digits (Edit_alpha).
std::string placementAlphaText(int placement);
// The table before any calculation: the placement column and "Mcr (t)".
ResultGrid initialQuarryGrid();

// The dialog's input rules. Edits of one coupled field rewrite the other only when both texts
// are numbers, so typing never stops on a half-written number; the update touches the other
// field only, never the one being typed into.
class QuarryRockForm {
  public:
    QuarryRockInputs& inputs() { return inputs_; }
    const QuarryRockInputs& inputs() const { return inputs_; }

    // EditUa or EditUmax typed: Up−* = Up+* − 2·Ua*.
    void setUa(const std::string& text);
    void setUmax(const std::string& text);
    // EditUmin typed: Ua* = (Up+* − Up−*)/2.
    void setUmin(const std::string& text);
    // Switching the unit converts the M50 text, so the mass keeps its meaning; a text that is
    // not a number is kept as it is.
    void setMassUnit(int unit);
    std::string m50Label() const;
    // Showing the dialog: page 0.
    void onShow() { inputs_.page = 0; }
    // Copies the written field texts back, with the unit conversion of the selector.
    void apply(const QuarryRockResult& result);

  private:
    QuarryRockInputs inputs_;
};

}  // namespace nagiro
