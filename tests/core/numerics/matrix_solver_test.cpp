#include "numerics/matrix_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace nagiro {
namespace {

TMatrix augmented(const std::vector<std::vector<double>>& rows) {
    TMatrix M(rows.size(), rows.size() + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            M[i][j] = rows[i][j];
    }
    return M;
}

// Systems that need the row exchanges the unpivoted elimination does not make, and one whose
// pivots are tiny without them.
TEST(GaussEliminationPivoted, SolvesWhereTheDiagonalVanishes) {
    struct Case {
        std::string name;
        std::vector<std::vector<double>> rows;  // A | b
        std::vector<double> x;
    };
    const std::vector<Case> cases = {
        {"zero first pivot", {{0, 1, 1}, {1, 0, 2}}, {2, 1}},
        {"tiny first pivot", {{1e-20, 1, 1}, {1, 1, 2}}, {1, 1}},
        {"zero pivot after one step", {{1, 1, 1, 3}, {1, 1, 2, 4}, {1, 2, 1, 4}}, {1, 1, 1}},
        {"well posed 3x3", {{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}}, {2, 3, -1}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.x.size());
        TMatrix M = augmented(c.rows);
        TMatrix plain = augmented(c.rows);
        if (c.name != "well posed 3x3") {
            EXPECT_FALSE(GaussElimination(n, plain)) << c.name;
        }
        ASSERT_TRUE(GaussEliminationPivoted(n, M)) << c.name;
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(M[i][n], c.x[i], 1e-14) << c.name << " x" << i;
    }
}

TEST(GaussEliminationPivoted, RefusesSingularAndNonFiniteSystems) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<std::vector<double>>> systems = {
        {{1, 2, 3}, {2, 4, 6}},  // dependent rows
        {{0, 1, 1}, {0, 2, 2}},  // a zero column
        {{nan, 1, 1}, {1, 1, 2}},
        {{1e-310, 0, 1}, {0, 1, 1}},  // a column below the smallest pivot
    };
    for (std::size_t s = 0; s < systems.size(); ++s) {
        TMatrix M = augmented(systems[s]);
        EXPECT_FALSE(GaussEliminationPivoted(2, M)) << "system " << s;
    }
}

}  // namespace
}  // namespace nagiro
