/*
 * Builds the three chart models of the shoaling window from a finished run, and the CSV texts
 * saved from them. shoalingCharts starts from three empty charts and fills the height, velocity
 * and distribution charts in turn. Each chart takes its abscissa from abscissaOf and then fixes
 * its left-axis range with scaleFromData. shoalingOffshore supplies the H0 and L0 the charts
 * divide by, and the profile outlines give the bed that is drawn under the heights when the
 * abscissa is the distance. The two CSV functions read back the series of charts that are already
 * built.
 */
#include "controllers/shoaling_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "format/number_format.h"

namespace nagiro {

// The distribution chart picks series i's line colour as i % 9 and its marker colour as (i / 9) %
// 9. Its line width grows with i / 9, capped at 4, so the series stay distinguishable past nine
// points.
const std::array<ChartColor, 9> kShoalingPalette = {
    chartRgb(255, 0, 0),     chartRgb(0, 0, 255), chartRgb(0, 255, 0),
    chartRgb(128, 0, 128),   chartRgb(0, 128, 0), chartRgb(0, 255, 255),
    chartRgb(128, 128, 128), chartRgb(0, 0, 0),   chartRgb(192, 192, 192)};

namespace {

constexpr ChartColor kVelocityColour = chartRgb(0, 0, 128);
// The statistic index at which the chosen statistic is the set-up η rather than a height: 6 in
// Goda's list, 3 in Battjes-Janssen's.
constexpr int kEtaGoda = 6, kEtaBattjesJanssen = 3;

// The set-up is a water level, so it is never divided by H0. Its axis is also not forced to
// include zero (scaleFromData is called with !isSetUp).
bool isSetUp(const ShoalingWindowInputs& in) {
    return (in.run.model == TransformationKind::goda && in.statistic == kEtaGoda) ||
           (in.run.model == TransformationKind::battjesJanssen &&
            in.statistic == kEtaBattjesJanssen);
}

// "Hs/H0" of the energy-flux models is a ratio already.
bool isRatio(const ShoalingWindowInputs& in) {
    // For the non-Goda models, index 2 returns Hrms/H0. Dividing it by H0 again for a relative
    // plot would scale it twice.
    return in.run.model != TransformationKind::goda && in.statistic == 2;
}

// Maps the statistic index to a step value. For Goda, a step without Goda extras falls back: Hmean
// to Hrms, H1/100 to Hs. Missing H1/10 and H1/250 fall back to Hs. Any unlisted index gives Hrms.
// Example: an energy-flux model with index 2, Hrms 0.5 and H0 2.0 gives 0.25.
double statistic(const MarchStep& s, const ShoalingWindowInputs& in, double H0) {
    if (in.run.model == TransformationKind::goda) {
        switch (in.statistic) {
            case 1:
                return s.goda ? s.goda->Hmean : s.Hrms;
            case 2:
                return s.Hs;
            case 3:
                return s.H1_10.value_or(s.Hs);
            case 4:
                return s.goda ? s.goda->H1_100 : s.Hs;
            case 5:
                return s.H1_250.value_or(s.Hs);
            case kEtaGoda:
                return s.eta;
            default:
                return s.Hrms;
        }
    }
    switch (in.statistic) {
        case 1:
            return s.Hs;
        case 2:
            return s.Hrms / H0;
        case kEtaBattjesJanssen:
            return s.eta;
        default:
            return s.Hrms;
    }
}

enum class Abscissa { depth, depthOverL0, distance };

Abscissa abscissaOf(const ShoalingWindowInputs& in) {
    // A profile read from a file is always plotted against distance, whatever the h/L0 flag says.
    if (in.run.distanceAxis || in.profileFromFile)
        return Abscissa::distance;
    return in.depthOverL0 ? Abscissa::depthOverL0 : Abscissa::depth;
}

double abscissa(const MarchStep& s, Abscissa a, double L0) {
    switch (a) {
        case Abscissa::distance:
            return s.x;
        case Abscissa::depthOverL0:
            return s.h / L0;
        default:
            return s.h;
    }
}

const char* bottomTitle(Abscissa a) {
    switch (a) {
        case Abscissa::distance:
            return "x (m)";
        case Abscissa::depthOverL0:
            return "h/L0";
        default:
            return "h (m)";
    }
}

void setFonts(ChartModel& chart) {
    chart.title.font = ChartFont{"Times New Roman", 12};
    for (ChartAxis* a : {&chart.bottom, &chart.left, &chart.right}) {
        a->titleFont = ChartFont{"Arial", 10};
        a->labelFont = ChartFont{"Arial", 10};
    }
}

ChartModel emptyChart() {
    ChartModel chart;
    chart.ClearGraph();
    chart.series.clear();
    // One empty item, so each add*Chart can write the bottom title into items[0] without a size
    // check.
    chart.items.assign(1, "");
    setFonts(chart);
    return chart;
}

// Piecewise-linear lookup in ascending xs. Below the first x it returns the first y; beyond the
// last x it extrapolates along the last segment, which needs at least two points. A zero-width
// segment yields its right-hand y. Example: xs {0, 10}, ys {2, 4} at x = 15 gives 4 + 5/10·2 = 5.
double interpolate(const std::vector<double>& xs, const std::vector<double>& ys, double x) {
    if (x <= xs.front())
        return ys.front();
    for (size_t i = 1; i < xs.size(); ++i) {
        if (x <= xs[i]) {
            const double dx = xs[i] - xs[i - 1];
            return dx > 0 ? ys[i - 1] + (x - xs[i - 1]) / dx * (ys[i] - ys[i - 1]) : ys[i];
        }
    }
    const size_t n = xs.size();
    const double dx = xs[n - 1] - xs[n - 2];
    return dx > 0 ? ys[n - 1] + (x - xs[n - 1]) / dx * (ys[n - 1] - ys[n - 2]) : ys[n - 1];
}

void addHeightChart(ShoalingCharts& charts, const ShoalingResult& r, const ShoalingWindowInputs& in,
                    const ShoalingOffshore& o, const ProfileOutline& outline) {
    ChartModel& c = charts.height;
    const Abscissa a = abscissaOf(in);
    const std::vector<StatisticItem> items = statisticItems(in.run.model);
    // Clamps the statistic index into the item list: a negative index picks item 0, and one past
    // the end picks the last item.
    const StatisticItem item =
        items[std::min(static_cast<size_t>(std::max(in.statistic, 0)), items.size() - 1)];
    const bool relative = in.relativeHeight && !isSetUp(in) && !isRatio(in);
    // For Goda the title shows the steepness to four decimals, e.g. H0 2 and L0 100 give
    // "H0/L0=0.0200". An empty run keeps the generic shoaling title.
    c.title.lines = {r.run.march.empty() && r.run.points.empty() ? "波高の浅水変化"
                     : in.run.model == TransformationKind::goda
                         ? "H0/L0=" + formatPattern(o.H0 / o.L0, "0.0000")
                         : "波高の水深変化"};
    c.bottom.title = bottomTitle(a);
    c.bottom.logarithmic = in.logScale;
    c.left.title = std::string(item.text) + (relative ? "/H0'" : item.unit);
    c.items[0] = c.bottom.title;
    ChartSeries& s = c.addSeries(kChartRed, item.text, c.left.title);
    for (const MarchStep& step : r.run.march) {
        const double y = statistic(step, in, o.H0);
        s.add(abscissa(step, a, o.L0), relative ? y / o.H0 : y);
    }
    // The bed appears only with distance abscissae and at least two outline points. It is drawn
    // filled on the right axis, so it does not affect the left-axis scaling.
    if (a == Abscissa::distance && outline.x.size() >= 2) {
        c.right.title = "h (m)";
        ChartSeries& p = c.addSeries(kProfileGrey, "h", "h (m)");
        p.axis = VertAxis::Right;
        p.lineColor = chartRgb(128, 128, 128);
        p.filled = true;
        p.x = outline.x;
        p.y = outline.elevation;
    }
    scaleFromData(c, VertAxis::Left, !isSetUp(in));
}

void addVelocityChart(ShoalingCharts& charts, const ShoalingResult& r,
                      const ShoalingWindowInputs& in, const ShoalingOffshore& o) {
    ChartModel& c = charts.velocity;
    const Abscissa a = abscissaOf(in);
    // Clamps the display index to the four entries of the velocity display items.
    const size_t display = static_cast<size_t>(std::clamp(in.run.velocityDisplay, 0, 3));
    c.title.visible = false;
    c.bottom.title = bottomTitle(a);
    c.bottom.logarithmic = in.logScale;
    c.left.title = std::string(velocityDisplayItems(in.run.model)[display]) + " (m/s)";
    c.items[0] = c.bottom.title;
    ChartSeries& v = c.addSeries(kVelocityColour, "Velocity", c.left.title);
    // Taking the shorter length means a run without march velocities draws an empty velocity
    // series.
    const size_t n = std::min(r.run.march.size(), r.run.marchVelocity.size());
    for (size_t i = 0; i < n; ++i)
        v.add(abscissa(r.run.march[i], a, o.L0), r.run.marchVelocity[i].shown());
    // The points a rule other than the model gave, in the rule's colour.
    const std::pair<VelocitySource, ChartColor> tags[] = {
        {VelocitySource::breakingRule, kChartRed},
        {VelocitySource::theory, chartRgb(0, 0, 255)},
        {VelocitySource::fallback, chartRgb(0, 128, 0)}};
    // Each source with points gets its own marker-only series overlaid on the line. Sources
    // without points add no series, so only series 0 has a fixed index.
    for (const auto& [source, colour] : tags) {
        ChartSeries marks;
        for (size_t i = 0; i < n; ++i) {
            if (r.run.marchVelocity[i].source == source)
                marks.add(abscissa(r.run.march[i], a, o.L0), r.run.marchVelocity[i].shown());
        }
        if (marks.size() == 0)
            continue;
        ChartSeries& m = c.addSeries(colour, "Velocity", c.left.title);
        m.x = std::move(marks.x);
        m.y = std::move(marks.y);
        m.lineStyle = LineStyle::None;
        m.marker = MarkerStyle::Circle;
        m.markerSize = 2;
        m.markerColor = colour;
    }
    scaleFromData(c, VertAxis::Left, true);
}

void addDistributionChart(ShoalingCharts& charts, const ShoalingResult& r,
                          const ShoalingWindowInputs& in, const ShoalingOffshore& o) {
    ChartModel& c = charts.distribution;
    // Reference 0 plots H in metres with R = H0; reference 1 uses R = 1; references 2 and 3 use R
    // = H0/Hrms and R = H0/Hmean. Scaling x by R and density by 1/R keeps each curve's area
    // unchanged.
    const size_t ref = static_cast<size_t>(std::clamp(in.distributionReference, 0, 3));
    const std::string refText = kDistributionReferenceCaptions[ref];
    c.title.lines = {"波高分布"};
    c.bottom.title = ref == 0 ? "H (m)" : refText;
    c.left.title = "Probability Density p(" + refText + ")";
    c.items[0] = c.bottom.title;
    c.legend.visible = true;
    c.legend.alignment = LegendAlignment::Right;
    const char* where = in.run.distanceAxis || in.profileFromFile ? "X = " : "h = ";
    size_t i = 0;
    for (const ShoalingPointResult& p : r.run.points) {
        // Points that were not reached, densities with fewer than two samples (N would be 0) and
        // steps without Goda extras are skipped, because x1 and Hmean come from those extras.
        if (!p.reached || p.density.size() < 2 || !p.step.goda)
            continue;
        double R = o.H0;
        if (ref == 1)
            R = 1;
        else if (ref == 2)
            R = o.H0 / p.step.Hrms;
        else if (ref == 3)
            R = o.H0 / p.step.goda->Hmean;
        // A zero Hrms or Hmean makes R infinite, and such a point is skipped rather than drawn.
        if (!(std::isfinite(R) && R > 0))
            continue;
        const std::string title = where + formatShortest(p.position, 7) + " m";
        // i counts only the series actually drawn, so skipped points leave no gaps in the colour
        // sequence.
        ChartSeries& s = c.addSeries(kShoalingPalette[i % 9], title, c.left.title);
        s.lineColor = s.color;
        s.markerColor = kShoalingPalette[(i / 9) % 9];
        s.lineWidth = static_cast<int>(std::min<size_t>(i / 9, 3)) + 1;
        s.marker = MarkerStyle::Circle;
        s.markerSize = 2;
        const size_t N = p.density.size() - 1;
        // The density samples span 0..x1 evenly. Example: x1 = 3 with 31 samples gives dx = 0.1;
        // with R = 2, sample k = 10 plots at x = 2 with half its density.
        const double dx = p.step.goda->x1 / static_cast<double>(N);
        for (size_t k = 0; k <= N; ++k)
            s.add(static_cast<double>(k) * dx * R, p.density[k] / R);
        ++i;
    }
    scaleFromData(c, VertAxis::Left, true);
}

std::string general(double v, int digits) {
    return FormatGeneral(v, digits, 2);
}

}  // namespace

// An unreadable period or height returns all zeros instead of throwing. L0 follows g·T0²/(2π); for
// example g = 9.81 and T0 = 8 s give L0 ≈ 99.9 m.
ShoalingOffshore shoalingOffshore(const ShoalingInputs& in, const CoefficientSet& c) {
    ShoalingOffshore o;
    double T = 0, H = 0;
    try {
        T = readFloat(in.period);
        H = readFloat(in.height);
    } catch (const CalcError&) {
        return o;
    }
    const OffshoreWave w =
        in.model == TransformationKind::goda
            ? SignificantOffshoreWave(T, H, in.periodDefinition, in.heightDefinition, c.RTp)
            : RmsPeakOffshoreWave(T, H, in.periodDefinition, in.heightDefinition, c.RTp);
    o.H0 = w.H0;
    o.T0 = w.T0;
    o.L0 = c.Gravity * w.T0 * w.T0 / (2 * std::numbers::pi);
    return o;
}

ProfileOutline planeSlopeOutline(double slope, double xon, double xoff) {
    ProfileOutline p;
    // A non-positive slope or an empty range gives an empty outline, which addHeightChart then
    // skips. Example: slope 0.02 from 0 to 500 m gives points (0, 0) and (500, −10).
    if (!(slope > 0) || !(xoff > xon))
        return p;
    p.x = {xon, xoff};
    p.elevation = {-xon * slope, -xoff * slope};
    return p;
}

ProfileOutline profileOutline(const std::vector<double>& distances,
                              const std::vector<double>& depths, double xon, double xoff) {
    ProfileOutline p;
    // Requires matching lengths of at least two and xoff > xon. Interior points strictly inside
    // the range are kept in the order of the input vectors, between the two interpolated ends.
    if (distances.size() < 2 || distances.size() != depths.size() || !(xoff > xon))
        return p;
    p.x.push_back(xon);
    p.elevation.push_back(-interpolate(distances, depths, xon));
    for (size_t i = 0; i < distances.size(); ++i) {
        if (distances[i] > xon && distances[i] < xoff) {
            p.x.push_back(distances[i]);
            p.elevation.push_back(-depths[i]);
        }
    }
    p.x.push_back(xoff);
    p.elevation.push_back(-interpolate(distances, depths, xoff));
    return p;
}

ShoalingCharts shoalingCharts(const ShoalingResult& result, const ShoalingWindowInputs& inputs,
                              const ShoalingOffshore& offshore, const ProfileOutline& outline) {
    ShoalingCharts charts{emptyChart(), emptyChart(), emptyChart()};
    addHeightChart(charts, result, inputs, offshore, outline);
    addVelocityChart(charts, result, inputs, offshore);
    addDistributionChart(charts, result, inputs, offshore);
    return charts;
}

// Only finite values of active series on the requested axis count. If there are none, the axis
// keeps its automatic range.
void scaleFromData(ChartModel& chart, VertAxis axis, bool fromZero) {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const ChartSeries& s : chart.series) {
        if (!s.active || s.axis != axis)
            continue;
        for (double y : s.y) {
            if (std::isfinite(y)) {
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        }
    }
    ChartAxis& a = axis == VertAxis::Left ? chart.left : chart.right;
    if (!(lo <= hi))
        return;  // nothing drawn on it: the renderer's own range
    if (fromZero) {
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
    }
    // A range without extent is widened by half its magnitude, or by 1 at zero. Example: all
    // values 2 without fromZero gives 1..3; all zeros with fromZero gives 0..1.
    if (!(hi > lo)) {
        const double widen = lo != 0 ? std::abs(lo) * 0.5 : 1;
        hi = lo + widen;
        if (!fromZero || lo < 0)
            lo -= widen;
    }
    double increment = 0;
    // NiceAxisRange rewrites lo and hi in place and returns the increment, aiming at five
    // intervals.
    NiceAxisRange(lo, hi, increment, 5);
    a.automatic = false;
    a.minimum = lo;
    a.maximum = hi;
    a.increment = increment;
}

// Rows come from series 0 of each chart. A velocity cell is written only when the velocity point
// at the same index has exactly the same x, otherwise it is left empty. Lines end with CRLF, and
// an empty height chart yields the header line alone.
std::string shoalingGraphDataCsv(const ChartModel& height, const ChartModel* velocity) {
    std::string text = height.bottom.title + "," + height.left.title;
    if (velocity != nullptr)
        text += "," + velocity->left.title;
    text += "\r\n";
    if (height.series.empty())
        return text;
    const ChartSeries& h = height.series[0];
    const ChartSeries* v =
        velocity != nullptr && !velocity->series.empty() ? &velocity->series[0] : nullptr;
    for (size_t j = 0; j < h.size(); ++j) {
        text += general(h.x[j], 5) + "," + general(h.y[j], 5);
        if (velocity != nullptr) {
            text += ",";
            if (v != nullptr && j < v->size() && v->x[j] == h.x[j])
                text += general(v->y[j], 5);
        }
        text += "\r\n";
    }
    return text;
}

std::string chartSeriesCsv(const ChartModel& chart) {
    std::vector<const ChartSeries*> series;
    for (const ChartSeries& s : chart.series) {
        if (s.active)
            series.push_back(&s);
    }
    std::string text;
    size_t longest = 0;
    for (size_t k = 0; k < series.size(); ++k) {
        // The bottom title is repeated for every series, so each series occupies its own x,y
        // column pair.
        text += (k > 0 ? "," : "") + chart.bottom.title + "," + chart.axisOf(*series[k]).title;
        longest = std::max(longest, series[k]->size());
    }
    text += "\r\n";
    for (size_t j = 0; j < longest; ++j) {
        for (size_t k = 0; k < series.size(); ++k) {
            if (k > 0)
                text += ",";
            const ChartSeries& s = *series[k];
            if (j < s.size())
                text += general(s.x[j], 7) + "," + general(s.y[j], 7);
            else
                text += ",";
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace nagiro
