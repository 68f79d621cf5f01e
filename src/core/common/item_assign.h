#pragma once
// The item-assignment editor without its dialog: which vertical axis each series of a chart
// uses or whether it is hidden, and its title, line and marker. The dialog mirrors the three
// lists ("左軸：", "非表示：", "右軸：") and the property panel held here; OK writes the
// properties back with ApplyToChart.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/chart_model.h"

namespace nagiro {

// The settings of one series as the dialog edits them.
struct TSeriesProperty {
    bool Active = false;
    nagiro::VertAxis VertAxis = nagiro::VertAxis::Left;
    LineStyle Style = LineStyle::Solid;
    ChartColor Color = kChartRed;  // line colour
    int32_t Width = 1;             // line width in pixels, >= 1
    std::string Title;
    MarkerStyle PointerStyle = MarkerStyle::None;
    int32_t PointerSize = 4;  // marker size in pixels, >= 1
    ChartColor PointerColor = kChartRed;
    uint8_t PointerInner = 0;  // 0 filled marker, 1 hollow (white inside)
};

// Marker choices in the order of the dialog's list. inner < 0 leaves PointerInner unchanged.
struct MarkerChoice {
    const char* text;
    MarkerStyle style;
    int inner;
};
extern const std::array<MarkerChoice, 10> kMarkerChoices;

// Line-style choices in the order of the dialog's list: "なし", "実線", "破線", "点線".
struct LineStyleChoice {
    const char* text;
    LineStyle style;
};
extern const std::array<LineStyleChoice, 4> kLineStyleChoices;

// The list index showing a property's marker (filled shapes at odd, hollow at even indices).
int MarkerChoiceIndex(const TSeriesProperty& p);
void ApplyMarkerChoice(TSeriesProperty& p, int index);
// The list index showing a line style; styles outside the table show "実線".
int LineStyleChoiceIndex(LineStyle style);

// "Ch." + the series number (index + 1) in three digits + ":" + title, e.g. "Ch.001:elevation".
std::string SeriesEntryText(int index, const std::string& title);

enum class ItemList { Left = 0, Hidden = 1, Right = 2 };

class ItemAssignEditor {
  public:
    static constexpr int kMaxSeries = 1000;

    // LoadSeriesPara without showing anything: reads the chart's series (at most 1000), puts
    // each in "非表示" when inactive, else in the list of its axis, and selects the last one.
    void Load(const ChartModel& chart, int nSerFixed);

    int NSer() const { return static_cast<int>(SeriesProp.size()); }
    int NSerFixed() const { return nSerFixed_; }
    int ich = -1;  // series shown in the property panel, -1 for none
    std::vector<TSeriesProperty> SeriesProp;

    // Series indices in a list, ascending.
    const std::vector<int>& entries(ItemList list) const { return lists_[static_cast<int>(list)]; }
    // The list holding a series.
    ItemList listOf(int index) const;
    // Moves series from one list to another (a drop); indices not in `from` are ignored.
    void Move(const std::vector<int>& indices, ItemList from, ItemList to);
    // The title being edited of the selected series.
    void SetTitle(const std::string& title);

    // "縦軸タイトルの最適化": when set, a vertical axis that no visible series uses afterwards
    // loses its title, and an untitled axis in use takes the title of its first visible
    // series, so that moving every series to the other axis carries a readable title along.
    bool optimiseAxisTitles = true;

    // OK: sets Active and VertAxis from the lists, then writes the kept series (the first
    // NSerFixed ones and every active one) in order into the chart and deletes the rest.
    void ApplyToChart(ChartModel& chart);

  private:
    int nSerFixed_ = 0;
    std::array<std::vector<int>, 3> lists_;
};

}  // namespace nagiro
