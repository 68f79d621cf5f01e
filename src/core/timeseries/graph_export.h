#pragma once
// The graph window's two exports, without the window: the curves as a comma-separated
// file, and, while the bottom axis is a time in seconds, as an SDF record of the data set.
//
// CSV: a header line (the x export title, then "," and the export title of each active series
// among Series1 to Series3), then one row per point of the first of them that has points:
// its x, then "," and the y of each active series, general format with 7 significant digits
// (the command line's style: printf's %.15g and LF line ends, see GraphCsvStyle). A series
// with fewer points leaves its field empty in the rows it has no point for.
//
// SDF: item j is active series j (at most 999): name and unit from the title of its vertical
// axis ("η (m)" gives the name "η " and the unit "m"), A[j] from its largest magnitude m:
// o = m/32767, v = 10^⌊log10 o⌋, A = v·⌈o/v⌉ (1 for a series of zeros), B[j] = 0. NS and the
// sampling interval come from the first active series: Δ = x1 − x0 must be a whole number of
// seconds or of milliseconds within 0.1 %. One burst; the raw values are computed only after the
// header has been confirmed (the user may change A and B in the header dialog), as
// RoundHalfAway((y − B)/A); points a series lacks, and values that are not finite, are missing
// samples (ErrorDataCode).
//
// The file kind follows the command: the name's extension is replaced by ".csv" or ".sdf",
// whatever was typed. Both files are written beside their target and put in place whole.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/chart_model.h"
#include "common/prompts.h"
#include "timeseries/sdf_data_set.h"

namespace nagiro {

namespace exportmsg {
inline constexpr std::string_view kCsvFilter = "カンマ区切りファイル(*.csv)|*.csv";
inline constexpr std::string_view kSdfFilter = "時系列データファイル(*.sdf)|*.sdf";
inline constexpr std::string_view kIntervalRefused =
    "時間間隔が想定される秒またはミリ秒以外であるため、保存できません。\ncsv形式で保存して下さい。";
}  // namespace exportmsg

// path with the extension of its file name replaced by ext (".csv"), or ext added.
std::string WithExtension(const std::string& path, std::string_view ext);

// The SDF entry of the pop-up menu shows while the bottom-axis title contains "(s)".
bool SdfExportAvailable(const ChartModel& chart);

// How a graph CSV writes its numbers and ends its lines: the graph window's file (7
// significant digits, CR LF) or nagiro-cli steady --graph-csv (printf's %.15g, LF).
struct GraphCsvStyle {
    enum class Numbers : unsigned char { General7, G15 };
    Numbers numbers;
    const char* lineEnd;
};
inline constexpr GraphCsvStyle kGraphWindowCsv = {GraphCsvStyle::Numbers::General7, "\r\n"};
inline constexpr GraphCsvStyle kCommandLineCsv = {GraphCsvStyle::Numbers::G15, "\n"};

// The CSV file's text.
std::string GraphCsvText(const ChartModel& chart, const GraphCsvStyle& style = kGraphWindowCsv);
// Writes GraphCsvText to path (its extension already chosen) in one replacement; throws
// "<path> に書き込めません" when it cannot. Long graphs are formatted in chunks of rows on
// every processor.
void SaveGraphCsv(const ChartModel& chart, const std::string& path,
                  const GraphCsvStyle& style = kGraphWindowCsv);

// Step 3: the scale factor of a series whose largest magnitude is m (1 when m is 0).
float SdfExportScale(double m);

// Steps 1–5: the data set's header from the chart (items, scales, NS, DT and its unit,
// Iteration 1, burst interval unit min, empty comment, StartTime = now) and its burst buffer.
// Refuses, after an error message, fewer than two points ("データが足りません。") and an x
// spacing that is not positive or not a whole number of seconds or milliseconds (the Part's
// message); the data set is then unchanged.
bool PrepareSdfExport(const ChartModel& chart, SdfDataSet& ds, Prompts& prompts, double now);

// Step 6 after the header was confirmed: DataInt from the points with the data set's A and B.
// A value beyond the 16-bit range (possible after the user changed A) stops with
// "範囲チェックエラー".
void FillSdfExportData(const ChartModel& chart, SdfDataSet& ds);

// The whole SDF export without a dialog (the header as prepared): path gets ".sdf", then
// SaveHeaderAs (an existing file needs a Yes), FillSdfExportData and burst 0. false when the
// export was refused or declined; a failure after the header leaves no file behind.
bool ExportGraphSdf(const ChartModel& chart, SdfDataSet& ds, const std::string& path,
                    Prompts& prompts, double now);

}  // namespace nagiro
