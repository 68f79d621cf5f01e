#include "common/fp_guard.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "common/calc_error.h"

namespace nagiro {
namespace {

std::string messageOf(auto&& action) {
    try {
        action();
    } catch (const CalcError& e) {
        return e.what();
    }
    return "";
}

// volatile keeps the compiler from folding the faulting operations away.
volatile double zero = 0.0;
volatile double big = 1e308;

TEST(FpGuard, TurnsRaisedFlagsIntoTheirMessages) {
    EXPECT_EQ(messageOf([] {
                  FpGuard g;
                  volatile double x = 1.0 / zero;
                  (void)x;
                  g.check();
              }),
              "0 による浮動小数点数除算");
    EXPECT_EQ(messageOf([] {
                  FpGuard g;
                  volatile double x = std::sqrt(-1.0 - zero);
                  (void)x;
                  g.check();
              }),
              "不正な浮動小数点数演算命令");
    EXPECT_EQ(messageOf([] {
                  FpGuard g;
                  volatile double x = big * 10.0;
                  (void)x;
                  g.check();
              }),
              "浮動小数点数のオーバーフロー");
    EXPECT_EQ(messageOf([] {
                  FpGuard g;
                  volatile double x = std::sinh(800.0 + zero);
                  (void)x;
                  g.check();
              }),
              "浮動小数点数のオーバーフロー");
}

TEST(FpGuard, IgnoresUnderflowAndFaultsBeforeIt) {
    volatile double before = 1.0 / zero;
    (void)before;
    FpGuard g;
    volatile double tiny = 1e-308 * 1e-100 + zero;
    (void)tiny;
    EXPECT_NO_THROW(g.check());
}

TEST(FpGuard, FiniteAndDivide) {
    EXPECT_EQ(finite(2.5), 2.5);
    EXPECT_EQ(messageOf([] { finite(std::numeric_limits<double>::infinity()); }),
              "浮動小数点数のオーバーフロー");
    EXPECT_EQ(messageOf([] { finite(std::nan("")); }), "不正な浮動小数点数演算命令");
    EXPECT_EQ(divide(1.0, 4.0), 0.25);
    EXPECT_EQ(messageOf([] { divide(1.0, 0.0); }), "0 による浮動小数点数除算");
    EXPECT_EQ(messageOf([] { divide(0.0, 0.0); }), "不正な浮動小数点数演算命令");
}

TEST(FpTrial, KeepsTheFaultsBeforeItAndTellsItsOwn) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_OVERFLOW);
    {
        FpTrial trial;
        EXPECT_FALSE(trial.faulted());
        std::feraiseexcept(FE_INVALID);
        EXPECT_TRUE(trial.faulted());
    }
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), FE_OVERFLOW);
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace nagiro
