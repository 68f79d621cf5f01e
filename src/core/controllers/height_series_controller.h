#pragma once
// Wave height series from a near-bed velocity record ("底面流速の振幅と周期から波高の時系列を
// 求める"): sample by sample, the significant height whose linear-theory near-bed velocity
// amplitude is the measured one, at the depth h̄ + dh + tide. A record tool (record_tool.h): the
// input record holds the tide, the velocity amplitude and the peak period; the output (a TSD
// file) the three items as read, with their raw numbers, and the new item "Hs".
//   h̄  mean depth below mean sea level (m);  dh  added to the tide to refer it to MSL (m)
//   fU, fT  factors of the velocity and period items

#include <array>
#include <string>

#include "controllers/input_descriptor.h"
#include "controllers/record_tool.h"

namespace nagiro {

struct HeightSeriesInputs {
    std::string file;                  // "入力ファイル" (opened by the front end)
    std::string meanDepth = "10";      // "MSL基準水深(m)："
    std::string tideItem = "1";        // "潮位(m)" "項目：", from 1
    std::string tideOffset = "0";      // "MSL基準潮位に変換するための加算値："
    std::string velocityItem = "2";    // "底面有義流速振幅(m/s)" "項目："
    std::string velocityFactor = "1";  // its "補正係数："
    std::string periodItem = "3";      // "スペクトルピーク周期(s)" "項目："
    std::string periodFactor = "1";    // its "補正係数："
};

inline const TextInput<HeightSeriesInputs> kHeightSeriesTextInputs[] = {
    {"file", "入力ファイル", "EditInputFile", "Input File", "",
     "time-series file (.sdf or .tsd) of tide, near-bed velocity amplitude and peak period; "
     "FILE may stand without --file",
     &HeightSeriesInputs::file, InputKind::File},
    {"mean-depth", "MSL基準水深(m)：", "EditMeanDepth", "Mean Depth", "m",
     "mean depth below mean sea level (m)", &HeightSeriesInputs::meanDepth, InputKind::Number,
     range(gt(0), le(1e4))},
    {"tide-item", "項目：", "ComboBoxTideItem", "Tide Item No", "",
     "item of the tide, counted from 1 as the header's No.", &HeightSeriesInputs::tideItem,
     InputKind::Integer, range(ge(1))},
    {"tide-offset", "MSL基準潮位に変換するための加算値：", "EditDh", "dh", "m",
     "added to the tide to refer it to mean sea level (m): depth = mean depth + tide + this",
     &HeightSeriesInputs::tideOffset, InputKind::Number, range(ge(-1e4), le(1e4))},
    {"velocity-item", "項目：", "ComboBoxUsItem", "Us Item No", "",
     "item of the significant near-bed velocity amplitude, counted from 1",
     &HeightSeriesInputs::velocityItem, InputKind::Integer, range(ge(1))},
    {"velocity-factor", "補正係数：", "EditUs", "Us", "",
     "factor of the velocity item: factor × data = amplitude (m/s)",
     &HeightSeriesInputs::velocityFactor, InputKind::Number, range(gt(0), le(1e6))},
    {"period-item", "項目：", "ComboBoxTpItem", "Tp Item No", "",
     "item of the spectral peak period, counted from 1", &HeightSeriesInputs::periodItem,
     InputKind::Integer, range(ge(1))},
    {"period-factor", "補正係数：", "EditTp", "Factor for Tp", "",
     "factor of the period item: factor × data = peak period (s)",
     &HeightSeriesInputs::periodFactor, InputKind::Number, range(gt(0), le(1e6))},
};

struct HeightSeriesRecords {
    RecordSource& input;
};

struct HeightSeriesResult : RecordToolResult {
    int samples = 0;         // of burst 0
    int missingHeights = 0;  // samples without a height (missing inputs, no answer)
};

// Reads burst 0 of the input and makes the output record (outputs[0]): items 0 to 2 the tide,
// velocity and period items with their names (16 characters at most), units (8), A and B, so
// their raw numbers stay as read; item 3 "Hs" (m, A = 0.001, B = 0). A sample whose tide,
// velocity or period is missing, or whose depth or period is not above 0 or whose height
// has no answer (sinh kh beyond the double range), gets a missing "Hs"; so does a height above
// the 32.767 m that the item holds, said in a warning.
HeightSeriesResult runHeightSeries(const HeightSeriesInputs& inputs,
                                   const HeightSeriesRecords& records,
                                   const CoefficientSet& coefficients, Prompts& prompts,
                                   const ProgressCallback& progress = {});

}  // namespace nagiro
