#pragma once
// The subcommands of nagiro-cli. Each calculation adds one function here and one file
// <name>_command.cpp that declares its options (named after the tab's inputs) and runs the
// same controller as the desktop program.

#include <CLI/CLI.hpp>
#include <iosfwd>

#include "cli_context.h"

namespace nagiro::cli {

struct Streams {
    std::ostream& out;
    std::ostream& err;
};

void addSteadyCommand(CLI::App& app, CliContext& context, Streams streams);
void addHeaderCommand(CLI::App& app, CliContext& context, Streams streams);
void addConvertCommand(CLI::App& app, CliContext& context, Streams streams);
void addWindCommand(CLI::App& app, CliContext& context, Streams streams);
void addDirectionalCommand(CLI::App& app, CliContext& context, Streams streams);

// Builds the whole command line (used by main and by the tests).
void buildApp(CLI::App& app, CliContext& context, Streams streams);

inline constexpr int kUsageErrorStatus = 2;

// Parses and runs; returns the exit status (0 success, 1 calculation error, 2 usage error).
int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace nagiro::cli
