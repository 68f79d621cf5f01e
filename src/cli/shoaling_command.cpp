#include <memory>
#include <ostream>

#include "commands.h"
#include "controllers/shoaling_controller.h"

namespace nagiro::cli {

namespace {

struct ShoalingOptions {
    ShoalingInputs inputs;
    bool march = false;
    std::string batch;
};

}  // namespace

void addShoalingCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto opt = std::make_shared<ShoalingOptions>();
    CLI::App* cmd = app.add_subcommand(
        "shoaling",
        "random-wave transformation over a beach profile by Goda's, Battjes-Janssen's or "
        "Thornton-Guza's model (波の浅水変形)");
    addInputOptions<ShoalingInputs>(cmd, opt->inputs, kShoalingTextInputs, kShoalingChoices,
                                    kShoalingFlags);
    cmd->add_flag("--march", opt->march,
                  "add every step of the march inside the range as a table (the CSV output with "
                  "--format csv)");
    addBatchOption(cmd, opt->batch);
    cmd->callback([opt, &context, streams] {
        if (runBatchIfGiven("shoaling", opt->batch, context, streams))
            return;
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        const CoefficientEditor editor = context.loadCoefficients();
        report.coefficients = editor.coefficients();
        reportInputs<ShoalingInputs>(report, opt->inputs, kShoalingTextInputs, kShoalingChoices,
                                     kShoalingFlags);
        ShoalingDialogSettings dialog;
        try {
            dialog.surfBeatSections = editor.surfBeatSections();
        } catch (CalcError& e) {
            e.setInput("settings");
            throw;
        }
        dialog.frictionFactorModel = editor.frictionFactorModel();
        ShoalingResult result =
            runShoaling(opt->inputs, report.coefficients, dialog, prompts, opt->march);
        if (opt->march)
            report.table = result.march;
        report.result = result;
        deliverReport(context, streams, report);
    });
}

}  // namespace nagiro::cli
