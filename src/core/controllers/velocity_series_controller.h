#pragma once
// Wave velocity series from offshore waves and tide ("沖波と潮位から波動流速／波高時系列を推定"):
// for every sample of an offshore H1/3 and T1/3 record and a tide record, the random-wave
// transformation of an energy-flux model over the beach profile at that water level, giving
// a height statistic and the near-bed velocity at the estimation points. A record tool
// (record_tool.h): two input records (waves, tide), one output record of one burst.
//   H1/3 = a·x + b, T1/3 = a·x + b of the wave items;  depth = profile depth + tide − dMSL

#include <array>
#include <string>

#include "controllers/input_descriptor.h"
#include "controllers/record_tool.h"
#include "controllers/shoaling_controller.h"

namespace nagiro {

// "表示データ" of the energy-flux models: the statistic stored for each point.
enum class SeriesStatistic { Hrms = 0, Hs = 1, relative = 2, eta = 3 };

struct VelocitySeriesInputs {
    std::string waveFile;      // "ファイル：" of "沖波" (opened by the front end)
    std::string hsItem = "1";  // "有義波波高(m)：", counted from 1
    std::string hsA = "1";     // "変換式：y=a*x+b" "a ="
    std::string hsB = "0";     // "b ="
    std::string tsItem = "2";  // "有義波周期(s)："
    std::string tsA = "1";
    std::string tsB = "0";
    std::string tideFile;        // "ファイル：" of "潮位"
    std::string tideItem = "1";  // "潮位(m)："
    std::string dMSL = "0";      // "潮位基準面から測ったＭＳＬの高さ（ｍ）："
    SeriesStatistic statistic = SeriesStatistic::Hrms;
    bool saveTide = false, saveHs = false, saveTs = false;  // "保存項目"
    bool saveMax = false;                                   // "計算領域での最大値"
    bool saveMaxPosition = false;  // "最大値の現れる位置（水深）"
    // The model, profile, points and velocity as the shoaling window holds them; the height and
    // period definitions are fixed to the significant ones.
    ShoalingInputs shoaling;
    ShoalingDialogSettings dialog;  // of the coefficient dialog
};

inline const TextInput<VelocitySeriesInputs> kVelocitySeriesTextInputs[] = {
    {"wave-file", "ファイル：", "EditWaveFile", "Wave-data File", "",
     "time-series file (.sdf or .tsd) of the offshore significant height and period",
     &VelocitySeriesInputs::waveFile, InputKind::File},
    {"hs-item", "有義波波高(m)：", "ComboBoxHs", nullptr, "",
     "item of the significant height in the wave file, counted from 1",
     &VelocitySeriesInputs::hsItem, InputKind::Integer, range(ge(1))},
    {"hs-a", "a =", "EditCHs", "CHs", "", "H1/3 = a·x + b of the height item: a",
     &VelocitySeriesInputs::hsA, InputKind::Number, range(gt(0), le(1e6))},
    {"hs-b", "b =", "Editb_Hs", "b_Hs", "m", "H1/3 = a·x + b of the height item: b (m)",
     &VelocitySeriesInputs::hsB, InputKind::Number, range(ge(-100), le(100))},
    {"ts-item", "有義波周期(s)：", "ComboBoxTs", nullptr, "",
     "item of the significant period in the wave file, counted from 1",
     &VelocitySeriesInputs::tsItem, InputKind::Integer, range(ge(1))},
    {"ts-a", "a =", "EditCTs", "CTs", "", "T1/3 = a·x + b of the period item: a",
     &VelocitySeriesInputs::tsA, InputKind::Number, range(gt(0), le(1e6))},
    {"ts-b", "b =", "Editb_Ts", "b_Ts", "s", "T1/3 = a·x + b of the period item: b (s)",
     &VelocitySeriesInputs::tsB, InputKind::Number, range(ge(-1000), le(1000))},
    {"tide-file", "ファイル：", "EditTideFile", "Tide-data File", "",
     "time-series file (.sdf or .tsd) of the tide", &VelocitySeriesInputs::tideFile,
     InputKind::File},
    {"tide-item", "潮位(m)：", "ComboBoxTide", nullptr, "",
     "item of the tide in the tide file, counted from 1", &VelocitySeriesInputs::tideItem,
     InputKind::Integer, range(ge(1))},
    {"dmsl", "潮位基準面から測ったＭＳＬの高さ（ｍ）：", "EditdMSL", "dMSL", "m",
     "height of mean sea level above the tide datum (m)", &VelocitySeriesInputs::dMSL,
     InputKind::Number, range(ge(-100), le(100))},
};

inline constexpr std::array<const char*, 4> kSeriesStatisticCaptions = {"Hrms", "Hs", "Hs/H0", "η"};
inline constexpr std::array<const char*, 4> kSeriesStatisticNames = {"hrms", "hs", "relative",
                                                                     "eta"};

inline const ChoiceInput<VelocitySeriesInputs> kVelocitySeriesChoices[] = {
    {"statistic", "表示データ", "RadioGroupYAxis", kSeriesStatisticCaptions, kSeriesStatisticNames,
     "height statistic stored for each point: Hrms, Hs, Hs/H0 or the set-up η (Thornton-Guza "
     "has no η)",
     [](const VelocitySeriesInputs& in) { return static_cast<int>(in.statistic); },
     [](VelocitySeriesInputs& in, int i) { in.statistic = static_cast<SeriesStatistic>(i); }},
};

// Kept in the section "Wave Velocity Series Estimation" of the settings.
inline const FlagInput<VelocitySeriesInputs> kVelocitySeriesFlags[] = {
    {"save-tide", "潮位", "CheckBoxTide", "copy the tide into the output (item \"Tide\")",
     [](const VelocitySeriesInputs& in) { return in.saveTide; },
     [](VelocitySeriesInputs& in, bool on) { in.saveTide = on; }, "Save Tide"},
    {"save-hs", "沖波波高", "CheckBoxHs", "copy the offshore height into the output (\"Hs\")",
     [](const VelocitySeriesInputs& in) { return in.saveHs; },
     [](VelocitySeriesInputs& in, bool on) { in.saveHs = on; }, "Save Hs"},
    {"save-ts", "沖波周期", "CheckBoxTs", "copy the offshore period into the output (\"Ts\")",
     [](const VelocitySeriesInputs& in) { return in.saveTs; },
     [](VelocitySeriesInputs& in, bool on) { in.saveTs = on; }, "Save Ts"},
    {"save-max", "計算領域での最大値", "CheckBoxDmax",
     "the largest velocity over the computed range (\"Max_…\")",
     [](const VelocitySeriesInputs& in) { return in.saveMax; },
     [](VelocitySeriesInputs& in, bool on) { in.saveMax = on; }, "Save Dmax"},
    {"save-max-position", "最大値の現れる位置（水深）", "CheckBoxXmax",
     "where the largest velocity occurs (\"depth at Max\" or \"pos at Max\")",
     [](const VelocitySeriesInputs& in) { return in.saveMaxPosition; },
     [](VelocitySeriesInputs& in, bool on) { in.saveMaxPosition = on; }, "Save Xmax"},
};

struct VelocitySeriesRecords {
    RecordSource& waves;
    RecordSource& tide;
};

struct VelocitySeriesResult : RecordToolResult {
    int samples = 0;         // computed (the samples both records have)
    int missingSamples = 0;  // samples without a run (a missing or unusable Hs, Ts or tide)
    int failedRuns = 0;      // runs that stopped with a message (their values are missing)
    double seconds = 0;      // computing time
};

// Checks the inputs, reads item by item burst 0 of both records, and runs the chosen model
// once per sample; the output record (outputs[0]) has the items of the tool in their order.
// Refused: Goda's model ("この計算方法は不規則波に適用できません。\n２～４番目の方法を選んで
// 下さい。"), no estimation point ("推定位置を入力して下さい。"), start times or sampling
// intervals that differ ("計測開始時刻が異なります。", "サンプリング時間間隔が異なります。",
// the intervals compared in seconds). Records of different lengths are run over the samples
// both have, with a warning. A cancel (progress false, polled inside each march) stops the run
// with no output.
VelocitySeriesResult runVelocitySeries(const VelocitySeriesInputs& inputs,
                                       const VelocitySeriesRecords& records,
                                       const CoefficientSet& coefficients, Prompts& prompts,
                                       const ProgressCallback& progress = {});

}  // namespace nagiro
