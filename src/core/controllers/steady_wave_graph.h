#pragma once
// The steady-wave tab's graphs: the check-box rules, the preparation of the graph window
// before a theory draws into it, the drawing helpers the theories share, and the linear
// theory's own curves.
//
// Series1 carries the surface elevation η against time t (or the crest velocity profile, u
// along x against the height above the bed along y); Series2 and Series3 the horizontal and
// vertical velocities u and v at the height z against time. One period is drawn with n
// intervals, so every series gets n + 1 points.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "common/chart_model.h"
#include "numerics/cnoidal_wave.h"
#include "numerics/linear_wave.h"
#include "numerics/steady_wave.h"
#include "numerics/stokes_wave.h"
#include "numerics/stream_function_wave.h"

namespace nagiro {

// The graph check boxes of the group "グラフ出力".
struct SteadyWaveGraphFlags {
    bool surfaceLevel = false;  // CheckBoxOutputSurfaceLevel "水面変位"
    bool velocity = false;      // CheckBoxOutputVel "流速"
    bool ucProfile = false;     // CheckBoxOutputUcProfile "波峰水平流速分布"
    bool any() const { return surfaceLevel || velocity || ucProfile; }
};

// The graph settings texts, read before every theory runs.
struct WaveGraphSettings {
    int numPoints = 500;  // intervals over one period
    double theta0 = 0.5;  // initial phase as a fraction of 2π
};
// Reads the point-count and phase texts (the conversion messages on a bad text).
WaveGraphSettings readWaveGraphSettings(const std::string& numPointsText,
                                        const std::string& theta0Text);
// 2π/numPoints; a count of 0 stops with "0 による浮動小数点数除算".
double wavePhaseStep(const WaveGraphSettings& settings);

enum class SteadyWaveGraphBox { SurfaceLevel, Velocity, UcProfile };

// The flags after the user sets box to checked: "水面変位" and "流速" may be checked together,
// and each of them excludes "波峰水平流速分布" (and the reverse).
SteadyWaveGraphFlags applySteadyWaveGraphCheck(SteadyWaveGraphFlags flags, SteadyWaveGraphBox box,
                                               bool checked);

// Prepares chart for the run: with any box checked it clears the chart and sets the axis,
// chart and export titles; "流速" activates Series2 and Series3, otherwise they are
// deactivated (even with no box checked). calDepthText and orderText are the field texts as
// typed (they appear in titles). Returns true when the chart was cleared, that is when the
// graph window is to be shown.
bool prepareSteadyWaveGraph(const SteadyWaveGraphFlags& flags, WaveTheory theory,
                            const std::string& calDepthText, const std::string& orderText,
                            ChartModel& chart);

// After the theory: fits the axes when any box is checked.
void fitSteadyWaveGraph(const SteadyWaveGraphFlags& flags, ChartModel& chart);

// The largest point count drawn. The count is typed by the user; a count near the top of
// int would exhaust the memory (three series of 16 bytes a point) and never end the loop
// i <= n, and a count below 1 draws nothing but a broken chart, so counts outside
// 1 … kMaxSteadyWaveGraphIntervals are refused with kGraphIntervalsRangeMessage.
constexpr int kMaxSteadyWaveGraphIntervals = 1'000'000;
inline constexpr const char* kGraphIntervalsRangeMessage = "出力点数は1～1000000で指定して下さい。";
void checkSteadyWaveGraphIntervals(int n);
// The point-count text read and checked: the conversion message, then the range message
// (for a run that draws with it).
int readSteadyWaveGraphIntervals(std::string_view text);

// One point of the time series: η (m) for Series1, u and v (m/s) for Series2 and Series3.
struct WaveTimePoint {
    double eta = 0, u = 0, v = 0;
};

// Time series over one period T (s): for i = 0 … n, t = i·T/n and point(i) a WaveTimePoint
// (the fields the boxes do not ask for are not used). The points are independent and are
// evaluated on every processor, so point(i) must be safe to call from several threads.
void fillWaveTimeSeries(ChartModel& chart, const SteadyWaveGraphFlags& flags, int n, double T,
                        const std::function<WaveTimePoint(int)>& point);

// The same from eta(i) (m) and velocity(i), a pair {u, v} (m/s), each called only for the
// curves drawn.
template <class Eta, class Velocity>
void drawWaveTimeSeries(ChartModel& chart, const SteadyWaveGraphFlags& flags, int n, double T,
                        Eta eta, Velocity velocity) {
    fillWaveTimeSeries(chart, flags, n, T, [&](int i) {
        WaveTimePoint p;
        if (flags.surfaceLevel)
            p.eta = eta(i);
        if (flags.velocity) {
            const auto [u, v] = velocity(i);
            p.u = u;
            p.v = v;
        }
        return p;
    });
}

// Crest velocity profile: for i = 0 … n, y = top·i/n (m above the bed), the point (u(y), y).
template <class U>
void drawCrestProfile(ChartModel& chart, int n, double top, U u) {
    checkSteadyWaveGraphIntervals(n);
    for (int i = 0; i <= n; ++i) {
        const double y = top * i / n;
        chart.series[0].add(u(y), y);
    }
}

// The curves of each theory at the height z (m) above the bed. The linear and Stokes phases run
// backwards from 2π·θ0, the Fourier phase forwards; the cnoidal curves run over one wavelength
// from θ0·L.
void drawLinearWaveGraph(const LinearWaveValues& v, double h, double H, double T,
                         const WaveGraphSettings& settings, const SteadyWaveGraphFlags& flags,
                         ChartModel& chart);
void drawStokesWaveGraph(const StokesWave& wave, double d, double T, double z,
                         const WaveGraphSettings& settings, const SteadyWaveGraphFlags& flags,
                         ChartModel& chart);
void drawCnoidalWaveGraph(const CnoidalWave& wave, double T, double H, double z,
                          const WaveGraphSettings& settings, const SteadyWaveGraphFlags& flags,
                          ChartModel& chart);
void drawStreamFunctionWaveGraph(const StreamFunctionWaveResult& wave, double d, double T, double z,
                                 const WaveGraphSettings& settings,
                                 const SteadyWaveGraphFlags& flags, ChartModel& chart);

}  // namespace nagiro
