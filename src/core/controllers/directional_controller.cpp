/*
 * Computes the directional spreading of wave energy: the peak frequency, smax (given, or derived
 * from the wind), the density per degree as a chart series, and the energy share within a chosen
 * direction range. runDirectional seeds the result with the typed smax text and the chart from
 * before the run, then runs calculate through recordFailure, so a stop keeps those seeds and
 * anything already filled. calculate checks every input before producing output, then fills the
 * chart's first series and the lines. DirectionalForm holds the enabling state of the smax and U10
 * fields, and a confirmed coefficient dialog can override the U10 state that the mode set.
 */
#include "controllers/directional_controller.h"

#include "common/field_parse.h"
#include "common/fp_guard.h"
#include "format/number_format.h"
#include "spectra/directional_spreading.h"

namespace nagiro {

// Overwrites any U10 state left by onCoefficientsConfirmed.
void DirectionalForm::setSmaxMode(SmaxMode mode) {
    mode_ = mode;
    u10Enabled_ = mode == SmaxMode::Computed;
}

// Forms 2 and 3 enable U10 whatever the mode; other forms disable it only in given mode and leave
// computed mode's state as it is.
void DirectionalForm::onCoefficientsConfirmed(int spectrumForm) {
    if (spectrumForm == 2 || spectrumForm == 3) {
        u10Enabled_ = true;
    } else if (mode_ == SmaxMode::Given) {
        u10Enabled_ = false;
    }
}

namespace {

void calculate(const DirectionalInputs& in, const CoefficientSet& coefficients,
               DirectionalResult& r) {
    const std::span<const TextInput<DirectionalInputs>> texts = kDirectionalTextInputs;
    // text parses a field whose value this run ignores or replaces; number is used for the fields
    // that count.
    const auto text = [&](std::string DirectionalInputs::*member) {
        return readInput<DirectionalInputs>(in, member, texts,
                                            [](std::string_view t) { return readFloat(t); });
    };
    const auto number = [&](std::string DirectionalInputs::*member) {
        return readFloatInput<DirectionalInputs>(in, member, texts);
    };
    const double Ts = number(&DirectionalInputs::ts);
    // The wind counts only for a computed smax, the smax field only for a given one.
    const bool computed = in.smaxMode == SmaxMode::Computed;
    const double U10 = computed ? number(&DirectionalInputs::u10) : text(&DirectionalInputs::u10);
    double smax = computed ? text(&DirectionalInputs::smax) : number(&DirectionalInputs::smax);
    const double thetaMin = number(&DirectionalInputs::thetaMin);
    const double thetaMax = number(&DirectionalInputs::thetaMax);
    const double thetaC1 = number(&DirectionalInputs::thetaCalMin);
    const double thetaC2 = number(&DirectionalInputs::thetaCalMax);
    // Both checks run before FpGuard and before any result field is written, so a refused input
    // leaves fp, the chart and the share untouched.
    CheckDirectionalInputs(Ts, thetaMin, thetaMax, thetaC1, thetaC2);
    CheckPeakPeriod(Ts, coefficients.RTp);

    FpGuard guard;
    CoefficientSet spectrum = coefficients;
    // For example, with Ts = 8 s and RTp = 1.05, the peak period is 8.4 s and fp ≈ 0.119 Hz.
    spectrum.PeakPeriod = Ts * coefficients.RTp;
    const double fp = 1.0 / spectrum.PeakPeriod;
    if (computed) {
        smax = SmaxFromWind(fp, U10, coefficients.Gravity);
        // Checked right away so a non-finite wind-derived smax stops the run before it is
        // formatted into r.smax.
        guard.check();
        r.smax = formatPattern(smax, "0.00");
    }
    CheckSmax(smax);

    ChartModel& chart = r.chart;
    r.graphShown = true;
    // A chart with fewer than three series is replaced by the default one so that series[0] to
    // series[2] are valid; otherwise its styles are kept.
    if (chart.series.size() < 3)
        chart = ChartModel::GraphWindowChart();
    ChartSeries& density = chart.series[0];
    // Cleared so that points from an earlier run do not remain.
    density.clear();
    density.active = true;
    density.axis = VertAxis::Left;
    chart.series[1].active = false;
    chart.series[2].active = false;
    chart.legend.visible = false;
    chart.bottom.title = "主波向からの偏角（°）";
    chart.left.title = "エネルギー密度";
    chart.items[0] = "Azimuth(deg)";
    chart.items[1] = "Spectral Density(/deg)";

    r.fp = formatPattern(fp, "0.000");
    r.addLineValue({"peak_frequency", "fp(Hz)", fp, "Hz", r.fp}, "fp(Hz)：" + r.fp);
    r.addLineValue({"smax", "smax", smax, "", r.smax}, "smax：" + r.smax);
    chart.title.lines = {"fp = " + formatPattern(fp, "0.000") + " Hz",
                         "smax = " + formatPattern(smax, "0.00")};

    const DirectionalSpreading spreading =
        CalcDirectionalSpreading(spectrum, smax, thetaMin, thetaMax, thetaC1, thetaC2);
    guard.check();
    // One point per direction, kSpreadingDirections in all.
    for (int j = 0; j < kSpreadingDirections; ++j)
        density.add(spreading.thetaDeg[j], spreading.densityPerDegree[j]);
    r.rerg = formatPattern(spreading.share, "0.000");
    r.addLineValue({"energy_share", "指定方向のエネルギー分布率", spreading.share, "", r.rerg},
                   "指定方向のエネルギー分布率：" + r.rerg);
    // Run after every point is added, so the axes fit the full series.
    chart.OptimalAxis();
}

}  // namespace

DirectionalResult runDirectional(const DirectionalInputs& inputs,
                                 const CoefficientSet& coefficients, Prompts&,
                                 const ChartModel& chartBefore) {
    DirectionalResult result;
    // Kept as the displayed smax when smax is given or the run stops first; calculate overwrites
    // it for a computed smax.
    result.smax = inputs.smax;
    result.chart = chartBefore;
    recordFailure(result, [&] { calculate(inputs, coefficients, result); });
    return result;
}

}  // namespace nagiro
