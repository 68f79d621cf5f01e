#pragma once
// The message of the CalcError a call throws, "" when it throws none.

#include <string>

#include "common/calc_error.h"

namespace nagiro::testing {

inline std::string messageOf(const auto& run) {
    try {
        run();
    } catch (const CalcError& e) {
        return e.what();
    }
    return "";
}

}  // namespace nagiro::testing
