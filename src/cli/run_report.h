#pragma once
// One run of a calculation as the command line reports it: the inputs and coefficients it
// used and its typed result. Text output is the program's own display; JSON and CSV carry the
// numbers with their keys and units.
//   json: {"inputs": {option: text}, "coefficients": {name: value}, "results": [{"key",
//          "label", "value", "unit", "text"}], "warnings": [...], "lines": [...]}
//   csv:  key,label,value,unit,text, one row per result value (or the requested table)

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli_context.h"
#include "common/chart_model.h"
#include "controllers/calculation_result.h"
#include "settings/coefficient_set.h"

namespace nagiro::cli {

struct RunReport {
    std::vector<std::pair<std::string, std::string>> inputs;  // option name, text used
    CoefficientSet coefficients;
    CalculationResult result;
    // A table asked for on the command line (a plotted curve): text shows it first, CSV shows
    // it instead of the values, JSON adds it as "table".
    ResultGrid table;
    // Fields a command adds to its JSON object (e.g. the verdicts of a comparison).
    nlohmann::json extra = nlohmann::json::object();
};

// The coefficient set by stable names, in the order of the coefficient dialog.
std::vector<std::pair<std::string, double>> coefficientValues(const CoefficientSet& c);

nlohmann::json reportJson(const RunReport& report);
void printReport(std::ostream& out, const RunReport& report, OutputFormat format);

// Series 1 of chart under its export titles (x, y), as the --curve tables show it; nothing when
// the series is empty.
void addCurveTable(const ChartModel& chart, ResultGrid& table);

// A value at full precision (the shortest text that reads back to the same double).
std::string fullPrecision(double value);

// Hands the report over: to the batch collector when one is set, otherwise printed; a run that
// failed then throws its failure, naming the input (status 1). A run the user stopped at a
// question is no failure.
void deliverReport(const CliContext& context, Streams streams, const RunReport& report);

// The result's failure as an error naming its input.
std::optional<CalcError> errorOf(const CalculationResult& r);

// A failure as the command line prints it: "--option: message (allowed: …)", a huge echoed
// text shortened.
std::string errorText(const CalcError& e);

}  // namespace nagiro::cli
