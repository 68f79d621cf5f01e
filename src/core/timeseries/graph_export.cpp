#include "timeseries/graph_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "common/calc_error.h"
#include "common/messages.h"
#include "common/parallel_chunks.h"
#include "common/replacement_file.h"
#include "format/g15_format.h"
#include "format/number_format.h"

namespace nagiro {

namespace {

// The active series among Series1 to Series3 (CSV).
std::vector<std::size_t> csvSeries(const ChartModel& chart) {
    std::vector<std::size_t> out;
    for (std::size_t s = 0; s < chart.series.size() && s < 3; ++s) {
        if (chart.series[s].active)
            out.push_back(s);
    }
    return out;
}

// The active series of the chart, at most 999 (SDF).
std::vector<std::size_t> sdfSeries(const ChartModel& chart) {
    std::vector<std::size_t> out;
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        if (chart.series[s].active && out.size() < kMaxIntervalChannels)
            out.push_back(s);
    }
    return out;
}

// Step 1: "name (unit)" split at the first "(" and the next ")".
void splitTitle(const std::string& title, std::string& name, std::string& unit) {
    const std::size_t open = title.find('(');
    const std::size_t close = open == std::string::npos ? open : title.find(')', open + 1);
    if (close == std::string::npos) {
        name = title;
        unit.clear();
        return;
    }
    name = title.substr(0, open);
    unit = title.substr(open + 1, close - open - 1);
}

// Step 5: x spacing d as (DT, unit), when it is a whole number of seconds or milliseconds.
bool wholeInterval(double d, int32_t& dt, uint8_t& unit) {
    if (!(d > 0) || !std::isfinite(d))
        return false;
    for (auto [factor, u] : {std::pair{1.0, tuSec}, std::pair{1000.0, tuMsec}}) {
        const double q = d * factor;
        if (q > static_cast<double>(std::numeric_limits<int32_t>::max()))
            continue;
        const int32_t r = RoundHalfAway(q);
        if (r > 0 && std::abs(q - r) / q < 0.001) {
            dt = r;
            unit = u;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string WithExtension(const std::string& path, std::string_view ext) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    // A leading dot (".profile") names a hidden file, not an extension.
    if (dot != std::string::npos && dot > nameStart)
        return path.substr(0, dot) + std::string(ext);
    return path + std::string(ext);
}

bool SdfExportAvailable(const ChartModel& chart) {
    return chart.bottom.title.find("(s)") != std::string::npos;
}

namespace {

// Room for the text of a chunk of rows written the longest way; its bytes are written in
// place (never cleared first) and the room is used again for the next round.
struct CsvPiece {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;

    explicit CsvPiece(std::size_t room = 0) : bytes(new char[room]) {}
    std::string_view text() const { return {bytes.get(), size}; }
};

// Hands the CSV text to take in pieces, in order: the header row, then chunks of rows.
// Formatting is most of the time, so a round of chunks (one per processor) is formatted at
// once, handed over in order, and the next round reuses the rooms: the memory stays a few
// chunks whatever the length.
void forEachGraphCsvPiece(const ChartModel& chart, const GraphCsvStyle& style,
                          const std::function<void(std::string_view)>& take) {
    const std::vector<std::size_t> active = csvSeries(chart);
    auto item = [&](std::size_t k) {
        return k < chart.items.size() ? chart.items[k] : std::string();
    };
    const std::string_view lineEnd = style.lineEnd;
    std::string header = item(0);
    for (std::size_t s : active)
        header += "," + item(s + 1);
    header += lineEnd;
    take(header);
    // The rows and their x come from the first active series that has points.
    const ChartSeries* lead = nullptr;
    for (std::size_t s : active) {
        if (chart.series[s].size() > 0) {
            lead = &chart.series[s];
            break;
        }
    }
    if (lead == nullptr)
        return;
    constexpr auto kLongestNumber =
        static_cast<std::size_t>(std::max(kG15MaxChars, kGeneralMaxChars));
    const std::size_t longestRow = (active.size() + 1) * (kLongestNumber + 1) + lineEnd.size();
    const std::size_t rows = lead->size();
    constexpr std::size_t kRowsPerChunk = 1 << 15;
    const std::size_t chunks = (rows + kRowsPerChunk - 1) / kRowsPerChunk;
    const std::size_t perRound =
        std::min<std::size_t>(chunks, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<CsvPiece> rooms;
    for (std::size_t i = 0; i < perRound; ++i)
        rooms.emplace_back(std::min(rows, kRowsPerChunk) * longestRow);
    const auto formatRounds = [&](auto write) {
        for (std::size_t round = 0; round < chunks; round += perRound) {
            const std::size_t inRound = std::min(perRound, chunks - round);
            ParallelChunks(inRound, 1, [&](std::size_t firstChunk, std::size_t lastChunk) {
                for (std::size_t c = firstChunk; c < lastChunk; ++c) {
                    const std::size_t first = (round + c) * kRowsPerChunk;
                    const std::size_t end = std::min(rows, first + kRowsPerChunk);
                    char* o = rooms[c].bytes.get();
                    for (std::size_t k = first; k < end; ++k) {
                        o = write(o, lead->x[k]);
                        for (std::size_t s : active) {
                            const ChartSeries& series = chart.series[s];
                            *o++ = ',';
                            if (k < series.y.size())
                                o = write(o, series.y[k]);
                        }
                        o = std::copy(lineEnd.begin(), lineEnd.end(), o);
                    }
                    rooms[c].size = static_cast<std::size_t>(o - rooms[c].bytes.get());
                }
            });
            for (std::size_t c = 0; c < inRound; ++c)
                take(rooms[c].text());
        }
    };
    if (style.numbers == GraphCsvStyle::Numbers::G15)
        formatRounds([](char* o, double v) { return writeG15(o, v); });
    else
        formatRounds([](char* o, double v) { return writeGeneral(o, v, 7, 2); });
}

}  // namespace

std::string GraphCsvText(const ChartModel& chart, const GraphCsvStyle& style) {
    std::string text;
    forEachGraphCsvPiece(chart, style, [&](std::string_view piece) { text += piece; });
    return text;
}

void SaveGraphCsv(const ChartModel& chart, const std::string& path, const GraphCsvStyle& style) {
    ReplacementFile file(path);
    std::FILE* f = std::fopen(file.tempPath().c_str(), "wb");
    bool ok = f != nullptr;
    if (ok) {
        try {
            forEachGraphCsvPiece(chart, style, [&](std::string_view piece) {
                ok = ok && std::fwrite(piece.data(), 1, piece.size(), f) == piece.size();
            });
        } catch (...) {
            std::fclose(f);
            throw;
        }
    }
    const bool closed = f != nullptr && std::fclose(f) == 0;
    if (!ok || !closed)
        throw CalcError(msg::fill(msg::kCannotWrite, path));
    file.commit();
}

float SdfExportScale(double m) {
    const double o = m / 32767.0;
    if (!(o > 0) || !std::isfinite(o))
        return 1.0f;
    const double v = std::pow(10.0, std::floor(std::log10(o)));
    return static_cast<float>(v * std::ceil(o / v));
}

bool PrepareSdfExport(const ChartModel& chart, SdfDataSet& ds, Prompts& prompts, double now) {
    const std::vector<std::size_t> active = sdfSeries(chart);
    if (active.empty() || chart.series[active[0]].size() < 2) {
        prompts.error(std::string(sdfmsg::kTooFewData));
        return false;
    }
    const ChartSeries& first = chart.series[active[0]];
    int32_t dt = 0;
    uint8_t unit = tuSec;
    if (!wholeInterval(first.x[1] - first.x[0], dt, unit)) {
        prompts.error(std::string(exportmsg::kIntervalRefused));
        return false;
    }
    if (first.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        prompts.error(std::string(msg::kRangeError));
        return false;
    }
    for (std::size_t j = 0; j < active.size(); ++j) {
        const ChartSeries& s = chart.series[active[j]];
        splitTitle(chart.axisOf(s).title, ds.ChItem[j], ds.ChScale[j]);
        double m = 0;
        for (double y : s.y) {
            if (std::isfinite(y))
                m = std::max(m, std::abs(y));
        }
        ds.A[j] = SdfExportScale(m);
        ds.B[j] = 0.0f;
    }
    ds.Nch = static_cast<int16_t>(active.size());
    ds.Nch2 = 0;
    ds.NS = static_cast<int32_t>(first.size());
    ds.DT = dt;
    ds.SampInterUnit = unit;
    ds.Iteration = 1;
    ds.BurstInterUnit = tuMin;
    ds.Comment.clear();
    ds.StartTime = now;
    ds.ReserveMemArea();
    return true;
}

void FillSdfExportData(const ChartModel& chart, SdfDataSet& ds) {
    const std::vector<std::size_t> active = sdfSeries(chart);
    const std::size_t nch = std::min<std::size_t>(active.size(), static_cast<std::size_t>(ds.Nch));
    ds.ReserveMemArea();
    const auto ns = static_cast<std::size_t>(std::max(ds.NS, 0));
    for (std::size_t j = 0; j < nch; ++j) {
        const ChartSeries& s = chart.series[active[j]];
        std::vector<int16_t>& raw = ds.DataInt[j];
        const double a = ds.A[j], b = ds.B[j];
        for (std::size_t k = 0; k < ns; ++k) {
            if (k >= s.y.size() || !std::isfinite(s.y[k])) {
                raw[k] = ErrorDataCode;
                continue;
            }
            const int32_t r = RoundHalfAway((s.y[k] - b) / a);
            if (r < -32767 || r > 32767)
                throw CalcError(std::string(msg::kRangeError));
            raw[k] = static_cast<int16_t>(r);
        }
    }
}

bool ExportGraphSdf(const ChartModel& chart, SdfDataSet& ds, const std::string& path,
                    Prompts& prompts, double now) {
    if (!PrepareSdfExport(chart, ds, prompts, now))
        return false;
    const std::string target = WithExtension(path, ".sdf");
    if (!ds.SaveHeaderAs(target, prompts))
        return false;
    try {
        FillSdfExportData(chart, ds);
        if (!ds.WriteSDFData(0))
            throw CalcError(msg::fill(msg::kCannotWrite, target));
        if (!ds.FinishSave())
            throw CalcError(msg::fill(msg::kCannotWrite, target));
    } catch (...) {
        ds.AbandonSave();
        throw;
    }
    return true;
}

}  // namespace nagiro
