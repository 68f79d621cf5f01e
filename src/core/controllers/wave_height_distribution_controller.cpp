/*
 * Computes a wave-height distribution from the tab's field texts. The reference field is first
 * turned into Hrms; for Goda's model its Hs0 goes to the shoaling model instead. One of five
 * routines then writes its condition lines and returns the exceedance height Hc, the mean H above
 * it and sampled density ordinates, which drawDensity scales to unit area and puts into the chart.
 * CalculateWaveHeightDistribution wraps calculate so a thrown error lands in the result, and
 * runWaveHeightDistribution then appends the H and Hc lines unless the run failed or was stopped.
 * WaveHeightDistributionForm keeps the selector rules and saves the user's texts while the
 * bottom-velocity tab borrows the selector, so moveBack can restore them.
 */
#include "controllers/wave_height_distribution_controller.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "common/field_parse.h"
#include "distributions/composite_weibull.h"
#include "distributions/wave_height_distributions.h"
#include "format/number_format.h"
#include "shoaling/shoaling_model.h"

namespace nagiro {

namespace {

using Inputs = WaveHeightDistributionInputs;

// Each density is sampled at kDensityDivisions + 1 = 10001 ordinates, i = 0…10000. These run from
// 0 to 3·Hrms for Rayleigh, Weibull and Battjes-Groenendijk, and from 0 to Hrms/κ for Mendez.
constexpr int kDensityDivisions = 10000;
// Turns an Hs reference into Hrms, and Goda's Hs0 into the offshore Hrms for the breaker check: Hs
// 2 m gives 2/1.4157 ≈ 1.413 m.
constexpr double kHsOverHrms = 1.4157;
constexpr double kGodaBreakerCoefficient = 0.12;
// Exponents of the lower (kK1) and upper (kK2) Weibull parts of the composite Battjes-Groenendijk
// distribution.
constexpr double kK1 = 2.0, kK2 = 3.6;

// Indexed by static_cast<int>(distribution), so the order must match HeightDistribution's values
// 0…4; drawDensity overrides entry 0 when the Rayleigh correction is on.
constexpr const char* kChartTitles[] = {"Rayleigh Distribution", "Weibull Distribution",
                                        "Wave Height Distribution by Goda Model",
                                        "Battjes-Groenendijk Distribution", "Mendez distribution"};

// L0 = g·T²/(2π); T 8 s with g 9.81 gives 627.84/6.2832 ≈ 99.92 m.
double deepWaterLength(double T, double g) {
    return g * T * T / (2.0 * std::numbers::pi);
}

// Every numeric field this file reads strictly goes through here with its descriptor in
// kDistributionTextInputs, so each such field needs an entry there.
double number(const Inputs& in, std::string Inputs::*member) {
    return readFloatInput<Inputs>(in, member, kDistributionTextInputs);
}

// The depth of every distribution that reads one; zero would make Htr, Hrms/h and Goda's
// breaker height meaningless.
double positiveDepth(const Inputs& in) {
    const double h = number(in, &Inputs::depth);
    // Written as !(h > 0) so a NaN depth is refused along with zero and negative ones; the error
    // is tied to the depth field.
    if (!(h > 0)) {
        CalcError e("水深は0より大きくして下さい。", "> 0");
        e.setInput("depth");
        throw e;
    }
    return h;
}

// Reads every text with tryReadFloat and treats unreadable text as 0, so bad text never throws
// here; it returns nothing only when HrmsFromEtaRms gives nothing.
std::optional<double> derivedHrms(const Inputs& in, double g) {
    const auto value = [&](const std::string& t) { return tryReadFloat(t).value_or(0.0); };
    const double eta = value(in.standard);
    const double h = value(in.depth);
    // Tested first, so Weibull with Forristall's formula uses Forristall's relation whatever
    // hrmsModel holds.
    if (in.distribution == HeightDistribution::Weibull &&
        in.shapeFormula == ShapeFormula::Forristall)
        return HrmsFromEtaRms(eta, h, EtaRmsRelation::Forristall);
    if (in.hrmsModel == HrmsModel::BattjesGroenendijk)
        return HrmsFromEtaRms(eta, h, EtaRmsRelation::BattjesGroenendijk);
    // Any hrmsModel other than BattjesGroenendijk ends here; Mendez's relation also takes the
    // slope and the deep-water length of the mean period.
    return HrmsFromEtaRms(eta, h, EtaRmsRelation::Mendez, value(in.slope),
                          deepWaterLength(value(in.tmean), g));
}

// Hrms from the reference field: as entered, Hs/1.4157 (Battjes-Groenendijk: its relation from
// ηrms = Hs/4), or the relation from ηrms.
double referenceHrms(const Inputs& in, double g) {
    double Hrms = 0;
    switch (in.reference) {
        case ReferenceHeight::Hrms:
            Hrms = number(in, &Inputs::standard);
            break;
        case ReferenceHeight::Hs:
            // Battjes-Groenendijk's Hrms is that of its own relation from ηrms = Hm0/4 (the
            // Rayleigh ratio gave H2% 2.333 m for 2.509 m at Hm0 2, h 4, tanβ 0.01).
            if (in.distribution == HeightDistribution::BattjesGroenendijk) {
                const double Hm0 = number(in, &Inputs::standard);
                Hrms =
                    HrmsFromEtaRms(Hm0 / 4, positiveDepth(in), EtaRmsRelation::BattjesGroenendijk)
                        .value_or(0.0);
            } else {
                Hrms = number(in, &Inputs::standard) / kHsOverHrms;
            }
            break;
        case ReferenceHeight::EtaRms: {
            // The value is discarded: this strict read makes a malformed ηrms go through the field
            // reader rather than becoming 0 in derivedHrms.
            number(in, &Inputs::standard);
            const auto derived = derivedHrms(in, g);
            if (!derived) {
                CalcError e("Hrmsが計算できません。\nパラメータを設定し直して下さい。");
                e.setInput("standard");
                throw e;
            }
            // The read-only field shows it rounded to 0.001 m; the heights use it in full
            // (rounded, it moved Hc by 8 % at ηrms 0.001 m).
            Hrms = *derived;
            break;
        }
    }
    // One check for all three cases; it also catches the 0 that value_or gives when the
    // Battjes-Groenendijk relation yields nothing, and NaN.
    if (!(Hrms > 0)) {
        CalcError e("基準値は0より大きくして下さい。", "> 0");
        e.setInput("standard");
        throw e;
    }
    return Hrms;
}

// Three decimals and the unit, e.g. 2.5 gives "2.500 m".
std::string metres(double v) {
    return formatPattern(v, "0.000 m");
}

// Records the keyed value (its text always "0.000") together with the line shown in the memo.
void addValue(WaveHeightDistributionResult& r, const char* key, const char* label, double value,
              const char* unit, const std::string& line) {
    r.addLineValue({key, label, value, unit, formatPattern(value, "0.000")}, line);
}

// The density as the graph window draws it: ordinates at i·Δ (m), scaled to unit area.
struct Density {
    double spacing = 0;  // Δ (m)
    // Ordinates in the distribution's own normalised variable; drawDensity divides them by their
    // sum times spacing, so their absolute scale does not matter.
    std::vector<double> values;
};

// Hc is the height exceeded with probability Pr and H the mean of the heights above it; goda
// leaves Hc at 0.
struct Outcome {
    double Hc = 0, H = 0;
    Density density;
};

Outcome rayleigh(const Inputs& in, double Hrms, double Pr, WaveHeightDistributionResult& r) {
    r.lines.emplace_back("⚫計算条件");
    addValue(r, "hrms", "Hrms", Hrms, "m", "Hrms = " + metres(Hrms));
    r.lines.emplace_back("⚫Rayleigh分布に基づく波高分布");
    // The Hrms line is already written, so it shows the uncorrected value, while Hc, H and the
    // spacing use C·Hrms: Hrms 1 m with C 0.925 scales everything from 0.925 m.
    if (in.modifyRayleigh) {
        const double C = number(in, &Inputs::cRayleigh);
        // Shows the field text as typed, not reformatted.
        r.lines.push_back("補正比Hrms/(√8*ηrms) = " + in.cRayleigh);
        Hrms *= C;
    }
    // x0 is in units of Hrms, so Hc = x0·Hrms and H = Hrms times the mean above x0.
    const double x0 = RayleighExceededHeight(Pr);
    // The spacing 3·Hrms/10000 pairs with ordinates at x = 3i/10000 (units of Hrms), so ordinate i
    // sits at H = i·Δ: Hrms 1.5 m gives Δ 0.00045 m and a last ordinate at 4.5 m.
    Outcome o{x0 * Hrms, Hrms * RayleighMeanAbove(x0, Pr), {3.0 * Hrms / kDensityDivisions, {}}};
    for (int i = 0; i <= kDensityDivisions; ++i)
        o.density.values.push_back(RayleighDensity(3.0 * i / kDensityDivisions));
    return o;
}

Outcome weibull(const Inputs& in, double Hrms, double Pr, WaveHeightDistributionResult& r) {
    double beta = 0;
    // Klopman and Elfrink take β from Hrms/h, so only they read the depth, and only their β is
    // written back to the field.
    const bool depthFormula =
        in.shapeFormula == ShapeFormula::Klopman || in.shapeFormula == ShapeFormula::Elfrink;
    double h = 0;
    switch (in.shapeFormula) {
        case ShapeFormula::Constant:
            beta = number(in, &Inputs::shape);
            break;
        case ShapeFormula::Forristall:
            beta = kForristallShape;
            break;
        case ShapeFormula::Klopman:
            h = positiveDepth(in);
            beta = KlopmanShape(Hrms / h);
            break;
        case ShapeFormula::Elfrink:
            h = positiveDepth(in);
            beta = ElfrinkShape(Hrms / h);
            break;
    }
    // For the constant formula the field keeps the user's β; for Forristall selectShapeFormula
    // sets it, so shapeText stays empty in both cases.
    if (depthFormula)
        r.shapeText = formatPattern(beta, "0.000");
    const WeibullLaw w = WeibullFromShape(beta);
    r.lines.emplace_back("⚫計算条件");
    // The depth counts only for the formulas that use it.
    if (depthFormula)
        r.lines.push_back("h = " + metres(h));
    addValue(r, "hrms", "Hrms", Hrms, "m", "Hrms = " + metres(Hrms));
    addValue(r, "alpha", "α", w.alpha, "", formatPattern(w.alpha, "α = 0.000"));
    addValue(r, "beta", "m", w.beta, "", formatPattern(w.beta, "m = 0.000"));
    r.lines.emplace_back("⚫Weibull分布に基づく波高分布");
    // Same scheme as Rayleigh: x0 in Hrms units scaled back for Hc and H, and 10001 ordinates over
    // 0…3·Hrms.
    const double x0 = WeibullExceededHeight(Pr, w);
    Outcome o{x0 * Hrms, Hrms * WeibullMeanAbove(x0, w), {3.0 * Hrms / kDensityDivisions, {}}};
    for (int i = 0; i <= kDensityDivisions; ++i)
        o.density.values.push_back(WeibullDensity(3.0 * i / kDensityDivisions, w));
    return o;
}

Outcome goda(const Inputs& in, const CoefficientSet& c, int sections, double Pr,
             WaveHeightDistributionResult& r) {
    // Goda reads Hs0 straight from the reference field; calculate passes no Hrms here.
    const double Hs0 = number(in, &Inputs::standard);
    const double h = positiveDepth(in);
    const double Ts = number(in, &Inputs::t0);
    const double slope = number(in, &Inputs::slope);
    // The slope is checked before Hs0, so with both invalid the slope error is reported.
    if (!(slope > 0)) {
        CalcError e("合田のモデルでは海底勾配は>0でなければなりません。", "> 0");
        e.setInput("slope");
        throw e;
    }
    if (!(Hs0 > 0)) {
        CalcError e("基準値は0より大きくして下さい。", "> 0");
        e.setInput("standard");
        throw e;
    }
    const double L0 = deepWaterLength(Ts, c.Gravity);
    // The offshore Hrms0 is checked against the breaker height offshore, 0.12·L0 (the limit of
    // 0.12·L0·(1 − exp(K·π·h/L0)) in deep water, K < 0): the local height at h was compared
    // with it, refusing sea states the model transforms (Hs0 4 m, T 12 s at h 3 m, tanβ 1/200,
    // where H1/3 is 2.107 m). Breaking at h is the model's own business.
    const double Hb = kGodaBreakerCoefficient * L0;
    // T 12 s with g 9.81 gives L0 ≈ 224.83 m and Hb ≈ 26.98 m; Hs0 4 m gives 4/1.4157 ≈ 2.826 m,
    // well inside the limit.
    if (Hs0 / kHsOverHrms > Hb)
        throw CalcError("rms波高が砕波限界波高(" + formatPattern(Hb, "0.00 m") +
                        ")を超えることはあり得ません。");
    // Pr and the section count pass through unchanged; the density ordinates come back from the
    // model.
    const GodaAtDepth at = GodaModelAtDepth(Hs0, Ts, slope, h, Pr, sections, c);
    const GodaStep& s = at.step;
    r.lines.emplace_back("⚫計算条件");
    r.lines.push_back(formatPattern(Ts, "Ts = 0.00 s"));
    r.lines.push_back("Hs0 = " + metres(Hs0));
    r.lines.push_back("h = " + metres(h));
    r.lines.push_back(formatPattern(slope, "tanβ = 0.000"));
    r.lines.emplace_back("⚫合田の浅水変形モデルによる波高分布");
    r.eta = s.eta;
    // Hhighest[0] is reported as Hs, and Hhighest[1] becomes H below.
    r.Hs = s.Hhighest[0];
    addValue(r, "eta", "η", s.eta, "m", "η = " + metres(s.eta));
    addValue(r, "hrms", "Hrms", s.Hrms, "m", "Hrms = " + metres(s.Hrms));
    addValue(r, "hs", "Hs", r.Hs, "m", "Hs = " + metres(r.Hs));
    // N is the number of intervals; the N + 1 ordinates span 0…x1·Hs0, and fewer than two
    // ordinates give spacing 0.
    const int N = static_cast<int>(at.density.size()) - 1;
    // Hc stays 0 for Goda's model, which is why runWaveHeightDistribution prints no Hc line for
    // it.
    Outcome o{0.0, s.Hhighest[1], {N > 0 ? s.x1 * Hs0 / N : 0.0, at.density}};
    return o;
}

Outcome battjesGroenendijk(const Inputs& in, double Hrms, double Pr,
                           WaveHeightDistributionResult& r) {
    const double h = positiveDepth(in);
    const double slope = number(in, &Inputs::slope);
    CheckExceedanceProbability(Pr);
    const double Htr = TransitionHeight(slope, h);
    r.lines.emplace_back("⚫計算条件");
    addValue(r, "hrms", "Hrms", Hrms, "m", "Hrms = " + metres(Hrms));
    r.lines.push_back(formatPattern(slope, "tanβ = 0.000"));
    r.lines.push_back("h = " + metres(h));
    r.lines.emplace_back("⚫Battjes-Groenendijk分布による波高分布");
    addValue(r, "htr", "Htr", Htr, "m", "Htr = " + metres(Htr));
    // The scales come back in units of Hrms from the ratio Htr/Hrms, so they are multiplied by
    // Hrms.
    const CompositeWeibullScales s = CalCompositeWeibull(Htr / Hrms, kK1, kK2);
    const double H1 = s.H1 * Hrms, H2 = s.H2 * Hrms;
    // With Pr 0.1, −ln Pr = 2.3026, so Ha = 1.517·H1 from the lower part (exponent 1/2) and Hb =
    // 1.261·H2 from the upper part (exponent 1/3.6).
    const double lnPr = -std::log(Pr);
    const double Ha = H1 * std::pow(lnPr, 1.0 / kK1);
    const double Hb = H2 * std::pow(lnPr, 1.0 / kK2);
    Outcome o;
    // The upper part's height applies only when it lies above the transition; otherwise the lower
    // part's height does.
    o.Hc = Hb > Htr ? Hb : Ha;
    // Mean above Hc is computed in units of Htr and scaled back by Htr.
    o.H = Htr * CompositeWeibullMeanAbove(o.Hc / Htr, kK1, kK2, H1 / Htr, H2 / Htr);
    o.density.spacing = 3.0 * Hrms / kDensityDivisions;
    // Ordinate i is at H = i·Δ = 3i·Hrms/10000, passed as H/Htr because this density takes
    // Htr-normalised heights.
    for (int i = 0; i <= kDensityDivisions; ++i)
        o.density.values.push_back(CompositeWeibullDensity(
            3.0 * i * Hrms / (kDensityDivisions * Htr), kK1, kK2, H1 / Htr, H2 / Htr));
    return o;
}

// Nothing when the user declines the range question.
std::optional<Outcome> mendez(const Inputs& in, double g, double Hrms, double Pr, Prompts& prompts,
                              WaveHeightDistributionResult& r) {
    const double Tm = number(in, &Inputs::tmean);
    const double h = positiveDepth(in);
    const double slope = number(in, &Inputs::slope);
    CheckExceedanceProbability(Pr);
    const double L0 = deepWaterLength(Tm, g);
    const double Ir = IribarrenNumber(slope, Hrms, L0);
    const double ratio = Hrms / h;
    // Hrms 1 m at h 5 m gives a ratio of 0.2, inside the range. The question is asked only when Ir
    // or the ratio is out of range, and declining returns before any line is written.
    const bool irOutside = Ir < 0.02 || Ir > 0.25;
    const bool ratioOutside = ratio > 0.66;
    if ((irOutside || ratioOutside) &&
        !prompts.warningYesNo(
            "形状パラメータκの算定式の適用範囲外です。\n" + formatPattern(ratio, "Hrms/h = 0.000") +
            ", " + formatPattern(Ir, "Ir = 0.000") + "\n" + "このまま計算を続けますか。"))
        return std::nullopt;
    r.lines.emplace_back("⚫計算条件");
    r.lines.push_back(formatPattern(Tm, "Tm = 0.00 s"));
    addValue(r, "hrms", "Hrms", Hrms, "m", "Hrms = " + metres(Hrms));
    r.lines.push_back(formatPattern(h, "h  = 0.00 m"));
    r.lines.push_back(formatPattern(slope, "tanβ = 0.000"));
    addValue(r, "hrms_over_h", "Hrms/h", ratio, "", formatPattern(ratio, "Hrms/h = 0.000"));
    r.lines.emplace_back("⚫Mendez分布による波高分布");
    // Accepting an out-of-range case keeps the calculation but notes each violated bound in the
    // memo.
    if (ratioOutside)
        r.lines.emplace_back(" 注意 Hrms/hが式の適用範囲(Hrms/h<0.66)外です。");
    addValue(r, "iribarren", "Ir", Ir, "", formatPattern(Ir, "Ir = 0.000"));
    if (irOutside)
        r.lines.emplace_back(" 注意 Irが式の適用範囲(0.02<Ir<0.25)外です。");
    const MendezLaw m = MendezFromConditions(ratio, Ir);
    addValue(r, "kappa", "κ", m.kappa, "", formatPattern(m.kappa, "κ = 0.000"));
    // Hmax = Hrms/κ is the upper end of the sampled density.
    addValue(r, "hmax", "Hmax", Hrms / m.kappa, "m", "Hmax = " + metres(Hrms / m.kappa));
    const double x0 = MendezExceededHeight(Pr, m);
    // Ordinates run over x = i/(κ·10000), that is 0…1/κ in Hrms units; κ 0.5 with Hrms 1 m gives
    // Hmax 2 m and Δ 0.0002 m.
    Outcome o{x0 * Hrms, Hrms * MendezMeanAbove(x0, m), {Hrms / (m.kappa * kDensityDivisions), {}}};
    for (int i = 0; i <= kDensityDivisions; ++i)
        o.density.values.push_back(MendezDensity(i / (m.kappa * kDensityDivisions), m));
    return o;
}

void drawDensity(const Inputs& in, const Density& d, WaveHeightDistributionResult& r) {
    ChartModel& chart = r.chart;
    // A chart with fewer than three series is replaced by the graph-window default, so series[0…2]
    // below are in range.
    if (chart.series.size() < 3)
        chart = ChartModel::GraphWindowChart();
    for (int k = 0; k < 3; ++k)
        chart.series[k].clear();
    chart.legend.visible = false;
    chart.bottom.title = "H (m)";
    chart.left.title = "Density (1/m)";
    chart.right.title.clear();
    chart.items[0] = "H (m)";
    chart.items[1] = "Density (1/m)";
    ChartSeries& s = chart.series[0];
    s.axis = VertAxis::Left;
    s.active = true;
    s.color = s.lineColor = s.markerColor = kChartRed;
    // Index into kChartTitles; see the order rule there.
    const int which = static_cast<int>(in.distribution);
    chart.title.lines = {in.distribution == HeightDistribution::Rayleigh && in.modifyRayleigh
                             ? "Modified Rayleigh Distribution"
                             : kChartTitles[which]};
    // Area by the rectangle rule: ordinates summing to 5000 with Δ 0.0003 m give area 1.5, so
    // every plotted value is divided by 1.5.
    double sum = 0;
    for (double v : d.values)
        sum += v;
    const double area = sum * d.spacing;
    for (size_t i = 0; i < d.values.size(); ++i) {
        const double v = divide(d.values[i], area);
        // Negative ordinates are drawn as 0.
        s.add(static_cast<double>(i) * d.spacing, v < 0 ? 0.0 : v);
    }
    // Axes are fitted only after all points are added.
    chart.OptimalAxis();
    r.graphShown = true;
}

void calculate(const Inputs& in, const CoefficientSet& c, int sections, Prompts& prompts,
               bool drawGraph, WaveHeightDistributionResult& r) {
    FpGuard guard;
    const double g = c.Gravity;
    const bool isGoda = in.distribution == HeightDistribution::Goda;
    // Goda's model skips referenceHrms because its field holds Hs0. Reference errors are raised
    // before the probability is read.
    const double Hrms = isGoda ? 0.0 : referenceHrms(in, g);
    const double Pr = number(in, &Inputs::probability);
    // The probability check is wrapped so its error is tied to the probability field before it is
    // rethrown.
    try {
        CheckExceedanceProbability(Pr);
    } catch (CalcError& e) {
        e.setInput("probability");
        throw;
    }
    std::optional<Outcome> o;
    switch (in.distribution) {
        case HeightDistribution::Rayleigh:
            o = rayleigh(in, Hrms, Pr, r);
            break;
        case HeightDistribution::Weibull:
            o = weibull(in, Hrms, Pr, r);
            break;
        case HeightDistribution::Goda:
            o = goda(in, c, sections, Pr, r);
            break;
        case HeightDistribution::BattjesGroenendijk:
            o = battjesGroenendijk(in, Hrms, Pr, r);
            break;
        case HeightDistribution::Mendez:
            o = mendez(in, g, Hrms, Pr, prompts, r);
            break;
    }
    // Checked after the routine and before anything is stored in r; the second check comes after
    // drawing.
    guard.check();
    // Only mendez gives nothing, when its question is declined: no heights are stored and the
    // chart is left as passed in.
    if (!o) {
        r.stoppedByUser = true;
        return;
    }
    r.Hc = finite(o->Hc);
    r.H = finite(o->H);
    if (drawGraph)
        drawDensity(in, o->density, r);
    guard.check();
}

}  // namespace

// The chart is copied in first, so it stays as given when drawGraph is false or the calculation
// fails.
WaveHeightDistributionResult CalculateWaveHeightDistribution(
    const WaveHeightDistributionInputs& inputs, const CoefficientSet& coefficients,
    int surfBeatSections, Prompts& prompts, bool drawGraph, const ChartModel& chartBefore) {
    WaveHeightDistributionResult r;
    r.chart = chartBefore;
    recordFailure(
        r, [&] { calculate(inputs, coefficients, surfBeatSections, prompts, drawGraph, r); });
    return r;
}

WaveHeightDistributionResult runWaveHeightDistribution(const WaveHeightDistributionInputs& inputs,
                                                       const CoefficientSet& coefficients,
                                                       int surfBeatSections, Prompts& prompts,
                                                       bool drawGraph,
                                                       const ChartModel& chartBefore) {
    WaveHeightDistributionResult r = CalculateWaveHeightDistribution(
        inputs, coefficients, surfBeatSections, prompts, drawGraph, chartBefore);
    // A failed or declined run gets no H or Hc lines.
    if (r.failed() || r.stoppedByUser)
        return r;
    // Read again from the text; the calculation has already accepted it.
    const double Pr = readFloat(inputs.probability);
    const std::string p = formatShortest(Pr * 100.0, 7);
    r.addLineValue({"h_mean_above", "H[" + p + "%]", r.H, "m", formatPattern(r.H, "0.000")},
                   "H[" + p + "%] = " + metres(r.H));
    if (inputs.distribution != HeightDistribution::Goda) {
        // One decimal in the Hc label, so Pr 0.004 gives "Hc[0.4%]".
        const std::string label = "Hc[" + formatPattern(Pr * 100.0, "0.0") + "%]";
        r.addLineValue({"hc", label, r.Hc, "m", formatPattern(r.Hc, "0.000")},
                       label + " = " + metres(r.Hc));
    }
    return r;
}

// An empty string when no Hrms can be derived.
std::string DerivedHrmsText(const WaveHeightDistributionInputs& inputs, double gravity) {
    const auto H = derivedHrms(inputs, gravity);
    return H ? formatPattern(*H, "0.000") : std::string();
}

// Clears the last shape text the rule set. Every distribution but Goda's resets the reference to
// Hrms, and the two shoaling-type ones set the relation to their own.
void WaveHeightDistributionForm::selectDistribution(HeightDistribution d) {
    inputs_.distribution = d;
    shapeTextSet_.clear();
    switch (d) {
        case HeightDistribution::Rayleigh:
        case HeightDistribution::Weibull:
        case HeightDistribution::Mendez:
        case HeightDistribution::BattjesGroenendijk:
            inputs_.reference = ReferenceHeight::Hrms;
            break;
        case HeightDistribution::Goda:
            break;
    }
    if (d == HeightDistribution::BattjesGroenendijk)
        inputs_.hrmsModel = HrmsModel::BattjesGroenendijk;
    if (d == HeightDistribution::Mendez)
        inputs_.hrmsModel = HrmsModel::Mendez;
    // Runs after the reference reset, so Weibull with Forristall's formula ends with the ηrms
    // reference.
    if (d == HeightDistribution::Weibull)
        selectShapeFormula(inputs_.shapeFormula);
}

// Forristall forces the ηrms reference and writes "2.126" into both the shape field and
// shapeTextSet_; the other formulas force Hrms.
void WaveHeightDistributionForm::selectShapeFormula(ShapeFormula f) {
    inputs_.shapeFormula = f;
    shapeTextSet_.clear();
    switch (f) {
        case ShapeFormula::Constant:
        case ShapeFormula::Klopman:
        case ShapeFormula::Elfrink:
            inputs_.reference = ReferenceHeight::Hrms;
            break;
        case ShapeFormula::Forristall:
            inputs_.reference = ReferenceHeight::EtaRms;
            inputs_.shape = shapeTextSet_ = "2.126";
            break;
    }
}

bool WaveHeightDistributionForm::referenceEnabled(ReferenceHeight r) const {
    switch (inputs_.distribution) {
        case HeightDistribution::Goda:
            return false;
        case HeightDistribution::Weibull:
            // For Weibull, Hs is offered only with a constant β.
            return r != ReferenceHeight::Hs || inputs_.shapeFormula == ShapeFormula::Constant;
        default:
            return true;
    }
}

bool WaveHeightDistributionForm::referenceVisible(ReferenceHeight r) const {
    // Hs would be taken as Hrms by the shoaling-type distributions: it is not offered there.
    return r != ReferenceHeight::Hs ||
           (inputs_.distribution != HeightDistribution::BattjesGroenendijk &&
            inputs_.distribution != HeightDistribution::Mendez);
}

bool WaveHeightDistributionForm::referenceChecked(ReferenceHeight r) const {
    return inputs_.distribution != HeightDistribution::Goda && inputs_.reference == r;
}

const char* WaveHeightDistributionForm::referenceLabel() const {
    if (inputs_.distribution == HeightDistribution::Goda)
        return "Hs0(m):";
    switch (inputs_.reference) {
        case ReferenceHeight::EtaRms:
            return "ηrms(m):";
        case ReferenceHeight::Hs:
            return "Hs(m):";
        default:
            return "Hrms(m):";
    }
}

bool WaveHeightDistributionForm::derivedHrmsVisible() const {
    return inputs_.distribution != HeightDistribution::Goda &&
           inputs_.reference == ReferenceHeight::EtaRms;
}

bool WaveHeightDistributionForm::relationVisible() const {
    // Hidden for Weibull with Forristall's formula, since derivedHrms ignores hrmsModel there.
    return derivedHrmsVisible() && !(inputs_.distribution == HeightDistribution::Weibull &&
                                     inputs_.shapeFormula == ShapeFormula::Forristall);
}

bool WaveHeightDistributionForm::shapeFieldEnabled() const {
    return inputs_.shapeFormula == ShapeFormula::Constant;
}

bool WaveHeightDistributionForm::weibullDepthVisible() const {
    return inputs_.shapeFormula == ShapeFormula::Klopman ||
           inputs_.shapeFormula == ShapeFormula::Elfrink;
}

void WaveHeightDistributionForm::moveToBottomVelocity(const std::string& waveHeight) {
    // Saved only on the first move, so repeated moves keep the user's own texts.
    if (!saved_.has_value)
        saved_ = {true, inputs_.standard, inputs_.probability, inputs_.distribution,
                  inputs_.reference};
    inputs_.standard = waveHeight;
    const auto Pr = tryReadFloat(inputs_.probability);
    // Unreadable text or any Pr above 0.004 becomes "0.004": "0.1" is replaced, "0.001" is kept.
    if (!Pr || *Pr > 0.004)
        inputs_.probability = "0.004";
    selectDistribution(HeightDistribution::Goda);
}

void WaveHeightDistributionForm::moveBack() {
    if (!saved_.has_value)
        return;
    inputs_.standard = saved_.standard;
    inputs_.probability = saved_.probability;
    // The reference is restored after this call because selectDistribution would overwrite it.
    selectDistribution(saved_.distribution);
    inputs_.reference = saved_.reference;
    // Clearing has_value lets the next move save afresh and re-enables the selector.
    saved_ = {};
}

}  // namespace nagiro
