#include "timeseries/header_editor.h"

#include <algorithm>

#include "common/calc_error.h"
#include "common/field_parse.h"
#include "common/messages.h"
#include "common/table_text.h"
#include "format/number_format.h"
#include "timeseries/date_time.h"
#include "timeseries/graph_export.h"

namespace nagiro {

namespace {

bool validUnit(int unit) {
    return unit >= 0 && unit < static_cast<int>(TimeUnitTable.size());
}

std::string dateTimeText(double days) {
    try {
        return FormatDateTimeMs(days);
    } catch (const CalcError&) {
        return formatShortest(days);
    }
}

// "yyyy/mm/dd hh:nn:ss zzz": the date and time, and the milliseconds when given.
double readStartTime(const std::string& text) {
    const std::optional<double> days = ParseDateTimeLine(text);
    if (!days)
        throw CalcError(msg::fill(headermsg::kNotADateTime, text));
    return *days;
}

}  // namespace

std::string CommentForMemo(const std::string& comment) {
    std::string c = comment;
    while (!c.empty() && static_cast<unsigned char>(c.back()) <= 0x20)
        c.pop_back();
    std::string out;
    out.reserve(c.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i] == '\r') {
            out += '\n';
            if (i + 1 < c.size() && c[i + 1] == '\n')
                ++i;
        } else {
            out += c[i];
        }
    }
    return out;
}

std::string CommentFromMemo(const std::string& memo) {
    std::string out;
    out.reserve(memo.size() + 16);
    for (char ch : memo) {
        if (ch == '\n')
            out += "\r\n";
        else if (ch != '\r')
            out += ch;
    }
    return out;
}

HeaderView DisplayHeader(SdfDataSet& ds, TAccessMode mode) {
    HeaderView v;
    const bool save = mode == TAccessMode::mdSave;
    ds.acMode = mode;
    v.caption = save ? headermsg::kSaveCaption : headermsg::kLoadCaption;
    v.confirmButton = save ? headermsg::kSaveButton : headermsg::kLoadButton;
    v.burstUnitEnabled = save;
    v.iterationEditable = save;
    v.comment = CommentForMemo(ds.Comment);
    v.startTime = dateTimeText(ds.StartTime);
    v.lastTime = dateTimeText(ds.LastSampleTime());
    v.sampleSize = std::to_string(ds.NS);
    v.nch = std::to_string(ds.Nch);
    v.nch2 = std::to_string(ds.Nch2);
    v.iteration = std::to_string(ds.Iteration);
    ds.SetSamplingInterval();
    v.samplingInterval = FormatGeneral(ds.SamplingInterval, 7, 2);
    v.samplingUnit = ds.SampleUnitBox;
    v.burstIntervalVisible = ds.Iteration != 1;
    v.burstInterval = std::to_string(ds.BurstInterval);
    v.burstUnit = ds.BurstInterUnit;
    const int items = std::clamp(ds.Nch + ds.Nch2, 0, kMaxItems);
    for (int n = 0; n < items; ++n) {
        const auto i = static_cast<std::size_t>(n);
        v.rows.push_back({ds.ChItem[i], ds.ChScale[i], FormatGeneral(ds.A[i], 7, 2),
                          FormatGeneral(ds.B[i], 7, 2)});
    }
    return v;
}

void StoreHeaderFromDialog(SdfDataSet& ds, const HeaderTexts& t) {
    // Everything is read before anything is stored.
    const double start = readStartTime(t.startTime);
    const int iteration = readIntInRange(t.iteration, 0, 32767);
    if (!validUnit(t.burstUnit))
        throw CalcError(std::string(msg::kRangeError));
    const int items = std::clamp(ds.Nch + ds.Nch2, 0, kMaxItems);
    std::vector<float> a(static_cast<std::size_t>(items)), b(a.size());
    for (int n = 0; n < items; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const HeaderRow row = i < t.rows.size() ? t.rows[i] : HeaderRow{};
        a[i] = static_cast<float>(readFloat(row[2]));
        b[i] = static_cast<float>(readFloat(row[3]));
        CheckScaleFactor(a[i], n, "A");
        CheckScaleFactor(b[i], n, "B");
    }
    ds.Comment = CommentFromMemo(t.comment);
    ds.StartTime = start;
    ds.BurstInterUnit = static_cast<uint8_t>(t.burstUnit);
    ds.Iteration = static_cast<int16_t>(iteration);
    for (int n = 0; n < items; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const HeaderRow row = i < t.rows.size() ? t.rows[i] : HeaderRow{};
        ds.ChItem[i] = row[0];
        ds.ChScale[i] = row[1];
        ds.A[i] = a[i];
        ds.B[i] = b[i];
    }
}

std::string ChooseSamplingUnit(SdfDataSet& ds, int unit) {
    if (validUnit(unit))
        ds.SampleUnitBox = static_cast<uint8_t>(unit);
    ds.SetSamplingInterval();
    return FormatGeneral(ds.SamplingInterval, 7, 2);
}

