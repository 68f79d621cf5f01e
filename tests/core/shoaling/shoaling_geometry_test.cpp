#include <gtest/gtest.h>

#include <cmath>

#include "common/calc_error.h"
#include "common/csv_field.h"
#include "distributions/cal_prob.h"
#include "shoaling/beach_profile.h"
#include "shoaling/goda_density.h"
#include "shoaling/shoaling_coefficients.h"

namespace nagiro {
namespace {

constexpr double g = 9.80665;

TEST(CsvField, FieldsQuotesAndLimits) {
    const struct {
        const char* line;
        int n;
        const char* want;
    } cases[] = {{"2,4,6", 0, "2"},           {"2,4,6", 2, "6"}, {"2,4,6", 3, ""},
                 {"\"x (m)\",h", 0, "x (m)"}, {"a,,b", 1, ""},   {"", 0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(c.line, c.n), c.want) << c.line << " field " << c.n;
    std::string wide;
    for (int i = 0; i < 120; ++i)
        wide += std::to_string(i) + ",";
    EXPECT_EQ(CsvField(wide, 100), "100");
    EXPECT_EQ(CsvField(wide, 101), "");  // only 101 fields are scanned
}

TEST(SurfBeatSections, EightSectionsCoverFourDeviations) {
    const auto s = SurfBeatSections(8);
    ASSERT_EQ(s.size(), 8u);
    double sum = 0;
    for (const auto& sec : s)
        sum += sec.weight;
    EXPECT_NEAR(sum, 1 - 2 * Qnor(4), 1e-14);
    // Section 0 is the highest, [3, 4]; the lower half mirrors the upper.
    EXPECT_NEAR(s[0].weight, Qnor(3) - Qnor(4), 1e-15);
    EXPECT_GT(s[0].z, 3);
    EXPECT_LT(s[0].z, 4);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(s[7 - j].weight, s[j].weight);
        EXPECT_EQ(s[7 - j].z, -s[j].z);
    }
    const auto odd = SurfBeatSections(5);
    EXPECT_EQ(odd[2].weight, 0.0);
    EXPECT_THROW(SurfBeatSections(1), CalcError);
    EXPECT_THROW(SurfBeatSections(0), CalcError);
}

TEST(ShoalingCoefficients, ShallowAndDeepLimits) {
    EXPECT_DOUBLE_EQ(RadiationStressFactor(0), 3.0 / 16);
    EXPECT_NEAR(RadiationStressFactor(400), 1.0 / 16, 1e-15);  // no overflow of sinh
    EXPECT_NEAR(KsLinear(8, 500, g), 1.0, 1e-9);
}

TEST(ShoalingCoefficients, ShutoRegionsJoin) {
    const ShutoShoaling s = ShutoShoaling::forWave(2, 10, g);
    EXPECT_GT(s.h30, s.h50);
    // Continuous at both boundaries.
    EXPECT_NEAR(s.KsShuto(s.h30 * (1 + 1e-9)), s.Ks30, 1e-6);
    EXPECT_NEAR(s.KsShuto(s.h50), s.Ks50, 1e-9);
    EXPECT_NEAR(s.KsShuto(s.h50 * (1 - 1e-9)), s.Ks50, 0.01 * s.Ks50);
    EXPECT_EQ(s.KsShuto(0), 0.0);
    EXPECT_EQ(s.KsShuto(-1), 0.0);
    // Nonlinear shoaling grows faster than linear shoaling in shallow water.
    EXPECT_GT(s.KsShuto(0.5 * s.h50), s.KsRegular(0.5 * s.h50));
}

TEST(BeachProfile, PlaneSlopeWithTide) {
    BeachProfile p = BeachProfile::planeSlope(0.02, 100);
    p.setTide(1.5);
    EXPECT_DOUBLE_EQ(p.xtoh(100), 3.5);
    EXPECT_DOUBLE_EQ(p.htox(3.5), 100);
    EXPECT_DOUBLE_EQ(p.xAfterDepthStep(100, 0.5), 75);
    EXPECT_THROW(BeachProfile::planeSlope(0, 100), CalcError);
    EXPECT_THROW(BeachProfile::planeSlope(-0.1, 100), CalcError);
}

TEST(BeachProfile, PolylineInterpolatesAndExtends) {
    BeachProfile p = BeachProfile::fromPoints({0, 100, 300, 400}, {0, 2, 6, 6});
    EXPECT_DOUBLE_EQ(p.xtoh(50), 1);
    EXPECT_DOUBLE_EQ(p.xtoh(200), 4);
    EXPECT_DOUBLE_EQ(p.xtoh(-5), 0);
    EXPECT_DOUBLE_EQ(p.htox(4), 200);
    // A flat last segment gives the fixed fraction 0.1 of it for deeper water.
    EXPECT_DOUBLE_EQ(p.htox(10), 310);
    // A step never goes shoreward of the start of its segment, and the shoreline stays put.
    EXPECT_DOUBLE_EQ(p.xAfterDepthStep(200, 10), 100);
    EXPECT_DOUBLE_EQ(p.xAfterDepthStep(200, 1), 150);
    EXPECT_DOUBLE_EQ(p.xAfterDepthStep(0, 1), 0);
    EXPECT_DOUBLE_EQ(p.xAfterDepthStep(350, 1), 300);  // flat: to the segment's start
    EXPECT_TRUE(p.risesSeaward());
    EXPECT_FALSE(BeachProfile::fromPoints({0, 100, 200}, {0, 3, 2}).risesSeaward());
}

TEST(BeachProfile, RefusesWhatCannotBeMarched) {
    EXPECT_THROW(BeachProfile::fromPoints({0, 10}, {0, 1}), CalcError);
    EXPECT_THROW(BeachProfile::fromPoints({0, 20, 10}, {0, 1, 2}), CalcError);
    EXPECT_THROW(BeachProfile::fromPoints({0, 0, 0}, {0, 1, 2}), CalcError);
    EXPECT_THROW(BeachProfile::fromPoints({0, 10, 20}, {0, NAN, 2}), CalcError);
    // Equal consecutive distances are accepted.
    EXPECT_NO_THROW(BeachProfile::fromPoints({0, 10, 10, 20}, {0, 1, 2, 3}));
}

TEST(GodaDensity, RayleighMomentsAndHighestWaves) {
    // Rayleigh in x = H/Hrms: p = 2x·exp(−x²); H1/3 ≈ 1.416, H1/10 ≈ 1.800, mean √π/2.
    const int n = 4000;
    const double dx = 6.0 / n;
    std::vector<double> p(n + 1);
    for (int i = 0; i <= n; ++i)
        p[i] = 2 * i * dx * std::exp(-(i * dx) * (i * dx));
    const DensityMoments m = densityMoments(p, dx);
    EXPECT_NEAR(m.m1, std::sqrt(M_PI) / 2, 1e-5);
    EXPECT_NEAR(m.m2, 1, 1e-5);
    EXPECT_NEAR(meanOfHighest(p, dx, 1.0 / 3), 1.4157, 1e-3);
    EXPECT_NEAR(meanOfHighest(p, dx, 0.1), 1.8005, 1e-3);
    EXPECT_NEAR(meanOfHighest(p, dx, 1.0), std::sqrt(M_PI) / 2, 1e-4);
    // A density of a single cell still gives a mean inside it.
    EXPECT_NEAR(meanOfHighest({1, 1}, 1, 0.5), 0.75, 1e-12);
}

}  // namespace
}  // namespace nagiro
