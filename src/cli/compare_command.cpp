#include <span>

#include "commands.h"
#include "controllers/theory_comparison.h"

namespace nagiro::cli {

namespace {

// The verdicts with their reasons as fields, for scripts.
nlohmann::json comparisonJson(const TheoryComparisonResult& r) {
    nlohmann::json theories = nlohmann::json::array();
    for (const TheoryColumn& c : r.columns) {
        const int i = static_cast<int>(c.theory);
        theories.push_back({{"theory", kWaveTheoryNames[i]},
                            {"name", kWaveTheoryCaptions[i]},
                            {"verdict", verdictText(c.verdict)},
                            {"applicable", c.verdict == Verdict::Applicable},
                            {"solved", c.solved},
                            {"reasons", c.reasons}});
    }
    nlohmann::json j = {{"theories", theories}};
    j["recommended"] = r.recommended
                           ? nlohmann::json(kWaveTheoryNames[static_cast<int>(*r.recommended)])
                           : nlohmann::json(nullptr);
    j["spread_percent"] =
        r.spreadPercent ? nlohmann::json(*r.spreadPercent) : nlohmann::json(nullptr);
    j["diagram_point"] = {{"depth_over_gT2", r.point.depth}, {"height_over_gT2", r.point.height}};
    return j;
}

TheoryComparisonResult runWithVerdicts(const SteadyWaveInputs& inputs, CommandRun<NoOptions>& run) {
    TheoryComparisonResult result = runTheoryComparison(inputs, run.coefficients());
    if (!result.failed())
        run.report.extra["comparison"] = comparisonJson(result);
    return result;
}

}  // namespace

void addCompareCommand(CLI::App& app, CliContext& context, Streams streams) {
    // The steady-wave inputs without the theory choice and the graph boxes.
    const auto approximation = std::span(kSteadyWaveChoices).subspan(1);
    const char* description =
        "one wave by the four steady-wave theories, with their range of validity";
    addControllerCommand(app, context, streams,
                         ControllerCommand<SteadyWaveInputs>{"compare", description,
                                                             kSteadyWaveTextInputs, approximation},
                         runWithVerdicts);
}

}  // namespace nagiro::cli
