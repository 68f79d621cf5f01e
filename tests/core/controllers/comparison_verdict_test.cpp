// The comparison's verdicts for the fifth-order series: the Ursell number of the theory's own
// wavelength, and no verdict 適用範囲内 near the limiting height. The reference is the Fourier
// method of the same comparison (the steady wave solved to its own convergence): a Stokes
// wave judged in range keeps its trough velocity within 11 % of it. Before, Stokes theory was
// in range at d 10, T 8, H 6.7 m (H/Hmax 0.99), with Umin 56 % off.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "controllers/theory_comparison.h"

namespace nagiro {
namespace {

bool mentions(const TheoryColumn& c, const std::string& part) {
    for (const std::string& r : c.reasons) {
        if (r.find(part) != std::string::npos)
            return true;
    }
    return false;
}

TEST(ComparisonVerdicts, StokesNearBreakingIsOutOfRange) {
    const struct {
        const char *d, *T, *H;
        bool stokesApplies;
        const char* reason;  // a reason the Stokes column gives ("" when in range)
    } cases[] = {
        {"10", "8", "6.7", false, "Ur = 42.2 > 40"},        // H/Hmax 0.990, linear Ur 33.7
        {"10", "8", "6.7", false, "H/Hmax = 0.990 > 0.7"},  // the same wave's second reason
        {"10", "8", "5.39", false, "H/Hmax = 0.8"},         // Ur 32.4: out by height alone
        {"50", "6", "8.39", false, "H/Hmax = 0.899"},       // deep water, Ur 0.3
        {"5", "6", "2.744", false, "H/Hmax = 0.802"},       // Ur 37.8, near its limit
        {"10", "8", "4", true, ""},                         // H/Hmax 0.6
        {"20", "10", "8.9", true, ""},                      // H/Hmax 0.7
        {"50", "6", "5.1", true, ""},                       // H/Hmax 0.6
    };
    for (const auto& c : cases) {
        SteadyWaveInputs in;
        in.depth = c.d;
        in.period = c.T;
        in.height = c.H;
        const TheoryComparisonResult r = runTheoryComparison(in, CoefficientSet{});
        const std::string what = std::string(c.d) + " " + c.T + " " + c.H;
        ASSERT_EQ(r.failure, "") << what;
        const TheoryColumn& stokes = r.columns[1];
        const TheoryColumn& fourier = r.columns[3];
        ASSERT_TRUE(stokes.solved && fourier.solved) << what;
        EXPECT_EQ(stokes.verdict == Verdict::Applicable, c.stokesApplies) << what;
        if (!c.stokesApplies) {
            EXPECT_TRUE(mentions(stokes, c.reason)) << what << ": " << c.reason;
        }
        // In range means close to the steady wave itself.
        if (stokes.verdict == Verdict::Applicable) {
            const double Umin = fourier.outputs.Umin;
            EXPECT_NEAR(stokes.outputs.Umin, Umin, 0.11 * std::fabs(Umin)) << what;
        }
        // The table shows H/Hmax of every theory.
        bool shown = false;
        for (const auto& row : r.grid.rows)
            shown = shown || (!row.empty() && row[0] == "H/Hmax");
        EXPECT_TRUE(shown) << what;
    }
}

}  // namespace
}  // namespace nagiro
