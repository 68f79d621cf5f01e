/*
 * Applies the smax selector's enabling rules and runs the Calculate command. The mode setter and
 * the coefficient-dialog hook decide whether U10 is enabled. calculate checks the field texts,
 * derives the peak frequency, and takes smax either from its field or from the wind. It then fills
 * the result fields and plots the spreading density in the chart's first series.
 */
#include "random/directional_tab.h"

#include "common/field_parse.h"
#include "common/fp_guard.h"
#include "format/number_format.h"
#include "random/directional_spreading.h"

namespace nagiro {

void DirectionalTab::setSmaxMode(SmaxMode mode) {
    mode_ = mode;
    // The mode sets U10's state here, but onCoefficientsConfirmed can later enable it for forms 2
    // and 3 even while smax is given.
    u10Enabled_ = mode == SmaxMode::Computed;
}

void DirectionalTab::onCoefficientsConfirmed(int spectrumForm) {
    if (spectrumForm == 2 || spectrumForm == 3) {
        u10Enabled_ = true;
    } else if (mode_ == SmaxMode::Given) {
        u10Enabled_ = false;
    }
}

void DirectionalTab::calculate(const CoefficientSet& coefficients, ChartModel& chart) {
    const double Ts = readFloat(fields_.Ts);
    const double U10 = readFloat(fields_.U10);
    double smax = readFloat(fields_.smax);
    const double thetaMin = readFloat(fields_.thetaMin);
    const double thetaMax = readFloat(fields_.thetaMax);
    const double thetaC1 = readFloat(fields_.thetaCalMin);
    const double thetaC2 = readFloat(fields_.thetaCalMax);
    CheckDirectionalInputs(Ts, thetaMin, thetaMax, thetaC1, thetaC2);
    CheckPeakPeriod(Ts, coefficients.RTp);

    FpGuard guard;
    CoefficientSet spectrum = coefficients;
    // The peak period is Ts scaled by RTp: Ts = 8 s with RTp = 1.05 gives 8.4 s, so fp ≈ 0.119 Hz.
    spectrum.PeakPeriod = Ts * coefficients.RTp;
    const double fp = 1.0 / spectrum.PeakPeriod;
    if (mode_ == SmaxMode::Computed) {
        smax = SmaxFromWind(fp, U10, coefficients.Gravity);
        guard.check();
        // The field shows smax rounded to two decimals, while the unrounded value goes on to
        // CheckSmax and the spreading.
        fields_.smax = formatPattern(smax, "0.00");
    }
    CheckSmax(smax);

    graphVisible_ = true;
    // A chart with fewer than three series is replaced so that series 0 to 2 can be indexed below.
    if (chart.series.size() < 3)
        chart = ChartModel::GraphWindowChart();
    ChartSeries& density = chart.series[0];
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

    fields_.fp = formatPattern(fp, "0.000");
    chart.title.lines = {"fp = " + formatPattern(fp, "0.000") + " Hz",
                         "smax = " + formatPattern(smax, "0.00")};

    const DirectionalSpreading r =
        CalcDirectionalSpreading(spectrum, smax, thetaMin, thetaMax, thetaC1, thetaC2);
    guard.check();
    for (int j = 0; j < kSpreadingDirections; ++j)
        density.add(r.thetaDeg[j], r.densityPerDegree[j]);
    fields_.rerg = formatPattern(r.share, "0.000");
    chart.OptimalAxis();
}

}  // namespace nagiro
