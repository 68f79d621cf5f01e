#include <memory>
#include <ostream>

#include "commands.h"
#include "common/calc_error.h"
#include "controllers/directional_controller.h"

namespace nagiro::cli {

namespace {

struct DirectionalOptions {
    DirectionalInputs inputs;
    bool curve = false;
    std::string batch;
};

}  // namespace

void addDirectionalCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto opt = std::make_shared<DirectionalOptions>();
    CLI::App* cmd = app.add_subcommand(
        "directional", "directional distribution of wave energy (tab 波浪エネルギーの方向分布)");
    addInputOptions<DirectionalInputs>(cmd, opt->inputs, kDirectionalTextInputs,
                                       kDirectionalChoices);
    cmd->add_flag("--curve", opt->curve,
                  "also print the density per degree at the 1441 directions");
    addBatchOption(cmd, opt->batch);
    cmd->callback([opt, &context, streams] {
        if (runBatchIfGiven("directional", opt->batch, context, streams))
            return;
        const DirectionalInputs& inputs = opt->inputs;
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        report.coefficients = context.loadCoefficients().coefficients();
        reportInputs<DirectionalInputs>(report, inputs, kDirectionalTextInputs,
                                        kDirectionalChoices);
        const DirectionalResult result = runDirectional(inputs, report.coefficients, prompts);
        report.result = result;
        if (opt->curve && !result.failed())
            addCurveTable(result.chart, report.table);
        deliverReport(context, streams, report);
    });
}

}  // namespace nagiro::cli
