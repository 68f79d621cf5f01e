// Quarry rock: Φcr of a damage rate, the critical size solving Φ(D) = Φcr on the stable branch
// (with a given μ and with μ from B50), the damage rate that gives it back, and the refusals.
#include "sediment/quarry_rock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "calc_error_message.h"

namespace nagiro {
namespace {

constexpr double g = 9.80665;

using testing::messageOf;

TEST(QuarryRock, CriticalStabilityNumberOfTenPercent) {
    EXPECT_NEAR(CriticalStabilityNumber(10), 2.7982361, 1e-7);
    EXPECT_NEAR(DamageRate(CriticalStabilityNumber(37.5)), 0.375, 1e-12);
}

TEST(QuarryRock, DamageRateOutsideItsRangeIsRefused) {
    for (double rd : {0.0, 100.0, -5.0, 120.0})
        EXPECT_EQ(messageOf([&] { CriticalStabilityNumber(rd); }),
                  "rd (%) には 0 より大きく 100 より小さい値を入力して下さい。")
            << rd;
}

TEST(QuarryRock, GivenFrictionOneSizeOnTheStableBranch) {
    const QuarryRockFlow flow;
    const QuarryRockMaterial material;
    const auto sizes = CalculateStableMass(2.80, flow, material, g);
    EXPECT_NEAR(sizes[0].D, 0.98485043, 1e-5);
    for (const auto& s : sizes) {
        EXPECT_EQ(s.D, sizes[0].D);
        EXPECT_EQ(s.mu, 0.8);
    }
    EXPECT_NEAR(StabilityNumber(sizes[0].D, 0.8, flow, material, g), 2.80, 1e-3);
    // The stable branch: a larger rock has a smaller stability number.
    EXPECT_LT(StabilityNumber(sizes[0].D * 1.1, 0.8, flow, material, g), 2.80);
}

TEST(QuarryRock, StartBeforeThePeakStillFindsTheLargerRoot) {
    // A slow crest velocity puts the start 3.5·Up²/(2μgΔ) left of the peak of f.
    QuarryRockFlow flow;
    flow.Up = 0.3;
    flow.Tzp = 20;
    const QuarryRockMaterial material;
    const double D = CalculateStableMass(2.80, flow, material, g)[0].D;
    const double c = 2.80 * 0.8 * (2.6 - 1.025) / 1.025 * g / (2.5 * 2.5);
    EXPECT_GT(D, 1 / c);
    EXPECT_NEAR(StabilityNumber(D, 0.8, flow, material, g), 2.80, 1e-3);
}

TEST(QuarryRock, FrictionFromB50PerPlacement) {
    QuarryRockMaterial material;
    material.muFromB50 = true;
    const QuarryRockFlow flow;
    const auto sizes = CalculateStableMass(2.80, flow, material, g);
    const double expectedD[] = {0.95013554, 0.88875087, 0.85308707};
    const double expectedMu[] = {0.82363476, 0.86939028, 0.89862413};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(sizes[i].D, expectedD[i], 1e-4) << i;
        EXPECT_NEAR(sizes[i].mu, expectedMu[i], 1e-4) << i;
        EXPECT_NEAR(sizes[i].mu, FrictionFromB50(std::cbrt(kPlacementAlpha[i]) * sizes[i].D, 0.5),
                    1e-12);
        EXPECT_NEAR(StabilityNumber(sizes[i].D, sizes[i].mu, flow, material, g), 2.80, 1e-3);
    }
}

TEST(QuarryRock, DamageOfTheCriticalMassIsThePermittedRate) {
    const QuarryRockFlow flow;
    for (bool derived : {false, true}) {
        QuarryRockMaterial material;
        material.muFromB50 = derived;
        const double psiCr = CriticalStabilityNumber(10);
        const auto sizes = CalculateStableMass(psiCr, flow, material, g);
        for (size_t i = 0; i < 3; ++i) {
            const double M = kPlacementAlpha[i] * material.rhoS * std::pow(sizes[i].D, 3);
            const DamageValues v = CalculateDamageRate(M, kPlacementAlpha[i], flow, material, g);
            EXPECT_NEAR(v.Dn50, sizes[i].D, 1e-9);
            EXPECT_NEAR(v.rd, 0.10, 1e-4) << derived << i;
        }
    }
}

TEST(QuarryRock, NoSizeWhenThePeakOfFIsBelowZero) {
    QuarryRockFlow flow;
    flow.Tzp = 2000;  // ln(Up·Tzp) above 7.28
    for (bool derived : {false, true}) {
        QuarryRockMaterial material;
        material.muFromB50 = derived;
        EXPECT_EQ(messageOf([&] { CalculateStableMass(2.80, flow, material, g); }),
                  "この条件では安定数 Φcr を満たす割石の大きさが存在しません。");
    }
}

TEST(QuarryRock, Refusals) {
    struct Case {
        std::function<void(QuarryRockFlow&, QuarryRockMaterial&)> change;
        std::string message;
    };
    const Case cases[] = {
        {[](auto& f, auto&) { f.Ua = 0; }, "Ua* (m/s) には 0 以外の値を入力して下さい。"},
        {[](auto&, auto& m) { m.rhoS = m.rho; }, "ρs には ρ より大きな値を入力して下さい。"},
        {[](auto&, auto& m) { m.mu = 0; }, "μ には正の値を入力して下さい。"},
        {[](auto&, auto& m) {
             m.muFromB50 = true;
             m.B50 = 0;
         },
         "B50 (m) には正の値を入力して下さい。"},
    };
    for (const auto& c : cases) {
        QuarryRockFlow flow;
        QuarryRockMaterial material;
        c.change(flow, material);
        EXPECT_EQ(messageOf([&] { CalculateStableMass(2.8, flow, material, g); }), c.message);
        EXPECT_EQ(messageOf([&] { CalculateDamageRate(1, 1, flow, material, g); }), c.message);
    }
    EXPECT_EQ(messageOf([] { CalculateDamageRate(0, 1, {}, {}, g); }),
              "M50 には正の値を入力して下さい。");
}

}  // namespace
}  // namespace nagiro
