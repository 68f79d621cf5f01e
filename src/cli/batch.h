#pragma once
// --batch FILE.csv: one run of a subcommand per row of a CSV file whose header names the
// subcommand's options (without "--"; an empty cell leaves the option at its default, a flag
// takes true or false). Each run is parsed and calculated as if typed on its own; a row that
// fails gets its message in an `error` column and the others go on.
//   csv:  the input columns, then every result key met, then error
//   json: an array of the single-run objects, each with "error" (null or the message)
//   text: the text of each run under "# row N", the message after a failed one

#include <iosfwd>
#include <string>
#include <vector>

#include "cli_context.h"
#include "run_report.h"

namespace nagiro::cli {

class BatchCollector {
  public:
    void add(const RunReport& report) { reports_.push_back(report); }
    std::vector<RunReport>& reports() { return reports_; }

  private:
    std::vector<RunReport> reports_;
};

// The rows of a CSV text (RFC 4180 quoting; CR LF or LF line ends; blank lines skipped).
// Throws CalcError on an unterminated quote.
std::vector<std::vector<std::string>> readCsvRows(const std::string& text);

// Runs subcommand once per data row of path with the global options of context; prints the
// collected output. Returns 0 when every row ran, 1 when any failed.
int runBatch(const std::string& subcommand, const std::string& path, const CliContext& context,
             Streams streams);

}  // namespace nagiro::cli
