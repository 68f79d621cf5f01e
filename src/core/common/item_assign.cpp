#include "common/item_assign.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace nagiro {

const std::array<MarkerChoice, 10> kMarkerChoices = {{
    {"     なし", MarkerStyle::None, -1},
    {"      ■", MarkerStyle::Square, 0},
    {"      □", MarkerStyle::Square, 1},
    {"      ●", MarkerStyle::Circle, 0},
    {"      ○", MarkerStyle::Circle, 1},
    {"      ▲", MarkerStyle::Triangle, 0},
    {"      △", MarkerStyle::Triangle, 1},
    {"      ◆", MarkerStyle::Diamond, 0},
    {"      ◇", MarkerStyle::Diamond, 1},
    {"      ＋", MarkerStyle::Cross, -1},
}};

const std::array<LineStyleChoice, 4> kLineStyleChoices = {{
    {"なし", LineStyle::None},
    {"実線", LineStyle::Solid},
    {"破線", LineStyle::Dash},
    {"点線", LineStyle::Dot},
}};

int MarkerChoiceIndex(const TSeriesProperty& p) {
    const int hollow = p.PointerInner == 1 ? 1 : 0;
    switch (p.PointerStyle) {
        case MarkerStyle::None:
            return 0;
        case MarkerStyle::Square:
            return 1 + hollow;
        case MarkerStyle::Circle:
            return 3 + hollow;
        case MarkerStyle::Triangle:
            return 5 + hollow;
        case MarkerStyle::Diamond:
            return 7 + hollow;
        case MarkerStyle::Cross:
            return 9;
    }
    return 0;
}

void ApplyMarkerChoice(TSeriesProperty& p, int index) {
    if (index < 0 || index >= static_cast<int>(kMarkerChoices.size()))
        return;
    const MarkerChoice& c = kMarkerChoices[index];
    p.PointerStyle = c.style;
    if (c.inner >= 0)
        p.PointerInner = static_cast<uint8_t>(c.inner);
}

int LineStyleChoiceIndex(LineStyle style) {
    switch (style) {
        case LineStyle::None:
            return 0;
        case LineStyle::Dash:
            return 2;
        case LineStyle::Dot:
            return 3;
        default:
            return 1;
    }
}

std::string SeriesEntryText(int index, const std::string& title) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", index + 1);
    return std::string("Ch.") + number + ":" + title;
}

void ItemAssignEditor::Load(const ChartModel& chart, int nSerFixed) {
    for (auto& l : lists_)
        l.clear();
    SeriesProp.clear();
    nSerFixed_ = nSerFixed;
    const int n = std::min<int>(static_cast<int>(chart.series.size()), kMaxSeries);
    for (int i = 0; i < n; ++i) {
        const ChartSeries& s = chart.series[i];
        TSeriesProperty p;
        p.Title = s.title;
        p.VertAxis = s.axis;
        p.Active = s.active;
        p.Width = s.lineWidth;
        p.Style = s.lineStyle;
        p.Color = s.lineColor;
        p.PointerSize = s.markerSize;
        p.PointerColor = s.markerColor;
        if (s.marker != MarkerStyle::None) {
            p.PointerStyle = s.marker;
            p.PointerInner = s.markerHollow ? 1 : 0;
        } else {
            p.PointerStyle = MarkerStyle::None;
        }
        SeriesProp.push_back(p);
        const ItemList list = !p.Active                       ? ItemList::Hidden
                              : p.VertAxis == VertAxis::Right ? ItemList::Right
                                                              : ItemList::Left;
        lists_[static_cast<int>(list)].push_back(i);
    }
    ich = n - 1;
}

ItemList ItemAssignEditor::listOf(int index) const {
    for (int l = 0; l < 3; ++l) {
        const auto& v = lists_[l];
        if (std::find(v.begin(), v.end(), index) != v.end())
            return static_cast<ItemList>(l);
    }
    return ItemList::Hidden;
}

void ItemAssignEditor::Move(const std::vector<int>& indices, ItemList from, ItemList to) {
    if (from == to)
        return;
    auto& src = lists_[static_cast<int>(from)];
    auto& dst = lists_[static_cast<int>(to)];
    for (int i : indices) {
        auto it = std::find(src.begin(), src.end(), i);
        if (it == src.end())
            continue;
        src.erase(it);
        dst.insert(std::lower_bound(dst.begin(), dst.end(), i), i);
    }
}

void ItemAssignEditor::SetTitle(const std::string& title) {
    if (ich >= 0 && ich < NSer())
        SeriesProp[ich].Title = title;
}

void ItemAssignEditor::ApplyToChart(ChartModel& chart) {
    for (int i : lists_[static_cast<int>(ItemList::Left)]) {
        SeriesProp[i].VertAxis = VertAxis::Left;
        SeriesProp[i].Active = true;
    }
    for (int i : lists_[static_cast<int>(ItemList::Right)]) {
        SeriesProp[i].VertAxis = VertAxis::Right;
        SeriesProp[i].Active = true;
    }
    for (int i : lists_[static_cast<int>(ItemList::Hidden)])
        SeriesProp[i].Active = false;

    // Series beyond the 1000 the editor holds are left as they are, after the kept ones.
    const int nSer = std::min<int>(NSer(), static_cast<int>(chart.series.size()));
    std::vector<ChartSeries> kept;
    for (int p = 0; p < nSer; ++p) {
        const TSeriesProperty& prop = SeriesProp[p];
        if (!(p < nSerFixed_ || prop.Active))
            continue;
        ChartSeries s = std::move(chart.series[p]);
        s.title = prop.Title;
        s.axis = prop.VertAxis;
        s.active = prop.Active;
        s.lineStyle = prop.Style;
        s.lineWidth = prop.Width;
        s.lineColor = prop.Color == 0 ? 1 : prop.Color;
        s.marker = prop.PointerStyle;
        s.markerSize = prop.PointerSize;
        s.markerColor = prop.PointerColor;
        s.markerHollow = prop.PointerInner == 1;
        if (prop.PointerStyle == MarkerStyle::None) {
            s.color = s.lineColor;
        } else {
            s.color = s.markerHollow ? kChartWhite : prop.PointerColor;
        }
        kept.push_back(std::move(s));
    }
    for (std::size_t p = nSer; p < chart.series.size(); ++p) {
        kept.push_back(std::move(chart.series[p]));
    }
    chart.series = std::move(kept);

    if (optimiseAxisTitles) {
        for (VertAxis axis : {VertAxis::Left, VertAxis::Right}) {
            ChartAxis& a = axis == VertAxis::Left ? chart.left : chart.right;
            const ChartSeries* first = nullptr;
            for (const ChartSeries& s : chart.series) {
                if (s.active && s.axis == axis) {
                    first = &s;
                    break;
                }
            }
            if (first == nullptr) {
                a.title.clear();
            } else if (a.title.empty()) {
                a.title = first->title;
            }
        }
    }
}

}  // namespace nagiro
