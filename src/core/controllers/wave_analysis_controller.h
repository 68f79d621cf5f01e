#pragma once
// Zero-crossing analysis of one item of a time-series record (SDF or TSD), held headless: the
// record of one burst, optionally band-pass filtered, split into waves, and its representative
// waves (Hmax, H1/10, H1/3, Hmean with their periods, Hrms, the number of waves) in the lines
// of the irregular-wave simulation: "Number of waves =", "Hmax =… m, Tmax =… s", ….
// A record tool (record_tool.h): its output is the burst as analysed. `nagiro-cli waves` runs
// it.
//
// Missing samples: those at the start of the burst are skipped (the result's warnings say how
// many); one after the first valid sample stops the analysis, and the band-pass filter refuses
// a burst with any missing sample; both name the sample (counted from 1).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/progress.h"
#include "common/prompts.h"
#include "common/result_grid.h"
#include "controllers/input_descriptor.h"
#include "controllers/record_tool.h"
#include "settings/coefficient_set.h"
#include "wavetrain/wave_by_wave.h"

namespace nagiro {

struct WaveAnalysisInputs {
    std::string file;             // SDF or TSD file (opened by the front end: the Records)
    std::string item = "1";       // interval item, counted from 1 (the header's "No.")
    std::string burst = "1";      // burst, counted from 1
    std::string zeroLevel = "0";  // a number in the item's unit, or "mean" (of the burst)
    std::string lowFrequency;     // band-pass filter F1 (Hz); empty with highFrequency: none
    std::string highFrequency;    // band-pass filter F2 (Hz)
    bool downCrossing = false;    // zero-down-crossing instead of zero-up-crossing
};

inline constexpr std::array<const char*, 2> kZeroCrossCaptions = {"ゼロアップクロス法",
                                                                  "ゼロダウンクロス法"};
inline constexpr std::array<const char*, 2> kZeroCrossNames = {"up", "down"};

// Labels and design names of the wave-train tool's controls; only the file is kept in its
// settings section so far (the tool keeps the item as an index from 0 and the zero level
// without "mean"). The item and the burst are checked against the header (readRecordIndex:
// 1 to the count), the band by its own rule, both naming the input.
inline const TextInput<WaveAnalysisInputs> kWaveAnalysisTextInputs[] = {
    {"file", "ファイル：", "EditFLeta", "Source data file", "",
     "time-series file (.sdf or .tsd); FILE may stand without --file", &WaveAnalysisInputs::file,
     InputKind::File},
    {"item", "項目：", "ComboBoxEtaItem", nullptr, "",
     "interval item, counted from 1 as the header's No.", &WaveAnalysisInputs::item,
     InputKind::Integer, range(ge(1))},
    {"burst", "", "ScrollBarBurstID", nullptr, "", "burst, counted from 1",
     &WaveAnalysisInputs::burst, InputKind::Integer, range(ge(1))},
    {"zero-level", "基準値：", "EditZeroLevel", nullptr, "",
     "reference level in the item's unit, or \"mean\" for the mean of the burst",
     &WaveAnalysisInputs::zeroLevel},
    {"low-frequency", "低域遮断周波数(Hz)：", "EditEtaLowFreq", nullptr, "Hz",
     "band-pass filter: lowest frequency kept F1 (Hz), with --high-frequency",
     &WaveAnalysisInputs::lowFrequency, InputKind::Number},
    {"high-frequency", "高域遮断周波数(Hz)：", "EditEtaHighFreq", nullptr, "Hz",
     "band-pass filter: highest frequency kept F2 (Hz), with --low-frequency",
     &WaveAnalysisInputs::highFrequency, InputKind::Number},
};

inline const ChoiceInput<WaveAnalysisInputs> kWaveAnalysisChoices[] = {
    {"crossing", "波形の分解方法", "RadioGroupZeroCrossMethod", kZeroCrossCaptions, kZeroCrossNames,
     "split the record at zero-up-crossings or zero-down-crossings",
     [](const WaveAnalysisInputs& in) { return in.downCrossing ? 1 : 0; },
     [](WaveAnalysisInputs& in, int i) { in.downCrossing = i == 1; }},
};

// The record the analysis reads: the file of inputs.file.
struct WaveAnalysisRecords {
    RecordSource& elevation;
};

struct WaveAnalysisResult : RecordToolResult {
    std::string itemName, unit;  // of the analysed item
    double dt = 0;               // sampling interval, s
    std::vector<double> record;  // the burst as analysed (filtered when asked)
    ZeroCrossResult crossing;    // the waves in record order
    WaveStatistics statistics{};
    double Hrms = 0;

    // The waves in record order: "No.", "st (s)", "et (s)", "H (unit)", "Hc (unit)", "T (s)",
    // "Tzp (s)", "Tpp (s)", numbers in the general format with 7 significant digits.
    ResultGrid waveList() const;
};

// Checks the inputs that need no record, then reads the header and the burst of the
// elevation record, filters, analyses and forms the statistics. Failures are recorded, naming
// the input ("item", "burst", "zero-level", "band") where one is at fault. The output record
// (outputs[0]) is the burst as analysed: the one item with its name and unit, the burst's start
// time, the file's scale when it was not filtered. The coefficient set is not used.
WaveAnalysisResult runWaveAnalysis(const WaveAnalysisInputs& inputs,
                                   const WaveAnalysisRecords& records,
                                   const CoefficientSet& coefficients, Prompts& prompts,
                                   const ProgressCallback& progress = {});

namespace wavemsg {
inline constexpr std::string_view kMissingInRecord =
    "%s 番目のデータが欠測値のため、ゼロクロス解析できません。";
inline constexpr std::string_view kMissingBeforeFilter =
    "%s 番目のデータが欠測値のため、フィルタをかけられません。";
inline constexpr std::string_view kNoValidSample = "有効なデータがありません。";
inline constexpr std::string_view kLeadingMissing =
    "先頭の %s 個の欠測データを除いて解析しました。";
inline constexpr std::string_view kBadBand =
    "フィルタの周波数は 0 ≦ 低域遮断周波数 < 高域遮断周波数 で与えて下さい。";
inline constexpr std::string_view kNotRead = recordmsg::kNotRead;
}  // namespace wavemsg

}  // namespace nagiro
