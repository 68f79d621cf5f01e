/*
 * Keeps the three graph check boxes consistent, prepares the chart before a run, and draws each
 * theory's curves into the chart passed by reference. A run calls prepareSteadyWaveGraph first,
 * which clears the chart and sets the titles and axes. A theory's draw function then appends
 * points to Series1 (η or the crest profile) and to Series2 and Series3 (u and v at z).
 * fitSteadyWaveGraph comes last and fits the axes. The time series go through fillWaveTimeSeries,
 * which evaluates the points in parallel chunks, and the crest profiles through drawCrestProfile.
 */
#include "controllers/steady_wave_graph.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "common/calc_error.h"
#include "common/field_parse.h"
#include "common/fp_guard.h"
#include "common/messages.h"
#include "common/parallel_chunks.h"

namespace nagiro {

// Unchecking a box changes only its own flag; checking one clears the boxes it excludes. For
// example, {surface, velocity} with UcProfile checked becomes {false, false, true}.
SteadyWaveGraphFlags applySteadyWaveGraphCheck(SteadyWaveGraphFlags flags, SteadyWaveGraphBox box,
                                               bool checked) {
    switch (box) {
        case SteadyWaveGraphBox::SurfaceLevel:
            flags.surfaceLevel = checked;
            if (checked)
                flags.ucProfile = false;
            break;
        case SteadyWaveGraphBox::Velocity:
            flags.velocity = checked;
            if (checked)
                flags.ucProfile = false;
            break;
        case SteadyWaveGraphBox::UcProfile:
            flags.ucProfile = checked;
            if (checked)
                flags.surfaceLevel = flags.velocity = false;
            break;
    }
    return flags;
}

namespace {

// The Fourier title is left open; prepareSteadyWaveGraph appends the order text and ")", so an
// order of "20" gives "Fourier approximation method (N=20)".
const char* chartTitle(WaveTheory theory) {
    switch (theory) {
        case WaveTheory::Stokes:
            return "5th-order Stokes theory";
        case WaveTheory::Cnoidal:
            return "5th-order Cnoidal theory";
        case WaveTheory::Fourier:
            return "Fourier approximation method (N=";
        case WaveTheory::Linear:
        default:
            return "Airy wave theory";
    }
}

}  // namespace

// The velocity block runs before the surface block because the surface block decides which axis
// Series2 and Series3 use after the velocity block has activated them.
bool prepareSteadyWaveGraph(const SteadyWaveGraphFlags& flags, WaveTheory theory,
                            const std::string& calDepthText, const std::string& orderText,
                            ChartModel& chart) {
    ChartSeries& s1 = chart.series[0];
    ChartSeries& s2 = chart.series[1];
    ChartSeries& s3 = chart.series[2];
    const bool cleared = flags.any();
    if (cleared) {
        chart.ClearGraph();
        if (flags.ucProfile) {
            chart.bottom.title = "u (m/s)";
            chart.items[0] = "u (m/s)";
            chart.items[1] = "z (m)";
            chart.left.title = "z (m)";
            s1.axis = VertAxis::Left;
            s1.active = true;
        } else {
            chart.bottom.title = "t (s)";
            chart.items[0] = "t (s)";
        }
        std::string title = chartTitle(theory);
        if (theory == WaveTheory::Fourier)
            title += orderText + ")";
        chart.title.lines = {title};
    }
    if (flags.velocity) {
        s2.active = s3.active = true;
        s2.clear();
        s3.clear();
        // The typed z text goes into the titles as it stands, so "5" gives "u[z=5m] (m/s)" and the
        // series title "u[z=5m]".
        chart.items[2] = "u[z=" + calDepthText + "m] (m/s)";
        chart.items[3] = "v[z=" + calDepthText + "m] (m/s)";
        s2.title = "u[z=" + calDepthText + "m]";
        s3.title = "v[z=" + calDepthText + "m]";
        chart.legend.visible = true;
    } else {
        s2.active = s3.active = false;
    }
    if (flags.surfaceLevel) {
        s1.active = true;
        s1.clear();
        chart.left.title = "η(m)";
        chart.items[1] = "η(m)";
        s1.title = "η";
        // With both boxes checked, η keeps the left axis and the velocities move to the right
        // axis, so each has its own scale. With velocity alone, Series1 is deactivated and the
        // velocities take the left axis.
        if (flags.velocity) {
            chart.right.title = "u (m/s)";
            s2.axis = s3.axis = VertAxis::Right;
        }
    } else if (flags.velocity) {
        s1.active = false;
        chart.left.title = "u (m/s)";
        s2.axis = s3.axis = VertAxis::Left;
    }
    return cleared;
}

void checkSteadyWaveGraphIntervals(int n) {
    // The detail names the count, for example "1 to 1000000, not 0".
    if (n < 1 || n > kMaxSteadyWaveGraphIntervals)
        throw CalcError(
            kGraphIntervalsRangeMessage,
            "1 to " + std::to_string(kMaxSteadyWaveGraphIntervals) + ", not " + std::to_string(n));
}

int readSteadyWaveGraphIntervals(std::string_view text) {
    const int n = readInt(text);
    checkSteadyWaveGraphIntervals(n);
    return n;
}

void fitSteadyWaveGraph(const SteadyWaveGraphFlags& flags, ChartModel& chart) {
    if (flags.any())
        chart.OptimalAxis();
}

// No range check is made here; the count is checked only when points are drawn
// (fillWaveTimeSeries, drawCrestProfile).
WaveGraphSettings readWaveGraphSettings(const std::string& numPointsText,
                                        const std::string& theta0Text) {
    WaveGraphSettings s;
    s.numPoints = readInt(numPointsText);
    s.theta0 = readFloat(theta0Text);
    return s;
}

// With the default count of 500, the step is 2π/500 ≈ 0.012566 rad.
double wavePhaseStep(const WaveGraphSettings& settings) {
    return divide(2.0 * std::numbers::pi, settings.numPoints);
}

void fillWaveTimeSeries(ChartModel& chart, const SteadyWaveGraphFlags& flags, int n, double T,
                        const std::function<WaveTimePoint(int)>& point) {
    // A run with only the crest profile checked returns here, so its count is not checked at this
    // point.
    if (!flags.surfaceLevel && !flags.velocity)
        return;
    checkSteadyWaveGraphIntervals(n);
    const auto count = static_cast<std::size_t>(n) + 1;
    // The points go after what the series hold, into room made beforehand.
    ChartSeries& eta = chart.series[0];
    ChartSeries& u = chart.series[1];
    ChartSeries& v = chart.series[2];
    // New points go after what each series already holds. The bases are taken before any resize so
    // that each index j maps to its own slot.
    const std::size_t etaBase = eta.size(), uBase = u.size(), vBase = v.size();
    const auto grow = [count](ChartSeries& s) {
        s.x.resize(s.x.size() + count);
        s.y.resize(s.y.size() + count);
    };
    // All resizing is done before the parallel loop; the chunks then write only into existing,
    // disjoint slots and never change a vector's size.
    if (flags.surfaceLevel)
        grow(eta);
    if (flags.velocity) {
        grow(u);
        grow(v);
    }
    constexpr std::size_t kMinChunk = 16384;  // below this a thread costs more than it saves
    ParallelChunks(count, kMinChunk, [&](std::size_t first, std::size_t last) {
        for (std::size_t j = first; j < last; ++j) {
            const int i = static_cast<int>(j);
            // i runs to n, so both ends of the period are drawn. For T = 8 and n = 500, point 250
            // has t = 4 and point 500 has t = 8.
            const double t = i * T / n;
            const WaveTimePoint p = point(i);
            if (flags.surfaceLevel) {
                eta.x[etaBase + j] = t;
                eta.y[etaBase + j] = p.eta;
            }
            if (flags.velocity) {
                u.x[uBase + j] = t;
                u.y[uBase + j] = p.u;
                v.x[vBase + j] = t;
                v.y[vBase + j] = p.v;
            }
        }
    });
}

namespace {

// The time series of a wave whose surface and velocities at point i come together from
// point(i) (a struct of eta, u, v): each point is evaluated once for all three curves.
template <class PointAt>
void drawSeriesTimeSeries(ChartModel& chart, const SteadyWaveGraphFlags& flags, int n, double T,
                          const PointAt& point) {
    // Any point type with eta, u and v members is converted here, so one evaluation feeds all
    // three curves.
    fillWaveTimeSeries(chart, flags, n, T, [&](int i) {
        const auto p = point(i);
        return WaveTimePoint{p.eta, p.u, p.v};
    });
}

}  // namespace

void drawLinearWaveGraph(const LinearWaveValues& v, double h, double H, double T,
                         const WaveGraphSettings& settings, const SteadyWaveGraphFlags& flags,
                         ChartModel& chart) {
    if (!flags.any())
        return;  // nothing drawn: the count is not used
    const int n = settings.numPoints;
    const double step = wavePhaseStep(settings);
    const double phase0 = 2.0 * std::numbers::pi * settings.theta0;
    // The phase decreases with i. With θ0 = 0.5 and n = 500, phase(0) = π gives η = −H/2 (a trough
    // at t = 0), and phase(250) = 0 gives the crest at T/2.
    const auto phase = [&](int i) { return phase0 - i * step; };
    drawWaveTimeSeries(
        chart, flags, n, T, [&](int i) { return (H / 2.0) * std::cos(phase(i)); },
        [&](int i) {
            return std::pair{v.Um * std::cos(phase(i)), v.Vm * std::sin(phase(i))};
        });
    if (flags.ucProfile) {
        // sinh(kh) is computed once, outside the profile lambda. The profile runs from the bed to
        // h + H/2, the linear crest.
        const double sinhKh = std::sinh(v.k * h);
        drawCrestProfile(chart, n, h + H / 2.0, [&](double y) {
            return v.sigma * (H / 2.0) * std::cosh(v.k * y) / sinhKh;
        });
    }
}

void drawStokesWaveGraph(const StokesWave& wave, double d, double T, double z,
                         const WaveGraphSettings& settings, const SteadyWaveGraphFlags& flags,
                         ChartModel& chart) {
    if (!flags.any())
        return;  // nothing drawn: the count is not used
    const StokesField& field = wave.field;
    const int n = settings.numPoints;
    const double step = wavePhaseStep(settings);
    const auto phase = [&](int i) { return 2.0 * std::numbers::pi * settings.theta0 - i * step; };
    // The harmonic series at z is built once and captured in the lambda, so each point only
    // evaluates it at its phase.
    drawSeriesTimeSeries(chart, flags, n, T, [&, series = stokesHarmonics(field, z)](int i) {
        return series.at(phase(i));
    });
    if (flags.ucProfile) {
        // The Stokes profile reaches d + ηmax, the computed crest rather than H/2 above d, and
        // samples u at x = 0.
        drawCrestProfile(chart, n, d + wave.outputs.eta_max,
                         [&](double y) { return field.u(0.0, y); });
    }
}

void drawCnoidalWaveGraph(const CnoidalWave& wave, double T, double H, double z,
                          const WaveGraphSettings& settings, const SteadyWaveGraphFlags& flags,
                          ChartModel& chart) {
    if (!flags.any())
        return;
    const CnoidalField& field = wave.field;
    const int n = settings.numPoints;
    // The cnoidal curves step in x over one wavelength rather than in phase, starting at θ0·L and
    // running backwards.
    const double step = divide(field.L, n);
    const double x0 = settings.theta0 * field.L;
    // cn, sn and dn are approximated for one wavelength around the crest only (they are not
    // periodic): a point further away is taken back by whole wavelengths.
    const auto xi = [&](int i) {
        double x = x0 - i * step;
        // A point beyond half a wavelength from the crest is shifted by whole wavelengths. With L
        // = 100 and θ0 = 0.8, x0 = 80 becomes 80 − 100·round(0.8) = −20; with θ0 = 0.5, x0 = 50 is
        // not beyond 50 and stays.
        if (std::fabs(x) > 0.5 * field.L)
            x -= field.L * std::round(x / field.L);
        return field.alpha * x / field.h;
    };
    drawSeriesTimeSeries(chart, flags, n, T,
                         [&, series = CnoidalSeries(field, z)](int i) { return series.at(xi(i)); });
    // The cnoidal profile runs up to field.h + H.
    if (flags.ucProfile)
        drawCrestProfile(chart, n, field.h + H, [&](double y) { return field.u(0.0, y); });
}

void drawStreamFunctionWaveGraph(const StreamFunctionWaveResult& wave, double d, double T, double z,
                                 const WaveGraphSettings& settings,
                                 const SteadyWaveGraphFlags& flags, ChartModel& chart) {
    // There is no early return here: the field is built even when no box is checked, and each
    // drawing step checks its own flags.
    const StreamFunctionField field(wave.solution);
    if (flags.surfaceLevel || flags.velocity) {
        const int n = settings.numPoints;
        const double step = wavePhaseStep(settings);
        const auto phase = [&](int i) {
            // The phase grows with i, unlike the linear and Stokes phases.
            return 2.0 * std::numbers::pi * settings.theta0 + i * step;
        };
        drawSeriesTimeSeries(
            chart, flags, n, T,
            [&, series = streamFunctionHarmonics(field, z)](int i) { return series.at(phase(i)); });
    }
    // The crest profile has one point per Fourier order.
    if (flags.ucProfile) {
        // The profile's interval count is the solution's order N, not the point count; N = 20
        // gives 21 points from the bed to d + ηmax.
        drawCrestProfile(chart, wave.solution.N, wave.outputs.eta_max + d,
                         [&](double y) { return field.u(0.0, y); });
    }
}

}  // namespace nagiro
