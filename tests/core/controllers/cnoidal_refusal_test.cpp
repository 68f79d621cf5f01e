// A wave that the cnoidal theory has no elliptic parameter for is refused by the steady-wave
// run (tab and `nagiro-cli steady`), with the theory's range in the message, as the theory
// comparison marks it 計算不能. Whether a root exists is from
// tests/reference/cnoidal_without_root_reference.py: the celerity residual of the theory,
// evaluated in mpmath on 20000 points of 0 < m < 1, changes sign 0 or 1 times.

#include <gtest/gtest.h>

#include <string>

#include "controllers/theory_comparison.h"
#include "steady_run_fixture.h"

namespace nagiro {
namespace {

class CnoidalRefusal : public testing::SteadyRunFixture {};

TEST_F(CnoidalRefusal, NoRootIsRefusedWithTheTheorysRange) {
    const struct {
        const char *d, *T, *H;
        bool hasRoot;
        const char* message;  // "" when a wave comes out
    } cases[] = {
        // Was L 10 088 m, C 1261 m/s, Umax 1231 m/s with an out-of-range warning only.
        {"100", "8", "10", false,
         "クノイド波理論ではこの波の解が求まりません(楕円パラメータ m の解がありません)。\n"
         "クノイド波理論の適用範囲は Ur>40 です(この波は Ur = 0.1)。"},
        {"10", "4", "0.5", false,
         "クノイド波理論ではこの波の解が求まりません(楕円パラメータ m の解がありません)。\n"
         "クノイド波理論の適用範囲は Ur>40 です(この波は Ur = 0.3)。"},
        {"50", "6", "2", false,
         "クノイド波理論ではこの波の解が求まりません(楕円パラメータ m の解がありません)。\n"
         "クノイド波理論の適用範囲は Ur>40 です(この波は Ur = 0.1)。"},
        {"2", "12", "0.5", true, ""},
        {"10", "8", "3", true, ""},
    };
    for (const auto& c : cases) {
        inputs = SteadyWaveInputs{};
        inputs.theory = WaveTheory::Cnoidal;
        inputs.depth = c.d;
        inputs.period = c.T;
        inputs.height = c.H;
        // No to "stop?" questions: the range questions do not decide the outcome.
        prompts.answerYes = false;
        EXPECT_EQ(run(), c.message) << c.d << " " << c.T << " " << c.H;
        EXPECT_EQ(result.solved, c.hasRoot) << c.d;
        EXPECT_EQ(result.grid.rows.size() > 1, c.hasRoot) << c.d;
        // The comparison says the same.
        const TheoryComparisonResult cmp = runTheoryComparison(inputs, coefficients);
        EXPECT_EQ(cmp.columns[2].solved, c.hasRoot) << c.d;
    }
}

}  // namespace
}  // namespace nagiro
