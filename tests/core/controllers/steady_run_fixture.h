#pragma once
// A steady-wave run under test: inputs and coefficients to edit, the questions recorded, and
// run() returning the failure ("" when the run went through). Each run continues from the
// chart of the one before, as the graph window does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controllers/steady_wave_controller.h"
#include "gui/recording_prompts.h"

namespace nagiro::testing {

class SteadyRunFixture : public ::testing::Test {
  protected:
    std::vector<std::string> log;
    RecordingPrompts prompts{&log};
    CoefficientSet coefficients;
    SteadyWaveInputs inputs;
    SteadyWaveResult result;

    std::string run() {
        result = runSteadyWave(inputs, coefficients, prompts, result.chart);
        return result.failure;
    }
    bool asked(const std::string& entry) const {
        for (const std::string& l : log) {
            if (l == entry)
                return true;
        }
        return false;
    }
};

}  // namespace nagiro::testing
