#pragma once
// The shoaling window "波の浅水変形" held headless: its inputs beyond those of the run (the
// displayed statistic, the profile choice, the observation point, the display options) and
// the rules that say which controls show, which are enabled and what they read when the
// model, the profile, the abscissa, the velocity option or its method change. The window
// mirrors ShoalingFormState; the run takes runInputs().

#include <array>
#include <string>
#include <vector>

#include "controllers/shoaling_controller.h"

namespace nagiro {

// One item of the displayed-statistic selector "表示データ" and its unit suffix.
struct StatisticItem {
    const char* text;
    const char* unit;  // " (m)" or ""
};

// The items of "表示データ" for a model, in their order.
std::vector<StatisticItem> statisticItems(TransformationKind model);
// The items of "波動流速の表示" for a model.
std::array<const char*, 4> velocityDisplayItems(TransformationKind model);

// Which settings page of the group "波動流速の設定" is shown.
enum class VelocityPage { none, breaker, elfrink, rovoda };

// "表示値：" of the distribution graph: the abscissa H, H/H0', H/Hrms or H/Hmean.
inline constexpr std::array<const char*, 4> kDistributionReferenceCaptions = {"H", "H/H0'",
                                                                              "H/Hrms", "H/Hmean"};
inline constexpr std::array<const char*, 2> kObservationCaptions = {"深海", "任意の位置"};
inline constexpr std::array<const char*, 2> kProfileCaptions = {"一定勾配", "任意地形"};

// Everything the window keeps; `run` holds the fields as typed.
struct ShoalingWindowInputs {
    ShoalingInputs run;
    int statistic = 0;             // "表示データ"
    bool profileFromFile = false;  // "海底断面": "一定勾配" (false) or "任意地形"
    int observationIndex = 0;  // "沖波観測点": 0 "深海", 1 "任意の位置" (set by the model)
    int distanceIndex = 0;     // "離岸距離：" column of the profile file
    int depthIndex = 1;        // "水深：" column
    bool showDistribution = false;  // "グラフ出力"
    int distributionReference = 0;  // "表示値："
    bool logScale = false;          // "X軸を対数表示"
    bool depthOverL0 = false;       // "X軸をh/L0で表示" (depth abscissae only)
    bool relativeHeight = false;    // "波高はH0'との相対値で表示"
};

// What the window shows for the inputs held.
struct ShoalingFormState {
    std::vector<StatisticItem> statistics;
    std::array<const char*, 4> velocityDisplays{};
    std::array<bool, 4> velocityDisplayEnabled{};
    bool observationChoiceEnabled = false;  // set by the model, never by the user
    bool observationFieldVisible = false;
    const char* observationLabel = "";
    bool frictionVisible = false;          // group "底面摩擦によるエネルギー散逸"
    bool frictionMethodVisible = false;    // "UmとArの計算方法"
    bool velocitySettingsVisible = false;  // group "波動流速の設定"
    bool velocityDisplayVisible = false;  // "波動流速の表示", the z field, the velocity chart
    bool velocityMethodEnabled = false;
    VelocityPage velocityPage = VelocityPage::none;
    bool ratioOptionVisible = false;
    bool zReadOnly = false;
    bool slopeGroupVisible = true;
    bool fileGroupVisible = false;
    bool abscissaEnabled = true;
    const char* pointsLabel = "";
    bool depthOverL0Visible = true;
    bool calculateEnabled = true;
};

class ShoalingForm {
  public:
    ShoalingForm();

    ShoalingWindowInputs& inputs() { return in_; }
    const ShoalingWindowInputs& inputs() const { return in_; }
    const ShoalingFormState& state() const { return state_; }

    // The model selector: the statistic is kept if its text is offered, else item 0; the
    // observation point follows the model; the velocity option is cleared (its rule run),
    // and for Goda's model the bottom friction too.
    void setModel(TransformationKind model);
    // "波動流速を計算": selects velocity method item 4 and runs its rule.
    void setVelocity(bool on);
    void setVelocityMethod(GodaVelocityMethod method);
    void setVelocityDisplay(int index);
    void setFriction(bool on);
    // "一定勾配" (false) or "任意地形": a profile forces distance abscissae. Returns the
    // message the window shows, if any ("グラフのX軸を離岸距離に変更します。" when depth
    // abscissae were chosen and the profile is loaded, "断面データファイルを指定して下さい。"
    // when none is).
    std::string setProfileFromFile(bool fromFile);
    // Whether a profile file has been read; the calculation needs one for "任意地形".
    void setProfileLoaded(bool loaded);
    bool profileLoaded() const { return profileLoaded_; }
    void setDistanceAxis(bool distance);
    // Runs every rule from the inputs held (after the settings were read).
    void applyAll();

    // The inputs of the run: a plane slope drops the file name, deep water drops the
    // observation field, the column selectors become the column numbers. Throws CalcError
    // "観測水深を指定して下さい。" (input "observation") for an empty observation field of
    // "任意の位置".
    ShoalingInputs runInputs() const;

  private:
    void applyVelocityMethod();
    void refresh();

    ShoalingWindowInputs in_;
    ShoalingFormState state_;
    bool profileLoaded_ = false;
};

}  // namespace nagiro
