// The single-wave velocity models against independent 30-digit implementations
// (tests/reference/elfrink_isobe_reference.py): Isobe and Horikawa's MonocroWave and the
// Elfrink et al. (2006) waveform parameters, from deep to near-breaking waves.
#include <gtest/gtest.h>

#include <optional>

#include "settings/coefficient_set.h"
#include "velocity/bottom_velocity.h"

namespace nagiro {
namespace {

struct IsobeHorikawaRow {
    double h, H, T, slope;  // depth (m), height (m), period (s), tanβ (–)
    bool breaking;
    double Hb, H0, Uac, Umax, E, onshoreDuration;  // m, m, m/s, m/s, –, s
};

constexpr IsobeHorikawaRow kIsobeHorikawa[] = {
#include "core/velocity/isobe_horikawa_reference.inc"
};

struct ElfrinkRow {
    double h, H, T, slope;
    bool startsAtUpCrossing, succeeds;
    bool lIsOne;                        // b takes its first value, which makes l = 1 exactly
    double Uf, Uc, UT, U0, Tc, Tz, Tt;  // m/s and s
};

constexpr ElfrinkRow kElfrink[] = {
#include "core/velocity/elfrink_reference.inc"
};

// Same algorithms, so the two differ by rounding only (below 1e-12); the tolerances are far
// below the printed 1e-3.
constexpr double kVelocityTolerance = 1e-10;  // m/s and m
constexpr double kTimeTolerance = 1e-10;      // s
constexpr double kRatioTolerance = 1e-10;     // –

TEST(MonocroWaveReference, RangeCrestAndDurationMatchTheReference) {
    const CoefficientSet c;
    for (const IsobeHorikawaRow& r : kIsobeHorikawa) {
        SCOPED_TRACE(testing::Message()
                     << "h " << r.h << ", H " << r.H << ", T " << r.T << ", slope " << r.slope);
        const MonocroWaveResult got =
            MonocroWave({.depth = r.h, .height = r.H, .period = r.T, .slope = r.slope}, c);
        EXPECT_EQ(got.breaking, r.breaking);
        EXPECT_NEAR(got.Hb, r.Hb, kVelocityTolerance);
        EXPECT_NEAR(got.H0, r.H0, kVelocityTolerance);
        EXPECT_NEAR(got.Uac, r.Uac, kVelocityTolerance);
        EXPECT_NEAR(got.Umax, r.Umax, kVelocityTolerance);
        EXPECT_NEAR(got.E, r.E, kRatioTolerance);
        EXPECT_NEAR(got.onshoreDuration, r.onshoreDuration, kTimeTolerance);
    }
}

TEST(ElfrinkModelReference, WaveformParametersMatchTheReference) {
    const CoefficientSet c;
    for (const ElfrinkRow& r : kElfrink) {
        SCOPED_TRACE(testing::Message()
                     << "h " << r.h << ", H " << r.H << ", T " << r.T << ", slope " << r.slope
                     << ", up-crossing start " << r.startsAtUpCrossing);
        const std::optional<WaveformParameters> got =
            ElfrinkModel_Rev2({.depth = r.h, .height = r.H, .period = r.T, .slope = r.slope},
                              r.startsAtUpCrossing, c);
        ASSERT_EQ(got.has_value(), r.succeeds);
        if (!got)
            continue;
        EXPECT_NEAR(got->Uc, r.Uc, kVelocityTolerance);
        EXPECT_NEAR(got->Tc, r.Tc, kTimeTolerance);
        EXPECT_NEAR(got->Tz, r.Tz, kTimeTolerance);
        EXPECT_NEAR(got->Tt, r.Tt, kTimeTolerance);
        // At l = 1 the two branches of the model share Uc and the phases but not UT and U0,
        // and the program's l lands on either side of 1 by rounding; those rows pin Uc and
        // the times only.
        if (r.lIsOne)
            continue;
        EXPECT_NEAR(got->Uf, r.Uf, kVelocityTolerance);
        EXPECT_NEAR(got->UT, r.UT, kVelocityTolerance);
        EXPECT_NEAR(got->U0, r.U0, kVelocityTolerance);
    }
}

}  // namespace
}  // namespace nagiro
