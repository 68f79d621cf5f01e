#pragma once
// What every steady-wave operation (linear, Stokes, cnoidal, Fourier) shares: the outputs and
// the part of the steady-wave tab that the operations read themselves.
//   d  depth (m) > 0; T  period (s) > 0; H  wave height (m) > 0; z  height above the bed (m)
// Operations called with isShown false (the shoaling models) neither draw nor write rows, but
// still read the graph settings texts at entry and still ask their questions.

#include <string>

#include "common/prompts.h"
#include "common/result_grid.h"
#include "settings/coefficient_set.h"

namespace nagiro {

struct ChartModel;

// RadioGroupWaveTheory: 0 "微小振幅波理論", 1 "５次ストークス波理論", 2 "５次クノイド波理論",
// 3 "フーリエ近似法".
enum class WaveTheory { Linear = 0, Stokes = 1, Cnoidal = 2, Fourier = 3 };

struct SteadyWaveOutputs {
    double L = 0;        // wavelength (m)
    double C = 0;        // celerity (m/s)
    double eta_max = 0;  // crest elevation above the still water level (m)
    double eta_min = 0;  // trough elevation, negative (m)
    double Umax = 0;     // horizontal velocity at z under the crest (m/s)
    double Umin = 0;     // horizontal velocity at z under the trough, negative (m/s)
};

// The graph check boxes of the group "グラフ出力".
struct SteadyWaveGraphFlags {
    bool surfaceLevel = false;  // CheckBoxOutputSurfaceLevel "水面変位"
    bool velocity = false;      // CheckBoxOutputVel "流速"
    bool ucProfile = false;     // CheckBoxOutputUcProfile "波峰水平流速分布"
    bool any() const { return surfaceLevel || velocity || ucProfile; }
};

// The tab state an operation reads at entry, and where it writes when shown.
struct SteadyWaveContext {
    SteadyWaveContext(const CoefficientSet& c, Prompts& p) : coefficients(c), prompts(p) {}
    const CoefficientSet& coefficients;
    Prompts& prompts;
    std::string outputNumPoint = "500";  // EditOutputNumPoint, graph intervals per period
    std::string theta0 = "0.5";          // Edittheta0, initial phase (fraction of 2π)
    int stokesApproximation = 0;  // RadioGroupStokesApproximation: 0 first, 1 second definition
    SteadyWaveGraphFlags graph;
    ResultGrid* grid = nullptr;   // rows are appended here when shown
    ChartModel* chart = nullptr;  // points are drawn here when shown (may be null)
};

}  // namespace nagiro
