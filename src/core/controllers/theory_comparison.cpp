/*
 * Runs one wave through the linear, Stokes, cnoidal and Fourier theories and judges each against
 * its range of validity. runTheoryComparison reads the inputs into a WaveCase, and each run*
 * function fills its TheoryColumn inside attempt, which turns a thrown CalcError into a not-solved
 * column. judgeSolved applies the checks every solved theory shares, and each run* function adds
 * its own checks after it. A theory is recommended only once all four columns exist, and fillTable
 * runs after that because the spread column uses the recommended theory as its reference;
 * drawProfiles and leMehauteDiagram then draw the charts. Columns are indexed by the WaveTheory
 * value throughout.
 */
#include "controllers/theory_comparison.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/field_parse.h"
#include "common/fp_guard.h"
#include "controllers/steady_wave_controller.h"
#include "controllers/steady_wave_graph.h"
#include "format/number_format.h"
#include "numerics/breaking_limit.h"
#include "numerics/cnoidal_wave.h"
#include "numerics/linear_wave.h"
#include "numerics/stokes_wave.h"
#include "numerics/stream_function_wave.h"
#include "numerics/wave_number.h"

namespace nagiro {

// Any value other than the first two, including one outside the enum, gives the not-solved text.
const char* verdictText(Verdict v) {
    switch (v) {
        case Verdict::Applicable:
            return kVerdictApplicable;
        case Verdict::OutOfRange:
            return kVerdictOutOfRange;
        case Verdict::NotSolved:
        default:
            return kVerdictNotSolved;
    }
}

double linearCelerity(double T, double d, double g) {
    // Celerity as L/T with L = 2π/k, where k is the wave number WaveNumber returns for T, d and g.
    return 2.0 * std::numbers::pi / (WaveNumber(T, d, g) * T);
}

// r2 is proportional to H, so a limit divided by r2 at H = 1 is the height where that limit is
// reached, which the diagram's linear-theory curve relies on. For example, kd above 20 takes shape
// 2, and k = 0.05, H = 2 gives r2 = 0.05·2/8·2 = 0.025, i.e. 2.5 %.
double secondOrderCrestCorrection(double k, double d, double H) {
    const double kd = k * d;
    // cosh kd·(2 + cosh 2kd)/sinh³ kd tends to 2 in deep water, where it would overflow.
    const double shape =
        kd > 20.0 ? 2.0 : std::cosh(kd) * (2.0 + std::cosh(2.0 * kd)) / std::pow(std::sinh(kd), 3);
    return k * H / 8.0 * shape;
}

std::string waterColumnDefect(double etaMin, double d) {
    // A trough exactly at the bed (etaMin = −d) already counts as a defect; only a trough strictly
    // above the bed gives the empty string.
    if (etaMin > -d)
        return {};
    return "波谷が海底より下にあります(ηmin = " + formatFixed(etaMin, 15, 3) + " m, 水深 " +
           formatFixed(d, 15, 3) + " m)";
}

// Independent checks, each adding at most one reason; the two crest/trough messages exclude each
// other, so the result holds zero to four reasons.
std::vector<std::string> waveDefects(const SteadyWaveOutputs& out, double Clinear, double d) {
    std::vector<std::string> reasons;
    // A crest at or below still water, or a trough at or above it, is reported first. Only when
    // both lie on their own sides are their sizes compared, so ηmax = 1.2 with ηmin = −1.5 gets
    // the second message.
    if (out.eta_max <= 0 || out.eta_min >= 0)
        reasons.push_back(
            "波峰または波谷が静水面の反対側にあります(ηmax = " + formatFixed(out.eta_max, 15, 3) +
            " m, ηmin = " + formatFixed(out.eta_min, 15, 3) + " m)");
    else if (out.eta_max < -out.eta_min)
        reasons.push_back(
            "波峰が波谷より低くなっています(ηmax = " + formatFixed(out.eta_max, 15, 3) +
            " m < |ηmin| = " + formatFixed(-out.eta_min, 15, 3) + " m)");
    if (std::string bed = waterColumnDefect(out.eta_min, d); !bed.empty())
        reasons.push_back(std::move(bed));
    // The deviation is relative: C = 16 m/s against Clinear = 10 m/s gives |1.6 − 1| = 0.6 > 0.5
    // and a reason, while C = 14 m/s gives 0.4 and none.
    if (std::fabs(out.C / Clinear - 1.0) > kCelerityDeviationLimit)
        reasons.push_back("波速 C = " + formatFixed(out.C, 15, 3) + " m/s が微小振幅波の波速 " +
                          formatFixed(Clinear, 15, 3) + " m/s から大きく離れています");
    // Equality already counts, so Umax = C gives a reason.
    if (out.Umax >= out.C)
        reasons.push_back("波峰下の水平流速 Umax = " + formatFixed(out.Umax, 15, 3) +
                          " m/s が波速を超えています");
    return reasons;
}

std::vector<std::string> singleTheoryWarnings(WaveTheory theory, const SteadyWaveOutputs& out,
                                              double Clinear, double d) {
    std::vector<std::string> warnings;
    // Linear theory returns no warnings here; every other theory turns each defect into one
    // prefixed sentence, and an empty defect list gives no warnings.
    if (theory == WaveTheory::Linear)
        return warnings;
    for (const std::string& reason : waveDefects(out, Clinear, d))
        warnings.push_back("この理論の適用範囲外の結果です: " + reason + "。");
    return warnings;
}

namespace {

constexpr double kPi = std::numbers::pi;

// Both lookups index a caption array by the enum's integer value, so those arrays must list the
// theories in WaveTheory order.
const char* theoryName(WaveTheory t) {
    return kWaveTheoryCaptions[static_cast<int>(t)];
}
const char* theoryKey(WaveTheory t) {
    return kWaveTheoryNames[static_cast<int>(t)];
}

// The site of one comparison, filled once in runTheoryComparison and read by every run* function;
// Clinear comes from linear theory and limitUr from the coefficient set.
struct WaveCase {
    double d = 0, T = 0, H = 0, z = 0, g = 0;
    double Clinear = 0;  // celerity of linear theory (m/s)
    double limitUr = 0;
};

// Ur, H/Hmax and the checks common to every solved theory; verdict Applicable unless a
// reason says otherwise.
void judgeSolved(TheoryColumn& col, const WaveCase& w) {
    col.solved = true;
    const double L = col.outputs.L;
    // Ursell number with the theory's own wavelength: H = 2 m, L = 50 m, d = 10 m gives
    // 2·2500/1000 = 5.
    col.ursell = w.H * L * L / (w.d * w.d * w.d);
    // Hmax comes from the breaking limit at the relative wavelength L/d, so a ratio above 1 means
    // the wave is higher than that limit.
    col.heightRatio = w.H / (w.d * WaveBreakingLimit(L / w.d));
    // Setting Applicable here overwrites any earlier verdict, which is why every run* function
    // calls judgeSolved before its own checks.
    col.verdict = Verdict::Applicable;
    if (col.heightRatio > 1.0)
        col.reasons.push_back(
            "砕波限界を超えています(H/Hmax = " + formatFixed(col.heightRatio, 15, 3) + ")");
    for (std::string& r : waveDefects(col.outputs, w.Clinear, w.d))
        col.reasons.push_back(std::move(r));
    if (!col.reasons.empty())
        col.verdict = Verdict::OutOfRange;
}

// Only appends its reason to those already there; attempt clears the column before calling it, and
// runCnoidal calls it before any reason exists.
void notSolved(TheoryColumn& col, std::string reason) {
    col.solved = false;
    col.verdict = Verdict::NotSolved;
    // A theory's message may run over lines; a reason is one table cell.
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    col.reasons.push_back(std::move(reason));
}

std::string ursellText(double Ur) {
    return "Ur = " + formatFixed(Ur, 15, 1);
}

// The surface over one period as the tab draws it (series 0 of a chart of its own).
template <class Draw>
void sampleSurface(TheoryColumn& col, const WaveGraphSettings& settings, Draw draw) {
    // A fresh chart per call, with only the surface-level flag set, so series 0 holds η against t
    // alone and no chart is shared between columns.
    ChartModel chart = ChartModel::GraphWindowChart();
    SteadyWaveGraphFlags flags;
    flags.surfaceLevel = true;
    chart.series[0].active = true;
    draw(settings, flags, chart);
    col.t = chart.series[0].x;
    col.eta = chart.series[0].y;
}

void runLinear(TheoryColumn& col, const WaveCase& w, const CoefficientSet& coefficients,
               const WaveGraphSettings& settings) {
    const LinearWaveValues v = linearWaveValues(w.d, w.T, w.H, w.z, coefficients);
    // In the aggregate order of SteadyWaveOutputs (L, C, ηmax, ηmin, Umax, Umin); the linear wave
    // is symmetric, so crest and trough are ±H/2 and the velocities ±Um.
    col.outputs = {v.L, v.C, w.H / 2.0, -w.H / 2.0, v.Um, -v.Um};
    judgeSolved(col, w);
    const double r2 = secondOrderCrestCorrection(v.k, w.d, w.H);
    // Checked after judgeSolved so the verdict set here is not overwritten; this is linear
    // theory's only range check beyond the common ones.
    if (r2 > kLinearCrestCorrectionLimit) {
        col.verdict = Verdict::OutOfRange;
        col.reasons.push_back("非線形性が大きい(2次の波峰補正 " + formatFixed(100.0 * r2, 15, 1) +
                              " % > " + formatShortest(100.0 * kLinearCrestCorrectionLimit) +
                              " %)");
    }
    sampleSurface(col, settings, [&](auto& s, auto& f, ChartModel& c) {
        drawLinearWaveGraph(v, w.d, w.H, w.T, s, f, c);
    });
}

// The fifth-order series lose the wave's shape near its limiting height even inside their
// Ursell range: beyond kSeriesHeightRatioLimit they are out of range.
void capByHeightRatio(TheoryColumn& col) {
    // Ratios above 1 are left alone because judgeSolved has already given the breaking reason, so
    // one wave never gets both messages: 0.85 gets this reason, 1.1 only the breaking one.
    if (col.heightRatio > kSeriesHeightRatioLimit && col.heightRatio <= 1.0) {
        col.verdict = Verdict::OutOfRange;
        col.reasons.push_back(
            "砕波限界に近すぎます(H/Hmax = " + formatFixed(col.heightRatio, 15, 3) + " > " +
            formatShortest(kSeriesHeightRatioLimit) + ")");
    }
}

void runStokes(TheoryColumn& col, const WaveCase& w, int definition,
               const WaveGraphSettings& settings) {
    const StokesWave wave = CalStokesWave(definition, w.d, w.T, w.H, w.z, w.g);
    col.outputs = wave.outputs;
    judgeSolved(col, w);
    // The Ursell number of the theory's own wavelength: at d 10, T 8, H 6.7 m linear theory's
    // 33.7 kept the wave in the Stokes range, its own 42.2 does not.
    if (col.ursell > w.limitUr) {
        col.verdict = Verdict::OutOfRange;
        col.reasons.push_back(ursellText(col.ursell) + " > " + formatShortest(w.limitUr) +
                              "(クノイド波適用範囲)");
    }
    capByHeightRatio(col);
    sampleSurface(col, settings, [&](auto& s, auto& f, ChartModel& c) {
        drawStokesWaveGraph(wave, w.d, w.T, w.z, s, f, c);
    });
}

void runCnoidal(TheoryColumn& col, const WaveCase& w, int definition,
                const WaveGraphSettings& settings, double& mOut) {
    double m = 0;
    {
        // The root search runs under its own FpGuard, which is checked before m is used.
        FpGuard guard;
        m = cnoidalParameter(definition, w.d, w.T, w.H, w.g);
        guard.check();
    }
    // With no root the column is marked not solved and mOut is left untouched, so result.cnoidalM
    // keeps its 0 unless a root was found.
    if (cnoidalParameterHasNoRoot(m)) {
        notSolved(col, "楕円パラメータ m の解がありません(波速の式が 0<m<1 で符号を変えません)");
        return;
    }
    mOut = m;
    const CnoidalWave wave = CalCnoidalWave(m, w.d, w.T, w.H, w.z, w.g);
    col.outputs = wave.outputs;
    judgeSolved(col, w);
    // Each failed cnoidal condition adds its own reason, so several can appear together with the
    // common ones.
    const auto outOfRange = [&](std::string reason) {
        col.verdict = Verdict::OutOfRange;
        col.reasons.push_back(std::move(reason));
    };
    // The reverse of the Stokes test: a cnoidal wave whose own Ursell number is at or below the
    // limit lies in the Stokes range.
    if (col.ursell <= w.limitUr)
        outOfRange(ursellText(col.ursell) + " <= " + formatShortest(w.limitUr) +
                   "(ストークス波適用範囲)");
    if (m < kCnoidalLowestAdvisedM)
        outOfRange("m = " + formatFixed(m, 15, 3) + " < 0.5");
    if (w.H / w.d > kCnoidalHeightRatioLimit)
        outOfRange("H/d = " + formatFixed(w.H / w.d, 15, 3) + " > 0.55");
    capByHeightRatio(col);
    sampleSurface(col, settings, [&](auto& s, auto& f, ChartModel& c) {
        drawCnoidalWaveGraph(wave, w.T, w.H, w.z, s, f, c);
    });
}

void runFourier(TheoryColumn& col, const WaveCase& w, int order, const WaveGraphSettings& settings,
                std::vector<std::string>& warnings) {
    const StreamFunctionWaveResult wave = StreamFunctionWave(order, w.d, w.T, w.H, w.z, w.g);
    // The solver may raise the order; that goes to the result's warnings, not to the column, and
    // does not change the verdict.
    if (wave.solution.N > order)
        warnings.push_back(raisedOrderMessage(order, wave.solution.N));
    col.outputs = wave.outputs;
    // Fourier gets only the common checks: no Ursell bound and no H/Hmax cap below breaking.
    judgeSolved(col, w);
    sampleSurface(col, settings, [&](auto& s, auto& f, ChartModel& c) {
        drawStreamFunctionWaveGraph(wave, w.d, w.T, w.z, s, f, c);
    });
}

// Runs one theory; a message it throws makes it "計算不能" with that message as the reason.
template <class Body>
void attempt(TheoryColumn& col, Body&& body) {
    try {
        body();
    } catch (const CalcError& e) {
        const WaveTheory theory = col.theory;
        // Wipes whatever the body filled before throwing (outputs, reasons, surface), so a
        // not-solved column carries no numbers. The theory is put back because a fresh column
        // defaults to Linear. Only CalcError is caught here; other exceptions go on to the caller.
        col = TheoryColumn();
        col.theory = theory;
        notSolved(col, e.what());
    }
}

struct WaveRow {
    const char* key;
    const char* label;
    const char* unit;
    // A pointer to member, so fillTable reads the same field of every column's outputs, one row
    // per entry of kWaveRows.
    double SteadyWaveOutputs::*member;
};

constexpr WaveRow kWaveRows[] = {
    {"wavelength", "波長 L (m)", "m", &SteadyWaveOutputs::L},
    {"celerity", "波速 C (m/s)", "m/s", &SteadyWaveOutputs::C},
    {"crest_elevation", "最高水面変位ηmax (m)", "m", &SteadyWaveOutputs::eta_max},
    {"trough_elevation", "最低水面変位ηmin (m)", "m", &SteadyWaveOutputs::eta_min},
    {"max_horizontal_velocity", "最大水平軌道流速 Umax (m/s)", "m/s", &SteadyWaveOutputs::Umax},
    {"min_horizontal_velocity", "最小水平軌道流速 Umin (m/s)", "m/s", &SteadyWaveOutputs::Umin},
};

// (max − min) of the applicable theories relative to the reference value (%).
std::optional<double> spreadOf(const std::vector<double>& values, double reference) {
    // Fewer than two applicable theories give no spread; the table shows "-" and spreadPercent
    // ignores the quantity.
    if (values.size() < 2)
        return std::nullopt;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    // The scale is the reference's magnitude but at least 1e-3 of the largest value, so a
    // reference near zero cannot blow up the percentage: 10.0 and 10.5 against reference 10 give
    // 100·0.5/10 = 5 %.
    double scale = std::fabs(reference);
    for (double v : values)
        scale = std::max(scale, 1e-3 * std::fabs(v));
    // Reached when the reference and every value are zero, or when the scale is NaN; the spread is
    // then 0.
    if (!(scale > 0))
        return 0.0;
    return 100.0 * (*hi - *lo) / scale;
}

// Needs r.recommended already set, because its outputs are the reference of every spread. The
// header holds the item column, one column per theory in r.columns order, then the spread column.
void fillTable(TheoryComparisonResult& r) {
    std::vector<std::string> header = {"項目"};
    for (const TheoryColumn& c : r.columns)
        header.push_back(theoryName(c.theory));
    header.push_back("差 (%)");
    r.grid.reset(header);

    const TheoryColumn* reference = nullptr;
    if (r.recommended)
        reference = &r.columns[static_cast<size_t>(*r.recommended)];
    for (const WaveRow& quantity : kWaveRows) {
        std::vector<std::string> row = {quantity.label};
        std::vector<double> applicable;
        for (const TheoryColumn& c : r.columns) {
            // An unsolved theory shows "-" and exports no value for this quantity.
            if (!c.solved) {
                row.push_back("-");
                continue;
            }
            const double value = c.outputs.*quantity.member;
            finite(value);
            row.push_back(formatFixed(value, 15, 3));
            r.values.push_back({std::string(theoryKey(c.theory)) + "_" + quantity.key,
                                std::string(theoryName(c.theory)) + " " + quantity.label, value,
                                quantity.unit, formatFixed(value, 15, 3)});
            // Out-of-range theories are shown and exported but left out of the spread, which
            // compares only applicable ones.
            if (c.verdict == Verdict::Applicable)
                applicable.push_back(value);
        }
        const std::optional<double> spread =
            spreadOf(applicable, reference != nullptr ? reference->outputs.*quantity.member : 0.0);
        row.push_back(spread ? formatFixed(*spread, 15, 2) : "-");
        if (spread) {
            r.values.push_back({std::string("spread_") + quantity.key,
                                std::string("差 ") + quantity.label, *spread, "%",
                                formatFixed(*spread, 15, 2)});
            // spreadPercent ends as the largest spread over the six quantities; it stays empty
            // when no quantity had two applicable values.
            r.spreadPercent = std::max(r.spreadPercent.value_or(0.0), *spread);
        }
        r.grid.addRow(row);
    }
    // Rows for per-column numbers that have no spread; the trailing empty cell keeps each row as
    // wide as the header.
    const auto numberRow = [&](const char* key, const char* label, double TheoryColumn::*member,
                               int decimals) {
        std::vector<std::string> row = {label};
        for (const TheoryColumn& c : r.columns) {
            row.push_back(c.solved ? formatFixed(c.*member, 15, decimals) : "-");
            if (c.solved)
                r.values.push_back({std::string(theoryKey(c.theory)) + "_" + key,
                                    std::string(theoryName(c.theory)) + " " + label, c.*member, "",
                                    formatFixed(c.*member, 15, decimals)});
        }
        row.push_back("");
        r.grid.addRow(row);
    };
    numberRow("ursell_number", "アーセル数 Ur", &TheoryColumn::ursell, 1);
    numberRow("height_ratio", "H/Hmax", &TheoryColumn::heightRatio, 3);

    std::vector<std::string> verdicts = {"判定"}, reasons = {"理由"};
    for (const TheoryColumn& c : r.columns) {
        verdicts.push_back(verdictText(c.verdict));
        std::string text;
        for (const std::string& reason : c.reasons)
            text += (text.empty() ? "" : "; ") + reason;
        reasons.push_back(text);
        // 1 in range, 0 out of range, −1 not solved: the verdict for a spreadsheet.
        const double code = c.verdict == Verdict::Applicable   ? 1.0
                            : c.verdict == Verdict::OutOfRange ? 0.0
                                                               : -1.0;
        r.values.push_back(
            {std::string(theoryKey(c.theory)) + "_verdict",
             std::string(theoryName(c.theory)) + " 判定", code, "",
             std::string(verdictText(c.verdict)) + (text.empty() ? "" : ": " + text)});
    }
    verdicts.push_back("");
    reasons.push_back("");
    r.grid.addRow(verdicts);
    r.grid.addRow(reasons);

    const std::string name = r.recommended ? theoryName(*r.recommended) : "なし";
    r.lines.push_back("推奨する理論: " + name);
    // The recommended theory is exported as its enum value, or −1 when there is none.
    r.values.push_back({"recommended_theory", "推奨する理論",
                        r.recommended ? static_cast<double>(*r.recommended) : -1.0, "", name});
    if (r.spreadPercent) {
        r.lines.push_back("適用範囲内の理論間の差: " + formatFixed(*r.spreadPercent, 15, 2) + " %");
        r.values.push_back({"spread", "適用範囲内の理論間の差", *r.spreadPercent, "%",
                            formatFixed(*r.spreadPercent, 15, 2)});
    } else {
        r.lines.push_back("適用範囲内の理論間の差: - (適用範囲内の理論が二つ未満)");
    }
}

// Indexed by column position, with one colour per theory; Fourier is drawn in black.
constexpr ChartColor kTheoryColours[] = {chartRgb(255, 0, 0), chartRgb(64, 153, 234),
                                         chartRgb(0, 160, 0), kChartBlack};

// Appends black placeholder series until the index exists, so callers can address series by fixed
// position on a chart that has fewer.
ChartSeries& seriesAt(ChartModel& chart, size_t index) {
    while (chart.series.size() <= index)
        chart.addSeries(kChartBlack, "", "");
    return chart.series[index];
}

// Sets every colour field to one colour and gives a solid line without markers on the left axis;
// callers override the style afterwards where needed.
void styleSeries(ChartSeries& s, ChartColor colour, std::string title) {
    s.active = true;
    s.title = std::move(title);
    s.color = s.lineColor = s.markerColor = colour;
    s.lineStyle = LineStyle::Solid;
    s.marker = MarkerStyle::None;
    s.axis = VertAxis::Left;
}

void drawProfiles(TheoryComparisonResult& r) {
    ChartModel& chart = r.profiles;
    chart.ClearGraph();
    chart.title.lines = {"Surface profiles of the four theories"};
    chart.bottom.title = "t (s)";
    chart.left.title = "η(m)";
    chart.bottom.logarithmic = chart.left.logarithmic = false;
    chart.items[0] = "t (s)";
    // Series i and item i + 1 belong to column i; item 0 is the time axis.
    for (size_t i = 0; i < r.columns.size(); ++i) {
        const TheoryColumn& c = r.columns[i];
        ChartSeries& s = seriesAt(chart, i);
        chart.items[i + 1] = std::string("η ") + kWaveTheoryNames[i] + " (m)";
        // A column that is unsolved or has no samples keeps its series unstyled, so only solved
        // theories get a title and a curve.
        if (!c.solved || c.t.empty())
            continue;
        styleSeries(s, kTheoryColours[i], theoryName(c.theory));
        // Fourier and Stokes waves often coincide: the Fourier curve is dashed over the other.
        if (c.theory == WaveTheory::Fourier)
            s.lineStyle = LineStyle::Dash;
        s.x = c.t;
        s.y = c.eta;
    }
    chart.legend.visible = true;
    chart.OptimalAxis();
}

// The lowest H/gT² drawn: far below any wave of interest, so the curves end there.
constexpr double kDiagramFloor = 1e-6;

// A curve of the diagram over d/gT² from 1e-4 to 1: y(kd, d/gT²) gives H/gT², or nothing
// where the curve is not drawn.
template <class Y>
void diagramCurve(ChartSeries& s, Y y) {
    constexpr int kPoints = 120;
    for (int i = 0; i <= kPoints; ++i) {
        // 121 points evenly spaced in log10 from 1e-4 (i = 0) to 1 (i = 120); for example, i = 60
        // gives 1e-2.
        const double x = std::pow(10.0, -4.0 + 4.0 * i / kPoints);
        // With T = 1 s and g = 1 m/s² the depth is d/gT² itself: the curves are dimensionless.
        const double k = WaveNumber(1.0, x, 1.0);
        // Points with no value, or below kDiagramFloor, are dropped, so each curve ends where it
        // would leave the plotted range.
        if (const std::optional<double> v = y(k, x); v && *v >= kDiagramFloor)
            s.add(x, *v);
    }
}

double breakingHeight(double k, double x) {
    // With T = 1 and g = 1, L/gT² = 2π/k, so Hmax/gT² = (d/gT²)·WaveBreakingLimit(L/d).
    return x * WaveBreakingLimit(2.0 * kPi / k / x);
}

}  // namespace

// The series use fixed slots: 0 breaking, 1 Ursell limit, 2 linear limit, 3 and 4 depth classes, 5
// the wave; items[k + 1] labels series k.
ChartModel leMehauteDiagram(const DiagramPoint& point, const CoefficientSet& coefficients,
                            const ChartModel& chartBefore) {
    ChartModel chart = chartBefore;
    chart.ClearGraph();
    chart.title.lines = {"Le Méhauté diagram",
                         "左: クノイド波  右: ストークス波  下: 微小振幅波  上: 砕波"};
    chart.bottom.title = "d/gT² (–)";
    chart.left.title = "H/gT² (–)";
    chart.items[0] = "d/gT² (–)";
    chart.bottom.logarithmic = chart.left.logarithmic = true;
    const double Ulim = coefficients.UrsellLimitCnoidal;
    // One guard covers every curve and the bisection, and it is checked once after the point is
    // added.
    FpGuard guard;

    ChartSeries& breaking = seriesAt(chart, 0);
    styleSeries(breaking, kChartBlack, "砕波限界");
    breaking.lineWidth = 2;
    diagramCurve(breaking, [](double k, double x) { return breakingHeight(k, x); });
    chart.items[1] = "砕波限界 H/gT²";

    ChartSeries& ursell = seriesAt(chart, 1);
    styleSeries(ursell, chartRgb(0, 160, 0),
                "Ur = " + formatShortest(Ulim) + " (クノイド波｜ストークス波)");
    diagramCurve(ursell, [&](double k, double x) -> std::optional<double> {
        const double L = 2.0 * kPi / k;
        // Ur = H·L²/d³ solved for H, all in units of gT².
        const double y = Ulim * x * x * x / (L * L);
        // The Ursell line stops at the breaking curve rather than crossing above it.
        if (y > breakingHeight(k, x))
            return std::nullopt;
        return y;
    });
    chart.items[2] = "Ur 限界 H/gT²";

    ChartSeries& linear = seriesAt(chart, 2);
    styleSeries(linear, chartRgb(64, 153, 234), "微小振幅波の限界");
    diagramCurve(linear, [](double k, double x) {
        // Because r2 grows linearly with H, the limit divided by r2 at H = 1 is the height where
        // linear theory leaves its range.
        return kLinearCrestCorrectionLimit / secondOrderCrestCorrection(k, x, 1.0);
    });
    chart.items[3] = "微小振幅波の限界 H/gT²";

    // The depth classes of the result table: h/L = 0.04 and h/L = 0.5.
    const auto depthLine = [&](size_t index, double hOverL, const char* title) {
        // h/L = x·k/(2π) rises with x: bisect for x in log space.
        double lo = -6.0, hi = 1.0;
        // Bisection of log10(x) over 1e-6 to 10: 100 halvings narrow the seven decades far below
        // plotting precision. The conditional picks lo or hi as the bound to move.
        for (int i = 0; i < 100; ++i) {
            const double mid = 0.5 * (lo + hi);
            const double x = std::pow(10.0, mid);
            (x * WaveNumber(1.0, x, 1.0) / (2.0 * kPi) < hOverL ? lo : hi) = mid;
        }
        const double x = std::pow(10.0, 0.5 * (lo + hi));
        ChartSeries& s = seriesAt(chart, index);
        styleSeries(s, chartRgb(128, 128, 128), title);
        s.lineStyle = LineStyle::Dash;
        // A vertical dashed segment at that depth, from the floor up to the breaking height.
        s.add(x, kDiagramFloor);
        s.add(x, breakingHeight(WaveNumber(1.0, x, 1.0), x));
        // Grows items only as far as needed and never shrinks a longer list taken from
        // chartBefore.
        chart.items.resize(std::max(chart.items.size(), index + 2));
        chart.items[index + 1] = title;
    };
    depthLine(3, 0.04, "浅海 h/L=0.04");
    depthLine(4, 0.5, "深海 h/L=0.5");

    ChartSeries& wave = seriesAt(chart, 5);
    styleSeries(wave, kChartRed, "この波");
    wave.lineStyle = LineStyle::None;
    wave.marker = MarkerStyle::Circle;
    wave.markerSize = 8;
    wave.add(point.depth, point.height);
    chart.items.resize(std::max(chart.items.size(), size_t{7}));
    chart.items[6] = "この波 H/gT²";
    guard.check();

    // Whole decades around the curves, widened to take in the wave.
    const auto decade = [](double v, bool up) {
        // Rounds to the whole decade below or above: v = 3e-3 gives 1e-3 rounding down and 1e-2
        // rounding up.
        return std::pow(10.0, up ? std::ceil(std::log10(v)) : std::floor(std::log10(v)));
    };
    chart.bottom.automatic = chart.left.automatic = false;
    // The axes always cover 1e-4 to 1 and kDiagramFloor to 0.1, and widen to a whole decade when
    // the wave lies outside.
    chart.bottom.minimum = std::min(1e-4, decade(point.depth, false));
    chart.bottom.maximum = std::max(1.0, decade(point.depth, true));
    chart.left.minimum = std::min(kDiagramFloor, decade(point.height, false));
    chart.left.maximum = std::max(0.1, decade(point.height, true));
    chart.bottom.increment = chart.left.increment = 0;
    chart.legend.visible = true;
    return chart;
}

TheoryComparisonResult runTheoryComparison(const SteadyWaveInputs& inputs,
                                           const CoefficientSet& coefficients,
                                           const ChartModel& chartBefore) {
    TheoryComparisonResult result;
    // Both charts start from chartBefore, so they keep its styles even if an error stops the run
    // before they are drawn.
    result.profiles = chartBefore;
    result.diagram = chartBefore;
    // Column i holds theory i, which the recommendation and fillTable's reference lookup rely on.
    for (size_t i = 0; i < result.columns.size(); ++i)
        result.columns[i].theory = static_cast<WaveTheory>(i);
    recordFailure(result, [&] {
        const auto number = [&](std::string SteadyWaveInputs::*member) {
            return readInput<SteadyWaveInputs>(inputs, member, kSteadyWaveTextInputs,
                                               [](std::string_view t) { return readFloat(t); });
        };
        WaveCase w;
        w.d = number(&SteadyWaveInputs::depth);
        w.T = number(&SteadyWaveInputs::period);
        w.H = number(&SteadyWaveInputs::height);
        w.z = number(&SteadyWaveInputs::calDepth);
        w.g = coefficients.Gravity;
        w.limitUr = coefficients.UrsellLimitCnoidal;
        checkSteadyWaveSite(w.d, w.T, w.H, w.z);
        // An order out of range leaves the other three theories to compare: the Fourier
        // column says why it has no solution.
        const int order =
            readInput<SteadyWaveInputs>(inputs, &SteadyWaveInputs::order, kSteadyWaveTextInputs,
                                        [](std::string_view t) { return readInt(t); });
        WaveGraphSettings settings;
        settings.numPoints = readInput<SteadyWaveInputs>(
            inputs, &SteadyWaveInputs::outputNumPoint, kSteadyWaveTextInputs,
            [](std::string_view t) { return readSteadyWaveGraphIntervals(t); });
        settings.theta0 =
            readInput<SteadyWaveInputs>(inputs, &SteadyWaveInputs::theta0, kSteadyWaveTextInputs,
                                        [](std::string_view t) { return readFloat(t); });

        // status.Ur uses linear theory's wavelength and decides between Stokes and cnoidal below,
        // while each column's verdict uses its own wavelength.
        const SteadyWaveStatus status = steadyWaveStatus(w.d, w.T, w.H, coefficients);
        result.ursell = status.Ur;
        result.addLineValue({"ursell_number", "Ur", status.Ur, "", formatFixed(status.Ur, 15, 1)},
                            status.ursell);
        result.addLineValue({"breaking_limit_height", "砕波限界波高", status.limitHeight, "m",
                             formatPattern(status.limitHeight, "0.000")},
                            status.limit);
        w.Clinear = linearCelerity(w.T, w.d, w.g);
        const double gT2 = w.g * w.T * w.T;
        // For d = 10 m, T = 8 s and g = 9.8 m/s², gT² = 627.2 m, so the point's depth coordinate
        // is 10/627.2 ≈ 0.0159.
        result.point = {w.d / gT2, w.H / gT2};

        auto& cols = result.columns;
        const int definition = inputs.stokesApproximation;
        // Each theory runs in its own attempt, so one failing leaves the others; only runCnoidal
        // writes cnoidalM and only runFourier adds to warnings.
        attempt(cols[0], [&] { runLinear(cols[0], w, coefficients, settings); });
        attempt(cols[1], [&] { runStokes(cols[1], w, definition, settings); });
        attempt(cols[2], [&] { runCnoidal(cols[2], w, definition, settings, result.cnoidalM); });
        attempt(cols[3], [&] {
            // Checked inside the Fourier attempt, so a bad order makes only that column not
            // solved.
            checkFourierOrder(order);
            runFourier(cols[3], w, order, settings, result.warnings);
        });
        // The order of preference is an applicable Fourier wave, then Stokes or cnoidal depending
        // on which side of the Ursell limit status.Ur falls, then linear; with none applicable,
        // recommended stays empty.
        if (cols[3].verdict == Verdict::Applicable)
            result.recommended = WaveTheory::Fourier;
        else if (status.Ur <= w.limitUr && cols[1].verdict == Verdict::Applicable)
            result.recommended = WaveTheory::Stokes;
        else if (status.Ur > w.limitUr && cols[2].verdict == Verdict::Applicable)
            result.recommended = WaveTheory::Cnoidal;
        else if (cols[0].verdict == Verdict::Applicable)
            result.recommended = WaveTheory::Linear;

        // fillTable runs after the recommendation because it reads it; the diagram uses the point
        // set above.
        fillTable(result);
        drawProfiles(result);
        result.diagram = leMehauteDiagram(result.point, coefficients, chartBefore);
    });
    return result;
}

}  // namespace nagiro
