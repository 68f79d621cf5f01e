#pragma once
// The charts of the shoaling window, built from a run: the wave height along the profile (the
// profile itself as a grey area on the right axis when the abscissa is the distance), the
// near-bed velocity under it, and the wave-height densities at the estimation points; and the
// two CSV texts the window saves from them.
//   abscissae: depth h (m), h/L0 (–) or distance x (m) from the shoreline
//   H0  the model's offshore height (Goda: H0'; energy-flux models: Hrms at the observation)

#include <array>
#include <string>
#include <vector>

#include "common/chart_model.h"
#include "controllers/shoaling_controller.h"
#include "controllers/shoaling_form.h"
#include "settings/coefficient_set.h"

namespace nagiro {

// The offshore wave of the model the inputs chose, in its definitions.
struct ShoalingOffshore {
    double H0 = 0, T0 = 0, L0 = 0;
};
ShoalingOffshore shoalingOffshore(const ShoalingInputs& inputs, const CoefficientSet& c);

// The bed drawn under the wave heights (distance abscissae only): points (x, −depth).
struct ProfileOutline {
    std::vector<double> x, elevation;
};
// A plane slope between the range ends; a profile's points inside the range, with the
// depths at the ends interpolated.
ProfileOutline planeSlopeOutline(double slope, double xon, double xoff);
ProfileOutline profileOutline(const std::vector<double>& distances,
                              const std::vector<double>& depths, double xon, double xoff);

// The nine-colour palette of the distribution series: red, blue, lime, purple, green, aqua,
// grey, black, silver.
extern const std::array<ChartColor, 9> kShoalingPalette;

inline constexpr ChartColor kProfileGrey = chartRgb(192, 192, 192);

struct ShoalingCharts {
    ChartModel height;        // "波高の浅水変化": series 0 the statistic, 1 the profile "h"
    ChartModel velocity;      // series 0 "Velocity", then the points of each rule's colour
    ChartModel distribution;  // "波高分布": one series per point reached
};

// The charts of a run (an empty run gives titled, empty charts). `outline` is drawn with
// distance abscissae only.
ShoalingCharts shoalingCharts(const ShoalingResult& result, const ShoalingWindowInputs& inputs,
                              const ShoalingOffshore& offshore, const ProfileOutline& outline);

// A vertical axis from `minimum` (or from 0 when fromZero) to the largest value of the
// active series on it, rounded outward with five intervals; a range without extent is
// widened so that it can be drawn.
void scaleFromData(ChartModel& chart, VertAxis axis, bool fromZero);

// "グラフデータの保存": the wave-height points (general format, 5 digits) with, when the
// velocity is shown, the velocity of the point of the same abscissa ("" where there is none).
std::string shoalingGraphDataCsv(const ChartModel& height, const ChartModel* velocity);
// "データの保存(&D)" of any chart: each active series as an x,y pair of columns (7 digits);
// a series shorter than the longest leaves its pair empty.
std::string chartSeriesCsv(const ChartModel& chart);

}  // namespace nagiro
