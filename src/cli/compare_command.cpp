#include <memory>
#include <span>

#include "commands.h"
#include "controllers/theory_comparison.h"

namespace nagiro::cli {

namespace {

struct CompareOptions {
    SteadyWaveInputs inputs;
    std::string batch;
};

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

}  // namespace

void addCompareCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto options = std::make_shared<CompareOptions>();
    CLI::App* cmd = app.add_subcommand(
        "compare", "one wave by the four steady-wave theories, with their range of validity");
    // The steady-wave inputs without the theory choice and the graph boxes.
    const std::span<const ChoiceInput<SteadyWaveInputs>> approximation =
        std::span(kSteadyWaveChoices).subspan(1);
    addInputOptions<SteadyWaveInputs>(cmd, options->inputs, kSteadyWaveTextInputs, approximation);
    addBatchOption(cmd, options->batch);
    cmd->callback([options, &context, streams, approximation] {
        if (runBatchIfGiven("compare", options->batch, context, streams))
            return;
        RunReport report;
        report.coefficients = context.loadCoefficients().coefficients();
        reportInputs<SteadyWaveInputs>(report, options->inputs, kSteadyWaveTextInputs,
                                       approximation);
        const TheoryComparisonResult result =
            runTheoryComparison(options->inputs, report.coefficients);
        report.result = result;
        if (!result.failed())
            report.extra["comparison"] = comparisonJson(result);
        deliverReport(context, streams, report);
    });
}

}  // namespace nagiro::cli
