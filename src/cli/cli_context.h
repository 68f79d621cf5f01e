#pragma once
// What every subcommand of nagiro-cli shares: the coefficient set, the output format and
// the way questions are answered without a person at the keyboard.

#include <iosfwd>
#include <string>

#include "common/prompts.h"
#include "common/result_grid.h"
#include "settings/coefficient_editor.h"

namespace nagiro::cli {

enum class OutputFormat { Text, Json, Csv };

// Thrown by a command to end the program with status, its messages already printed.
struct ExitStatus {
    int status;
};

struct Streams {
    std::ostream& out;
    std::ostream& err;
};

// Answers questions from the command line: every Yes/No warning gets the reply given with
// --answer (default "no"), and every message is printed on stderr.
class ScriptedPrompts : public Prompts {
  public:
    ScriptedPrompts(std::ostream& err, bool answerYes) : err_(err), answerYes_(answerYes) {}
    // The question whether to rewrite an old-version input file in place gets Yes only with
    // this (--update-in-place): --answer yes alone never changes an input file.
    void allowUpdateInPlace(bool allow) { updateInPlace_ = allow; }
    void error(const std::string& text) override;
    bool warningYesNo(const std::string& text) override;
    void question(const std::string& text) override;
    void information(const std::string& text) override;

  private:
    std::ostream& err_;
    bool answerYes_;
    bool updateInPlace_ = false;
};

class BatchCollector;

struct CliContext {
    std::string settingsPath;  // --settings FILE; empty for the design defaults
    std::string format = "text";
    std::string answer = "no";
    // Set while a --batch file runs: each run hands its report here instead of printing.
    BatchCollector* batch = nullptr;

    OutputFormat outputFormat() const;
    // The coefficient set from --settings (or the design defaults).
    CoefficientEditor loadCoefficients() const;
};

// The surf-beat sections of Goda's model from the coefficient set, a fault naming the settings.
int surfBeatSectionsOf(const CoefficientEditor& editor);

// A result for printing: a grid, and lines such as status texts.
struct CliOutput {
    ResultGrid grid;
    std::vector<std::string> lines;
};

// A field of a CSV row, quoted where it must be.
std::string csvField(const std::string& cell);

// The rows of grid, a line each: the cells tab-separated (text) or as CSV fields (csv).
void printRows(std::ostream& out, const ResultGrid& grid, OutputFormat format);

// text: grid rows tab-separated, then the lines; csv: grid rows as CSV, then the lines as
// one-field rows; json: {"rows": [[...]], "lines": [...]}.
void printOutput(std::ostream& out, const CliOutput& output, OutputFormat format);

}  // namespace nagiro::cli
