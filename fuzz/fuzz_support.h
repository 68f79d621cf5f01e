#pragma once
// What the fuzzers share: every question is answered Yes, so that the deepest paths run (the
// update of an old SDF version, which is done in memory, and the out-of-range samples of a
// TSD burst), and a violated expectation stops the run so that libFuzzer keeps the input.

#include <cstdio>
#include <string>

#include "common/prompts.h"

namespace nagiro::fuzz {

class YesPrompts : public Prompts {
  public:
    void error(const std::string&) override {}
    bool warningYesNo(const std::string&) override { return true; }
    void question(const std::string&) override {}
    void information(const std::string&) override {}
};

// Reports a broken expectation and stops; libFuzzer then writes the input as a crash.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    __builtin_trap();
}

inline void check(bool ok, const char* what) {
    if (!ok)
        fail(what);
}

}  // namespace nagiro::fuzz
