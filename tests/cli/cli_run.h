#pragma once
// Runs nagiro-cli in-process as a user would type it, capturing its output and status.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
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

// The value of the result keyed key in a JSON report (a test failure when there is none).
inline double jsonValue(const nlohmann::json& j, const std::string& key) {
    for (const auto& r : j.at("results")) {
        if (r.at("key") == key)
            return r.at("value").get<double>();
    }
    ADD_FAILURE() << "no " << key;
    return 0;
}

}  // namespace nagiro::cli
