#include "numerics/harmonic_series.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numerics/stokes_wave.h"
#include "numerics/stream_function_wave.h"

namespace nagiro {
namespace {

constexpr double g = 9.80665;

// The graphs' harmonic sums agree with the fields' own sums at every phase, at the bed, at
// mid-depth and near the crest, in shallow and in deep water (the scaled depth factors).
TEST(HarmonicSeries, SameFieldAsTheTheories) {
    const struct {
        double d, T, H, y;
    } waves[] = {{10, 8, 2, 0}, {10, 8, 2, 5}, {3, 10, 1, 2.9}, {200, 6, 3, 190}};
    for (const auto& w : waves) {
        SCOPED_TRACE(testing::Message() << "d " << w.d << " T " << w.T << " y " << w.y);
        const StokesWave stokes = CalStokesWave(0, w.d, w.T, w.H, 0, g);
        const HarmonicSeries s = stokesHarmonics(stokes.field, w.y);
        const StreamFunctionWaveResult sfw = StreamFunctionWave(20, w.d, w.T, w.H, 0, g);
        const StreamFunctionField field(sfw.solution);
        const HarmonicSeries f = streamFunctionHarmonics(field, w.y);
        for (double theta = -7; theta <= 7; theta += 0.37) {
            EXPECT_NEAR(s.etaAt(theta), stokes.field.eta(theta), 1e-13);
            EXPECT_NEAR(s.uvAt(theta).first, stokes.field.u(theta, w.y), 1e-13);
            EXPECT_NEAR(s.uvAt(theta).second, stokes.field.v(theta, w.y), 1e-13);
            EXPECT_NEAR(f.etaAt(theta), field.eta(theta), 1e-13);
            EXPECT_NEAR(f.uvAt(theta).first, field.u(theta, w.y), 1e-13);
            EXPECT_NEAR(f.uvAt(theta).second, field.v(theta, w.y), 1e-13);
            // The three at once are the very same numbers.
            for (const HarmonicSeries* series : {&s, &f}) {
                const HarmonicSeries::Point p = series->at(theta);
                EXPECT_EQ(p.eta, series->etaAt(theta));
                EXPECT_EQ(p.u, series->uvAt(theta).first);
                EXPECT_EQ(p.v, series->uvAt(theta).second);
            }
        }
    }
}

}  // namespace
}  // namespace nagiro
