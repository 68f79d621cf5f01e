#pragma once
// Runs nagiro-cli in-process as a user would type it, capturing its output and status.

#include <sstream>
#include <string>
#include <vector>

#include "commands.h"

namespace nagiro::cli {

struct CliRun {
    int status;
    std::string out, err;
};

inline CliRun run(std::vector<const char*> args) {
    args.insert(args.begin(), "nagiro-cli");
    std::ostringstream out, err;
    const int status = runCli(static_cast<int>(args.size()), args.data(), out, err);
    return {status, out.str(), err.str()};
}

}  // namespace nagiro::cli
