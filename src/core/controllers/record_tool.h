#pragma once
// The one shape of a record tool, a calculation that reads time series and makes time series
// (wave-by-wave analysis, and the tools that derive velocity, height or wavelength series):
//
//   <Tool>Result run<Tool>(const <Tool>Inputs&, const <Tool>Records&, const CoefficientSet&,
//                          Prompts&, const ProgressCallback&);
//
// - Inputs: the texts, choices and flags as the user gave them, declared by descriptors like
//   every tab's (input_descriptor.h). The names of the input files are inputs too (the settings
//   keep them, a batch row gives them), but the controller never opens a path.
// - Records: one RecordSource per input record, by role:
//       struct WaveVelocityRecords { RecordSource& waves; RecordSource& tide; };
//   The front end opens them: RecordFile for a path (it reads nothing before the controller
//   asks, so the controller checks its own inputs first and the messages come in the same
//   order whoever opened the file), the tool window passes the record it has loaded, tests
//   pass a RecordInMemory. A tool reads a burst (or an item of a burst) at a time.
// - Result: derived from RecordToolResult, the summary of every calculation (typed values,
//   lines, warnings, the failure with its input) plus the output records. The controller
//   never writes a file: the front end writes each output with writeRecord (path, kind SDF or
//   TSD, never over an input: it passes inputPaths).
// - Progress: called at least once per burst or per thousand samples; false cancels, and the
//   run ends with stoppedByUser and no outputs.

#include <initializer_list>
#include <string>
#include <vector>

#include "common/progress.h"
#include "common/prompts.h"
#include "controllers/calculation_result.h"
#include "settings/coefficient_set.h"
#include "timeseries/record_file.h"
#include "timeseries/time_series_record.h"

namespace nagiro {

struct RecordToolResult : CalculationResult {
    // The records the tool made, in the order its header names them.
    std::vector<TimeSeriesRecord> outputs;
};

// The entry point of a record tool.
template <typename Inputs, typename Records, typename Result>
using RecordToolRun = Result (*)(const Inputs&, const Records&, const CoefficientSet&, Prompts&,
                                 const ProgressCallback&);

// An index counted from 1 as the header's "No." (an item, a burst) among count entries,
// returned counted from 0. A text that is not an integer, or one outside 1..count, fails with
// its message ("範囲チェックエラー" for the range) naming input and allowing "1 to <count>".
int readRecordIndex(const std::string& text, int count, const char* input);

// Reports progress; on a cancel marks the result stopped by the user and returns false.
bool goOn(RecordToolResult& result, const ProgressCallback& progress, int percent);

// The files the sources read, for writeRecord's refusal to write over an input.
std::vector<std::string> inputPaths(std::initializer_list<const RecordSource*> sources);

}  // namespace nagiro
