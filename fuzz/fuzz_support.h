#pragma once
// What the fuzzers share: every question is answered Yes, so that the deepest paths run (the
// update of an old SDF version, which is done in memory, and the out-of-range samples of a
// TSD burst), and a violated expectation stops the run so that libFuzzer keeps the input.

#include <cstdio>
#include <memory>
#include <string>

#include "common/prompts.h"
#include "timeseries/sdf_data_set.h"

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

// The data set a run reads into. A header read that fails must leave the data set as it was,
// so the next run may start from the same one instead of building the 1000 names and 999
// channels of a new one (most inputs fail early): get() checks that the last failed read
// left it untouched and stops otherwise. A run whose read succeeded ends with renew(), which
// replaces the data set within that run (libFuzzer counts memory kept past a run as a leak).
class FreshDataSet {
  public:
    FreshDataSet() : ds_(std::make_unique<SdfDataSet>()) {}
    SdfDataSet& get() {
        const SdfDataSet& d = *ds_;
        check(d.Nch == 0 && d.Nch2 == 0 && d.NS == 0 && d.Iteration == 1 && d.DT == 1 &&
                  d.BurstInterval == 0 && d.StartTime == 0 && d.AddrExt == 0 && d.Comment.empty() &&
                  d.ChItem[0].empty() && d.ChScale[0].empty() && d.A[0] == 1.0f && d.B[0] == 0.0f &&
                  d.DataInt[0].empty() && d.DataInt2.empty() && !d.LoadsFromMemory() &&
                  d.SDFfile.empty(),
              "a header read that fails leaves the data set as it was");
        return *ds_;
    }
    void renew() {
        ds_.reset();
        ds_ = std::make_unique<SdfDataSet>();
    }

  private:
    std::unique_ptr<SdfDataSet> ds_;
};

}  // namespace nagiro::fuzz
