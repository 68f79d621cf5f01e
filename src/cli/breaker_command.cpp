#include <memory>
#include <ostream>

#include "commands.h"
#include "controllers/breaker_controller.h"

namespace nagiro::cli {

namespace {

struct BreakerOptions {
    BreakerInputs inputs;
    std::string batch;
};

}  // namespace

void addBreakerCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto opt = std::make_shared<BreakerOptions>();
    CLI::App* cmd =
        app.add_subcommand("breaker", "breaking limits by one breaker index (tab 砕波限界)");
    addInputOptions<BreakerInputs>(cmd, opt->inputs, kBreakerTextInputs, kBreakerChoices);
    addBatchOption(cmd, opt->batch);
    cmd->callback([opt, &context, streams] {
        if (runBatchIfGiven("breaker", opt->batch, context, streams))
            return;
        // The item as the tab leaves it: Battjes-Janssen and Nelson take the depth item.
        BreakerForm form;
        form.inputs() = opt->inputs;
        form.setIndex(opt->inputs.index);
        const BreakerInputs& inputs = form.inputs();
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        report.coefficients = context.loadCoefficients().coefficients();
        reportInputs<BreakerInputs>(report, inputs, kBreakerTextInputs, kBreakerChoices);
        report.result = runBreakingLimits(inputs, report.coefficients, prompts);
        deliverReport(context, streams, report);
    });
}

}  // namespace nagiro::cli
