#pragma once
// The subcommands of nagiro-cli. Each calculation adds one function here and one file
// <name>_command.cpp that declares its options (named after the tab's inputs) and runs the
// same controller as the desktop program.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "cli_context.h"
#include "controllers/input_descriptor.h"
#include "run_report.h"

namespace nagiro::cli {

void addSteadyCommand(CLI::App& app, CliContext& context, Streams streams);
void addHeaderCommand(CLI::App& app, CliContext& context, Streams streams);
void addConvertCommand(CLI::App& app, CliContext& context, Streams streams);
void addWindCommand(CLI::App& app, CliContext& context, Streams streams);
void addDirectionalCommand(CLI::App& app, CliContext& context, Streams streams);
void addShoalingCommand(CLI::App& app, CliContext& context, Streams streams);
void addDistributionCommand(CLI::App& app, CliContext& context, Streams streams);
void addBreakerCommand(CLI::App& app, CliContext& context, Streams streams);
void addVelocityCommand(CLI::App& app, CliContext& context, Streams streams);
void addBreakingVelocityCommand(CLI::App& app, CliContext& context, Streams streams);
void addMaxVelocityCommand(CLI::App& app, CliContext& context, Streams streams);
void addWavesCommand(CLI::App& app, CliContext& context, Streams streams);
void addSedimentCommand(CLI::App& app, CliContext& context, Streams streams);
void addQuarryRockCommand(CLI::App& app, CliContext& context, Streams streams);
void addCompareCommand(CLI::App& app, CliContext& context, Streams streams);

// Builds the whole command line (used by main and by the tests).
void buildApp(CLI::App& app, CliContext& context, Streams streams);

inline constexpr int kUsageErrorStatus = 2;

// The options of a tab's inputs, one per descriptor (--option, its kind and range, its help,
// its default): "--slope NUMBER (0 < x ≤ 1) [0.01]".
template <typename Inputs>
void addInputOptions(CLI::App* cmd, Inputs& inputs, std::span<const TextInput<Inputs>> texts,
                     std::span<const ChoiceInput<Inputs>> choices = {},
                     std::span<const FlagInput<Inputs>> flags = {}) {
    for (const auto& t : texts) {
        cmd->add_option(std::string("--") + t.option, inputs.*t.member, t.help)
            ->type_name(t.typeText())
            ->capture_default_str();
    }
    for (const auto& c : choices) {
        const std::vector<std::string> names(c.names.begin(), c.names.end());
        cmd->add_option_function<std::string>(
               std::string("--") + c.option,
               [&inputs, c, names](const std::string& value) {
                   const auto at = std::find(names.begin(), names.end(), value);
                   c.set(inputs, static_cast<int>(at - names.begin()));
               },
               c.help)
            ->check(CLI::IsMember(names))
            ->default_str(c.defaultName());
    }
    for (const auto& f : flags) {
        cmd->add_flag_function(
            std::string("--") + f.option,
            [&inputs, f](std::int64_t count) { f.set(inputs, count > 0); }, f.help);
    }
}

// The inputs as the report names them: texts as typed, choices by name, flags true or false.
template <typename Inputs>
void reportInputs(RunReport& report, const Inputs& inputs, std::span<const TextInput<Inputs>> texts,
                  std::span<const ChoiceInput<Inputs>> choices = {},
                  std::span<const FlagInput<Inputs>> flags = {}) {
    for (const auto& c : choices)
        report.inputs.emplace_back(c.option, c.names[static_cast<size_t>(c.get(inputs))]);
    for (const auto& t : texts)
        report.inputs.emplace_back(t.option, inputs.*t.member);
    for (const auto& f : flags)
        report.inputs.emplace_back(f.option, f.get(inputs) ? "true" : "false");
}

// --batch FILE.csv of a calculation subcommand; the callback runs the batch instead of a single
// run when it was given (see batch.h).
void addBatchOption(CLI::App* cmd, std::string& path);
// Runs the batch of path when it is set; returns false when there is none.
bool runBatchIfGiven(const std::string& subcommand, const std::string& path,
                     const CliContext& context, Streams streams);

// A subcommand that runs one controller on its inputs as given: the options of the
// descriptors, --batch, and run(inputs, coefficients, prompts) reported.
template <typename Inputs, typename Run>
void addControllerCommand(CLI::App& app, CliContext& context, Streams streams, const char* name,
                          const char* description, std::span<const TextInput<Inputs>> texts,
                          std::span<const ChoiceInput<Inputs>> choices,
                          std::span<const FlagInput<Inputs>> flags, Run run) {
    struct Options {
        Inputs inputs;
        std::string batch;
    };
    auto opt = std::make_shared<Options>();
    CLI::App* cmd = app.add_subcommand(name, description);
    addInputOptions<Inputs>(cmd, opt->inputs, texts, choices, flags);
    addBatchOption(cmd, opt->batch);
    cmd->callback([opt, &context, streams, name, texts, choices, flags, run] {
        if (runBatchIfGiven(name, opt->batch, context, streams))
            return;
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        report.coefficients = context.loadCoefficients().coefficients();
        reportInputs<Inputs>(report, opt->inputs, texts, choices, flags);
        report.result = run(opt->inputs, report.coefficients, prompts);
        deliverReport(context, streams, report);
    });
}

// Parses and runs; returns the exit status (0 success, 1 calculation error, 2 usage error).
int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace nagiro::cli
