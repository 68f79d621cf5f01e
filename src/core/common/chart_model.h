#pragma once
// The content of a chart held without any display: series with their points and styles, the
// bottom, left and right axes, the title lines, the legend and the export column titles.
//
// Calculations fill a ChartModel; the graph window, the exports and the command line read it.
// Indices of `series` are the series numbers the calculations address (0 = Series1, ...).
//
// Typical filling by a controller:
//     chart.ClearGraph();
//     chart.bottom.title = "t (s)";
//     chart.items[0] = "t (s)";
//     ChartSeries& s = chart.series[0];
//     s.active = true;
//     s.title = "η";
//     s.add(t, eta);
//     ...
//     chart.OptimalAxis();

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nagiro {

// A colour as 0x00BBGGRR (red in the lowest byte), the layout of the stored settings.
using ChartColor = uint32_t;

constexpr ChartColor chartRgb(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<ChartColor>(r) | (static_cast<ChartColor>(g) << 8) |
           (static_cast<ChartColor>(b) << 16);
}
constexpr uint8_t chartRed(ChartColor c) {
    return c & 0xFF;
}
constexpr uint8_t chartGreen(ChartColor c) {
    return (c >> 8) & 0xFF;
}
constexpr uint8_t chartBlue(ChartColor c) {
    return (c >> 16) & 0xFF;
}

constexpr ChartColor kChartBlack = chartRgb(0, 0, 0);
constexpr ChartColor kChartWhite = chartRgb(255, 255, 255);
constexpr ChartColor kChartRed = chartRgb(255, 0, 0);
constexpr ChartColor kChartSkyBlue = chartRgb(64, 153, 234);
constexpr ChartColor kChartLime = chartRgb(0, 255, 0);

// The numeric values are those of the item-assignment records.
enum class VertAxis : uint8_t { Left = 0, Right = 1 };
enum class LineStyle : uint8_t { Solid = 0, Dash = 1, Dot = 2, None = 5 };
enum class MarkerStyle : uint8_t {
    Square = 0,
    Circle = 1,
    Triangle = 2,
    Cross = 4,
    Diamond = 7,
    None = 9
};
// Grid choices of the axis dialog: none (invisible pen), solid, dash, dot, dash-dot-dot.
enum class GridStyle : uint8_t { None, Solid, Dash, Dot, DashDotDot };
enum class LegendAlignment : uint8_t { Left, Right, Top, Bottom };

struct ChartFont {
    std::string family;  // empty: the display's default family
    int pointSize = 12;  // points, >= 1
    bool bold = false;
    bool italic = false;
    ChartColor color = kChartBlack;

    bool operator==(const ChartFont&) const = default;
};

struct ChartSeries {
    std::string title;  // shown in the legend
    std::vector<double> x;
    std::vector<double> y;  // same length as x
    VertAxis axis = VertAxis::Left;
    bool active = false;

    ChartColor color = kChartRed;  // series colour (legend symbol)
    ChartColor lineColor = kChartRed;
    LineStyle lineStyle = LineStyle::Solid;
    int lineWidth = 1;  // pixels, >= 1
    MarkerStyle marker = MarkerStyle::None;
    int markerSize = 4;  // pixels, >= 1
    ChartColor markerColor = kChartRed;
    bool markerHollow = false;  // true: white inside
    bool filled = false;        // drawn as an area in `color` down to the bottom of its axis

    void add(double px, double py) {
        x.push_back(px);
        y.push_back(py);
    }
    void clear() {
        x.clear();
        y.clear();
    }
    std::size_t size() const { return x.size(); }
};

struct ChartAxis {
    std::string title;
    ChartFont titleFont;
    ChartFont labelFont{std::string(), 9};
    bool automatic = true;  // when true the renderer fits the range to the data
    double minimum = 0.0;
    double maximum = 1.0;
    double increment = 0.0;  // 0: chosen by the renderer
    bool logarithmic = false;
    GridStyle grid = GridStyle::Dot;
};

struct ChartLegend {
    bool visible = false;
    LegendAlignment alignment = LegendAlignment::Top;
    ChartFont font{std::string(), 9};
    bool frameVisible = true;
    ChartColor frameColor = kChartBlack;
};

struct ChartTitle {
    std::vector<std::string> lines;
    bool visible = true;
    ChartFont font;
};

struct ChartModel {
    ChartTitle title;
    ChartAxis bottom;
    ChartAxis left;
    ChartAxis right;
    ChartLegend legend;
    std::vector<ChartSeries> series;
    // Column titles of the exports: the x title, then one per series (items[k + 1] for
    // series[k]); the graph window's chart has three series, a tool may add more.
    std::vector<std::string> items = std::vector<std::string>(4);

    // The graph window's chart: three line series coloured red, RGB(64, 153, 234) and lime.
    static ChartModel GraphWindowChart();

    // Appends an active series drawn in colour with its legend title and export column title;
    // returns it for its points.
    ChartSeries& addSeries(ChartColor colour, std::string title, std::string exportTitle);

    // Empties, untitles and deactivates every series and hides the legend.
    void ClearGraph();

    // Fits the axes to the active series with rounded limits (NiceAxisRange with n = 5) and
    // sets them to a manual range. An axis no active point uses keeps its settings. An axis
    // whose data has no extent (one value only) is set to automatic range instead of a
    // zero-height manual one, which could not be drawn. Non-finite coordinates are ignored.
    void OptimalAxis();

    // Puts the three axes back to automatic range (the window does this when shown).
    void ResetAxesAutomatic();

    // The vertical axis of a series.
    ChartAxis& axisOf(const ChartSeries& s) { return s.axis == VertAxis::Left ? left : right; }
    const ChartAxis& axisOf(const ChartSeries& s) const {
        return s.axis == VertAxis::Left ? left : right;
    }
    // True when some active series with points uses the axis.
    bool axisInUse(VertAxis axis) const;
};

// Rounds [minimum, maximum] outward to multiples of a rounded increment near
// (maximum − minimum)/n: a = (max − min)/n, e = 10^⌊log10 a⌋, inc = RoundHalfAway(a/e)·e,
// min = ⌊min/inc⌋·inc, max = ⌈max/inc⌉·inc. Leaves all three unchanged when a ≤ 0 or is not
// finite (n ≤ 0 included).
void NiceAxisRange(double& minimum, double& maximum, double& increment, int n);

}  // namespace nagiro
