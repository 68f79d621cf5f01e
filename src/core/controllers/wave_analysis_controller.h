#pragma once
// Zero-crossing analysis of one item of a time-series file (SDF or TSD), held headless: the
// record of one burst, optionally band-pass filtered, split into waves, and its representative
// waves (Hmax, H1/10, H1/3, Hmean with their periods, Hrms, the number of waves) in the lines
// of the irregular-wave simulation: "Number of waves =", "Hmax =… m, Tmax =… s", ….
// `nagiro-cli waves` runs it.
//
// Missing samples: those at the start of the burst are skipped (the result's warnings say how
// many); one after the first valid sample stops the analysis, and the band-pass filter refuses
// a burst with any missing sample; both name the sample (counted from 1).

#include <string>
#include <string_view>
#include <vector>

#include "common/prompts.h"
#include "common/result_grid.h"
#include "controllers/calculation_result.h"
#include "wavetrain/wave_by_wave.h"

namespace nagiro {

struct WaveAnalysisInputs {
    std::string file;             // SDF or TSD file
    std::string item = "1";       // interval item, counted from 1 (the header's "No.")
    std::string burst = "1";      // burst, counted from 1
    std::string zeroLevel = "0";  // a number in the item's unit, or "mean" (of the burst)
    std::string lowFrequency;     // band-pass filter F1 (Hz); empty with highFrequency: none
    std::string highFrequency;    // band-pass filter F2 (Hz)
    bool downCrossing = false;    // zero-down-crossing instead of zero-up-crossing
};

struct WaveAnalysisResult : CalculationResult {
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

// Reads the header and the burst (an old SDF version is updated only after the prompts' Yes),
// filters, analyses and forms the statistics. Failures are recorded, naming the input
// ("item", "burst", "zero-level", "band") where one is at fault.
WaveAnalysisResult runWaveAnalysis(const WaveAnalysisInputs& inputs, Prompts& prompts);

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
inline constexpr std::string_view kNotRead = "%s を読み込みませんでした。";
}  // namespace wavemsg

}  // namespace nagiro