bool EditSamplingInterval(SdfDataSet& ds, const std::string& text, int unit, Prompts& prompts,
                          std::string& rewritten) {
    const std::optional<int> dt = tryReadInt(text);
    if (!dt || *dt <= 0 || !validUnit(unit)) {
        prompts.error(std::string(headermsg::kPositiveInteger));
        return false;
    }
    ds.DT = *dt;
    ds.SampInterUnit = static_cast<uint8_t>(unit);
    ds.SampleUnitBox = static_cast<uint8_t>(unit);
    ds.SetSamplingInterval();
    rewritten = FormatGeneral(ds.SamplingInterval, 7, 2);
    ds.isChanged = true;
    return true;
}

bool LoadHeaderCommand(SdfDataSet& ds, const HeaderTexts& texts, Prompts& prompts) {
    StoreHeaderFromDialog(ds, texts);
    if (!ds.LoadBlockData(0, prompts))
        return false;
    if (ds.isChanged) {
        if (ds.isFileKind == TFileKind::flkdSDF && !ds.LoadsFromMemory()) {
            if (prompts.warningYesNo(std::string(headermsg::kParametersChanged)))
                ds.isChanged = ds.SaveSDFHeader(ds.SDFfile);
        } else {
            prompts.information(std::string(headermsg::kTsdKeepsNoChanges));
            ds.isChanged = false;
        }
    }
    return true;
}

std::string SaveHeaderCommand(SdfDataSet& ds, const std::string& FL, TFileKind kind,
                              const HeaderTexts& texts, Prompts& prompts) {
    const std::string_view ext = kind == TFileKind::flkdSDF ? ".SDF" : ".TSD";
    const std::string target =
        HasExtension(FL, ext) ? FL
                              : WithExtension(FL, kind == TFileKind::flkdSDF ? ".sdf" : ".tsd");
    const TimeSeriesHeader before = ds;
    StoreHeaderFromDialog(ds, texts);
    bool saved = false;
    try {
        saved = ds.SaveHeaderAs(target, prompts);
    } catch (...) {
        static_cast<TimeSeriesHeader&>(ds) = before;
        throw;
    }
    if (!saved) {
        static_cast<TimeSeriesHeader&>(ds) = before;
        return {};
    }
    return target;
}

// ---------------------------------------------------------------- block mode

namespace {

CellRange clipped(const std::vector<HeaderRow>& cells, CellRange s) {
    const int rows = static_cast<int>(cells.size());
    const int cols = static_cast<int>(HeaderRow{}.size());
    s.top = std::max(s.top, 0);
    s.left = std::max(s.left, 0);
    s.bottom = std::min(s.bottom, rows - 1);
    s.right = std::min(s.right, cols - 1);
    return s;
}

}  // namespace

std::string GridCopyText(const std::vector<HeaderRow>& cells, CellRange selection) {
    const CellRange s = clipped(cells, selection);
    std::vector<std::vector<std::string>> block;
    for (int r = s.top; r <= s.bottom; ++r) {
        std::vector<std::string> row;
        for (int c = s.left; c <= s.right; ++c)
            row.push_back(cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        block.push_back(std::move(row));
    }
    return TableClipboardText(block);
}

bool GridPaste(std::vector<HeaderRow>& cells, CellRange selection, std::string_view text) {
    if (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n")
        text.remove_suffix(2);
    std::vector<std::vector<std::string>> block;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find("\r\n", start);
        const std::string_view line =
            text.substr(start, end == text.npos ? text.npos : end - start);
        std::vector<std::string> row;
        std::size_t cs = 0;
        while (true) {
            const std::size_t tab = line.find('\t', cs);
            row.emplace_back(line.substr(cs, tab == line.npos ? line.npos : tab - cs));
            if (tab == line.npos)
                break;
            cs = tab + 1;
        }
        block.push_back(std::move(row));
        if (end == text.npos)
            break;
        start = end + 2;
    }
    const int height = static_cast<int>(block.size());
    std::size_t widest = 0;
    for (const auto& row : block)
        widest = std::max(widest, row.size());
    const int width = static_cast<int>(widest);
    const int rows = static_cast<int>(cells.size());
    const int cols = static_cast<int>(HeaderRow{}.size());
    const CellRange& s = selection;
    bool changed = false;
    for (int tr = s.top; tr == s.top || tr <= s.bottom; tr += height) {
        for (int tc = s.left; tc == s.left || tc <= s.right; tc += width) {
            const bool firstTile = tr == s.top && tc == s.left;
            for (int i = 0; i < height; ++i) {
                const auto& row = block[static_cast<std::size_t>(i)];
                for (int j = 0; j < static_cast<int>(row.size()); ++j) {
                    const int r = tr + i, c = tc + j;
                    if (!firstTile && (r > s.bottom || c > s.right))
                        continue;  // repeats stay inside the selection
                    if (r < 0 || c < 0 || r >= rows || c >= cols)
                        continue;  // outside the grid
                    std::string& cell =
                        cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                    if (cell != row[static_cast<std::size_t>(j)]) {
                        cell = row[static_cast<std::size_t>(j)];
                        changed = true;
                    }
                }
            }
        }
    }
    return changed;
}

void GridClear(std::vector<HeaderRow>& cells, CellRange selection) {
    const CellRange s = clipped(cells, selection);
    for (int r = s.top; r <= s.bottom; ++r) {
        for (int c = s.left; c <= s.right; ++c)
            cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].clear();
    }
}

}  // namespace nagiro
