#include "distributions/wave_height_distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "common/calc_error.h"

namespace nagiro {
namespace {

// Mean of the highest fraction Pr of a Rayleigh law, in closed form:
// x0 + (√π/2)·erfc(x0)/Pr with x0 = √(−ln Pr).
double ExactRayleighMeanAbove(double Pr) {
    const double x0 = std::sqrt(-std::log(Pr));
    return x0 + std::sqrt(std::numbers::pi) / 2 * std::erfc(x0) / Pr;
}

std::string MessageOf(auto&& call) {
    try {
        call();
    } catch (const CalcError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(Rayleigh, WorkedValues) {
    for (double Pr : {0.5, 0.1, 0.004, 1e-6}) {
        const double x = RayleighExceededHeight(Pr);
        EXPECT_NEAR(x, std::sqrt(-std::log(Pr)), 1e-10) << Pr;
        // The midpoint sums over 1000 intervals up to x = 20 lose a little in the far tail.
        const double exact = ExactRayleighMeanAbove(Pr);
        EXPECT_NEAR(RayleighMeanAbove(x, Pr), exact, 6e-4 * exact) << Pr;
    }
    EXPECT_NEAR(RayleighExceededHeight(0.1), std::sqrt(std::log(10.0)), 1e-10);
    EXPECT_NEAR(RayleighMeanAbove(RayleighExceededHeight(0.1), 0.1), 1.80, 0.01);
    // The density peaks at 1/√2.
    const double peak = 1 / std::sqrt(2.0);
    EXPECT_GT(RayleighDensity(peak), RayleighDensity(peak - 1e-4));
    EXPECT_GT(RayleighDensity(peak), RayleighDensity(peak + 1e-4));
    EXPECT_EQ(RayleighDistribution(-1), 0.0);
}

// Probabilities close to 1 send the first Newton step below zero; it must still converge.
TEST(Rayleigh, ProbabilityNearOneConverges) {
    EXPECT_NEAR(RayleighExceededHeight(0.999), std::sqrt(-std::log(0.999)), 1e-10);
    EXPECT_NEAR(RayleighExceededHeight(0.9), std::sqrt(-std::log(0.9)), 1e-10);
}

TEST(ExceedanceProbability, OutsideZeroOneIsRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double Pr : {0.0, 1.0, -0.1, 1.5, nan}) {
        EXPECT_EQ(MessageOf([&] { RayleighExceededHeight(Pr); }),
                  "上側確率Prは0より大きく1より小さい値にして下さい。")
            << Pr;
        EXPECT_THROW(WeibullExceededHeight(Pr, WeibullFromShape(3)), CalcError);
        EXPECT_THROW(MendezExceededHeight(Pr, MendezLaw{0.1, 0.9}), CalcError);
    }
}

TEST(GammaFunctionProduct, ValuesAndRefusals) {
    EXPECT_NEAR(GammaFunctionProduct(0.5), std::sqrt(std::numbers::pi), 1e-14);
    EXPECT_NEAR(GammaFunctionProduct(5), 24, 1e-12);
    EXPECT_NEAR(GammaFunctionProduct(1 + 2 / 3.0), 0.9027452929509336, 1e-14);
    for (double z : {0.0, -1.0, -2.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(GammaFunctionProduct(z), CalcError) << z;
}

TEST(Weibull, ShapeTwoIsRayleigh) {
    const WeibullLaw w = WeibullFromShape(2);
    EXPECT_NEAR(w.alpha, 1, 1e-14);
    for (double x : {0.1, 0.7, 1.5, 3.0}) {
        EXPECT_NEAR(WeibullDensity(x, w), RayleighDensity(x), 1e-14);
        EXPECT_NEAR(WeibullDistribution(x, w), RayleighDistribution(x), 1e-14);
    }
    const double x = WeibullExceededHeight(0.1, w);
    EXPECT_NEAR(x, RayleighExceededHeight(0.1), 1e-10);
    EXPECT_NEAR(WeibullMeanAbove(x, w), ExactRayleighMeanAbove(0.1), 1e-4);
}

// α makes the mean square of x one for every shape; Hc solves F(x) = 1 − Pr.
TEST(Weibull, ScaleAndExceededHeight) {
    for (double beta : {1.5, 2.126, 3.0, 2 / 0.3}) {
        const WeibullLaw w = WeibullFromShape(beta);
        EXPECT_NEAR(std::pow(w.alpha, -2 / beta) * std::tgamma(1 + 2 / beta), 1, 1e-12) << beta;
        for (double Pr : {0.5, 0.1, 0.004}) {
            const double x = WeibullExceededHeight(Pr, w);
            EXPECT_NEAR(x, std::pow(-std::log(Pr) / w.alpha, 1 / beta), 1e-9) << beta << " " << Pr;
            EXPECT_GT(WeibullMeanAbove(x, w), x);
        }
    }
    EXPECT_EQ(MessageOf([] { WeibullFromShape(0); }), "形状パラメータβは0より大きくして下さい。");
    EXPECT_THROW(WeibullFromShape(-2), CalcError);
}

TEST(Weibull, ShapeFormulas) {
    EXPECT_NEAR(KlopmanShape(0.5), 2 / 0.65, 1e-14);
    // Hrms/h = 1 is the last accepted ratio.
    EXPECT_NEAR(KlopmanShape(1.0), 2 / 0.3, 1e-14);
    EXPECT_EQ(MessageOf([] { KlopmanShape(1.0000001); }), "Hrms/hが1を越えています。");
    const double r = 0.2;
    EXPECT_NEAR(ElfrinkShape(r), 2.03 + 15.5 * std::pow(std::tanh(r) - r * r, 2), 1e-14);
    EXPECT_NEAR(ElfrinkShape(0), 2.03, 1e-14);
}

TEST(Mendez, InverseDensityAndLimits) {
    const MendezLaw m = MendezFromConditions(0.3, 0.1);
    EXPECT_NEAR(m.kappa, std::pow(0.3, 2.5) * (4.7 - 2.08 + 0.262), 1e-14);
    EXPECT_NEAR(m.A, std::pow(1 - std::pow(m.kappa, 0.944), 1.187), 1e-14);
    for (double Pr : {0.5, 0.1, 0.004}) {
        const double x = MendezExceededHeight(Pr, m);
        EXPECT_NEAR(MendezDistribution(x, m), 1 - Pr, 1e-12);
        EXPECT_GT(MendezMeanAbove(x, m), x);
        EXPECT_LT(MendezMeanAbove(x, m), 1 / m.kappa);
    }
    EXPECT_EQ(MendezDensity(1 / m.kappa, m), 0.0);
    EXPECT_EQ(MendezDistribution(1 / m.kappa, m), 1.0);
    // κ → 0: Rayleigh.
    const MendezLaw flat = MendezFromConditions(1e-6, 0.1);
    EXPECT_NEAR(MendezExceededHeight(0.1, flat), std::sqrt(std::log(10.0)), 1e-6);
}

TEST(Mendez, RefusedConditions) {
    // Inside the accepted input range (Hrms/h <= 0.66, Ir >= 0.02) κ exceeds 1.
    EXPECT_EQ(MessageOf([] { MendezFromConditions(0.6, 0.02); }),
              "形状パラメータκ = 1.198 が1以上になり、Mendez分布が定まりません。");
    EXPECT_EQ(MessageOf([] { MendezFromConditions(0, 0.1); }),
              "HrmsとHrms/hは0より大きくなければなりません。");
    EXPECT_NEAR(IribarrenNumber(0.02, 1, 99.84), 0.02 / std::sqrt(1 / 99.84), 1e-14);
}

TEST(HrmsFromEtaRms, Relations) {
    EXPECT_NEAR(*HrmsFromEtaRms(0.25, 5, EtaRmsRelation::Forristall), 2.75695 * 0.25, 1e-14);
    EXPECT_NEAR(*HrmsFromEtaRms(0.25, 5, EtaRmsRelation::BattjesGroenendijk),
                (2.69 + 3.24 * 0.05) * 0.25, 1e-14);
    const double eta = 0.4, h = 3, slope = 0.02, L0 = 9.80665 * 64 / (2 * std::numbers::pi);
    const auto H = HrmsFromEtaRms(eta, h, EtaRmsRelation::Mendez, slope, L0);
    ASSERT_TRUE(H.has_value());
    const double Ir = slope / std::sqrt(*H / L0);
    const double rhs =
        std::sqrt(8.0) + 1.15 * std::pow(*H / h, 2) * (4.7 - 20.8 * Ir + 26.2 * Ir * Ir);
    EXPECT_NEAR(*H / eta, rhs, 1e-5);
    // Nothing without a positive ηrms and depth.
    for (auto [e, d] : {std::pair{0.0, 5.0}, {0.3, 0.0}, {-0.1, 5.0}})
        EXPECT_FALSE(HrmsFromEtaRms(e, d, EtaRmsRelation::BattjesGroenendijk).has_value());
}

// Means of the highest fraction Pr, x0 the height exceeded with probability Pr, from
// tests/reference/mean_of_highest_waves_reference.py (mpmath quadrature at 40 digits). Midpoint
// sums missed them by up to 4e-4 (Rayleigh, Weibull) and 6 % (Mendez at Hrms/h 0.05).
TEST(MeanOfHighestWaves, RayleighMatchesTheExactIntegral) {
    struct Case {
        double Pr, x0, mean;
    };
    constexpr Case kCases[] = {
        {0.5, 0.83255461115769776, 1.2562276076466144},
        {0.1, 1.5174271293851464, 1.7999180706956996},
        {1.0 / 3, 1.0481470739682049, 1.4157348841597912},
        // H1/1000 = 2.807·Hrms (the midpoint sums gave 2.806).
        {0.001, 2.628260884878466, 2.8069814112725259},
        {1e-6, 3.7169221888498384, 3.8470250924028946},
    };
    for (const auto& c : kCases) {
        EXPECT_NEAR(RayleighExceededHeight(c.Pr), c.x0, 1e-10) << c.Pr;
        EXPECT_NEAR(RayleighMeanAbove(c.x0, c.Pr), c.mean, 1e-10) << c.Pr;
    }
}

TEST(MeanOfHighestWaves, WeibullMatchesTheExactIntegral) {
    struct Case {
        double beta, Pr, x0, mean;
    };
    constexpr Case kCases[] = {
        {1.5, 0.1, 1.5980376612536603, 2.0148682131827096},
        {1.5, 0.001, 3.3240522878014373, 3.6316633593269114},
        {2.126, 0.1, 1.498187718491464, 1.7583084520279303},
        {2.126, 0.001, 2.5118185967252958, 2.6719203124982458},
        {3, 0.1, 1.3898116461070488, 1.5542214199659112},
        {3, 0.001, 2.004455249406123, 2.0935124348569414},
        {20.0 / 3, 0.1, 1.1962507270284515, 1.2567657614960732},
        {20.0 / 3, 0.001, 1.4105562284202216, 1.4381508550863244},
    };
    for (const auto& c : kCases) {
        const WeibullLaw w = WeibullFromShape(c.beta);
        EXPECT_NEAR(WeibullMeanAbove(c.x0, w), c.mean, 1e-10) << c.beta << " " << c.Pr;
    }
}

TEST(MeanOfHighestWaves, MendezMatchesTheExactIntegral) {
    struct Case {
        double HrmsOverDepth, Ir, Pr, x0, mean;
    };
    constexpr Case kCases[] = {
        // Hrms 0.5 m, h 10 m, tanβ 0.01, Tm 8 s: H[33.3%] = 0.70809 m, not 0.75292 m.
        {0.05, 0.14134335262120866, 1.0 / 3, 1.0490515945801987, 1.4161712860767656},
        {0.14524898978900686, 0.082928503883859375, 1.0 / 3, 1.0590484784815164,
         1.4148178612315807},
        {0.3, 0.1, 0.1, 1.4726778221037187, 1.6756734617270085},
        {0.5, 0.3, 0.01, 1.9125296359146178, 2.0434684597791524},
        {0.05, 0.2, 0.001, 2.6262345906982298, 2.8043474678040841},
    };
    for (const auto& c : kCases) {
        const MendezLaw m = MendezFromConditions(c.HrmsOverDepth, c.Ir);
        EXPECT_NEAR(MendezExceededHeight(c.Pr, m), c.x0, 1e-12) << c.HrmsOverDepth;
        EXPECT_NEAR(MendezMeanAbove(c.x0, m), c.mean, 1e-10) << c.HrmsOverDepth;
    }
    EXPECT_THROW(MendezMeanAbove(1 / 0.1, MendezLaw{0.1, 0.9}), CalcError);
}

}  // namespace
}  // namespace nagiro
