#pragma once
// What every tab and tool controller returns: `Result run(const Inputs&, const CoefficientSet&,
// Prompts&)` gives a value of a type derived from CalculationResult. Numbers travel typed (a
// stable key, the label, the value at full precision, its unit and the text the program shows);
// the grid and the lines are the program's own display, byte for byte. A run that must stop
// records the user's message in `failure` and keeps whatever it had produced before, as the
// program has always shown partial results; controllers never throw CalcError to the front ends.
// A run never stops without saying why: every stop is a failure or a stop by the user.

#include <string>
#include <vector>

#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "common/result_grid.h"
#include "common/vector_state.h"

namespace nagiro {

struct ResultValue {
    std::string key;    // stable English snake_case name, e.g. "wavelength"
    std::string label;  // as the program shows it, e.g. "波長 L (m)"
    double value = 0;   // full precision
    std::string unit;   // SI symbol, "" for a ratio
    std::string text;   // as the program shows it, e.g. "70.883"
};

struct CalculationResult {
    std::vector<ResultValue> values;
    ResultGrid grid;                    // the table the program shows (empty: none)
    std::vector<std::string> lines;     // text the program shows, line by line
    std::vector<std::string> warnings;  // said once, the run went on
    Failure failure;                    // why the run stopped (empty: it did not)
    bool stoppedByUser = false;         // the user answered a question with "stop"

    bool failed() const { return !failure.empty(); }
    // Adds a typed value and its row {label, text} of the grid. A value that is not finite
    // stops the run with the floating-point message instead of showing INF or NAN.
    void addGridValue(ResultValue value) {
        finite(value.value);
        grid.addRow({value.label, value.text});
        values.push_back(std::move(value));
    }
    // Adds a typed value and its line of text.
    void addLineValue(ResultValue value, std::string line) {
        finite(value.value);
        lines.push_back(std::move(line));
        values.push_back(std::move(value));
    }
};

// Runs body(result); a CalcError it throws becomes result.failure. Every calculation starts
// here, so this is where the vector state left by the front end is cleared.
template <typename Result, typename Body>
void recordFailure(Result& result, Body&& body) {
    ClearUpperVectorState();
    try {
        body();
    } catch (const CalcError& e) {
        result.failure = e.failure();
    }
}

}  // namespace nagiro
