#include <memory>
#include <ostream>

#include "commands.h"
#include "common/calc_error.h"
#include "controllers/wave_height_distribution_controller.h"

namespace nagiro::cli {

namespace {

struct DistributionOptions {
    WaveHeightDistributionInputs inputs;
    bool curve = false;
    std::string batch;
};

// Surf-beat sections of Goda's model from the coefficient set, naming the settings on a fault.
int surfBeatSectionsOf(const CoefficientEditor& editor) {
    try {
        return editor.surfBeatSections();
    } catch (CalcError& e) {
        e.setInput("settings");
        throw;
    }
}

}  // namespace

void addDistributionCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto opt = std::make_shared<DistributionOptions>();
    CLI::App* cmd = app.add_subcommand("distribution", "wave-height distributions (tab 確率波高)");
    addInputOptions<WaveHeightDistributionInputs>(cmd, opt->inputs, kDistributionTextInputs,
                                                  kDistributionChoices, kDistributionFlags);
    cmd->add_flag("--curve", opt->curve,
                  "also print the density (1/m) against H (m) as the graph window draws it");
    addBatchOption(cmd, opt->batch);
    cmd->callback([opt, cmd, &context, streams] {
        if (runBatchIfGiven("distribution", opt->batch, context, streams))
            return;
        // Choosing the distribution sets the reference, the relation and the Weibull shape as
        // the tab does; options given beside it win.
        WaveHeightDistributionForm form;
        form.inputs() = opt->inputs;
        form.selectDistribution(opt->inputs.distribution);
        WaveHeightDistributionInputs inputs = form.inputs();
        if (cmd->count("--reference") > 0)
            inputs.reference = opt->inputs.reference;
        if (cmd->count("--hrms-model") > 0)
            inputs.hrmsModel = opt->inputs.hrmsModel;
        if (cmd->count("--shape") > 0)
            inputs.shape = opt->inputs.shape;

        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        const CoefficientEditor editor = context.loadCoefficients();
        report.coefficients = editor.coefficients();
        reportInputs<WaveHeightDistributionInputs>(report, inputs, kDistributionTextInputs,
                                                   kDistributionChoices, kDistributionFlags);
        const int sections =
            inputs.distribution == HeightDistribution::Goda ? surfBeatSectionsOf(editor) : 8;
        const WaveHeightDistributionResult result =
            runWaveHeightDistribution(inputs, report.coefficients, sections, prompts, opt->curve);
        report.result = result;
        if (opt->curve && !result.failed())
            addCurveTable(result.chart, report.table);
        deliverReport(context, streams, report);
    });
}

}  // namespace nagiro::cli
