/*
 * Registers the distribution subcommand through the shared controller-command helper with two
 * hooks. selectDistribution applies the form's choice of distribution to the parsed inputs but
 * keeps any reference, relation or shape the user passed. runWithCurve picks the section count and
 * runs the calculation. When the table was asked for and the run succeeded, it also copies the
 * plotted curve into the report table.
 */
#include "commands.h"
#include "controllers/wave_height_distribution_controller.h"

namespace nagiro::cli {

namespace {

// Choosing the distribution sets the reference, the relation and the Weibull shape as the tab
// does; options given beside it win.
void selectDistribution(WaveHeightDistributionInputs& inputs, const CLI::App& cmd,
                        const NoOptions&) {
    WaveHeightDistributionForm form;
    form.inputs() = inputs;
    form.selectDistribution(inputs.distribution);
    // Snapshot of the parsed values, taken before the form's values overwrite them; only options
    // actually present on the command line are restored from it.
    const WaveHeightDistributionInputs given = inputs;
    inputs = form.inputs();
    if (cmd.count("--reference") > 0)
        inputs.reference = given.reference;
    if (cmd.count("--hrms-model") > 0)
        inputs.hrmsModel = given.hrmsModel;
    if (cmd.count("--shape") > 0)
        inputs.shape = given.shape;
}

// Goda's distribution takes the surf-beat sections of the coefficient dialog.
WaveHeightDistributionResult runWithCurve(const WaveHeightDistributionInputs& inputs,
                                          CommandRun<NoOptions>& run) {
    // Only Goda's distribution reads the section count from the coefficient editor; every other
    // distribution is run with 8.
    const int sections =
        inputs.distribution == HeightDistribution::Goda ? surfBeatSectionsOf(run.editor) : 8;
    WaveHeightDistributionResult result = runWaveHeightDistribution(
        inputs, run.coefficients(), sections, run.prompts, run.tableAsked);
    if (run.tableAsked && !result.failed())
        addCurveTable(result.chart, run.report.table);
    return result;
}

}  // namespace

void addDistributionCommand(CLI::App& app, CliContext& context, Streams streams) {
    addControllerCommand(
        app, context, streams,
        ControllerCommand<WaveHeightDistributionInputs>{
            "distribution",
            "wave-height distributions (tab 確率波高)",
            kDistributionTextInputs,
            kDistributionChoices,
            kDistributionFlags,
            {"--curve", "also print the density (1/m) against H (m) as the graph window draws it"},
            nullptr,
            selectDistribution},
        runWithCurve);
}

}  // namespace nagiro::cli
