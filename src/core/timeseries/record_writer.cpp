/*
 * Writes a TimeSeriesRecord as an SDF or TSD file by loading it into an SdfDataSet and running
 * that class's save sequence. writeRecord settles the target path, refuses a target that is also
 * an input, and checks the record's counts with checkShape before anything is written. It then
 * fixes one scale per item, interval items first and burst items after, each from the item's given
 * scale or from an Extent over every burst; fillHeader copies them into the data set in the same
 * order. SaveHeaderAs, one burst writer per burst and FinishSave follow, and any exception
 * abandons the pending save before it propagates.
 */
#include "timeseries/record_writer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/calc_error.h"
#include "common/messages.h"
#include "format/number_format.h"
#include "timeseries/file_io.h"
#include "timeseries/graph_export.h"
#include "timeseries/record_file.h"

namespace nagiro {

namespace {

[[noreturn]] void rangeError() {
    throw CalcError(std::string(msg::kRangeError));
}

// The one test for a stored sample: Extent and rawOf both use it, so a value left out of the range
// is also the one written as ErrorDataCode.
bool isSample(bool flaggedMissing, double v) {
    return !flaggedMissing && std::isfinite(v) && !IsMissingValue(v);
}

// The counts of the record fit the formats and its bursts are as long as the header says.
void checkShape(const TimeSeriesRecord& record) {
    const RecordHeader& h = record.header;
    const std::size_t nch = h.items.size(), nch2 = h.burstItems.size();
    // Clamped so that a negative count compares as 0 instead of wrapping in the cast; the count
    // itself is still refused by samplesPerBurst < 1 below.
    const auto ns = static_cast<std::size_t>(std::max(h.samplesPerBurst, 0));
    // burstCount is held to INT16_MAX because fillHeader narrows it into the 16-bit Iteration.
    if (nch < 1 || nch > static_cast<std::size_t>(kMaxIntervalChannels) ||
        nch + nch2 > static_cast<std::size_t>(kMaxItems) || h.samplesPerBurst < 1 ||
        h.burstCount < 1 || h.burstCount > INT16_MAX || h.sampling.count < 1 ||
        h.burstInterval.count < 0 ||
        record.bursts.size() != static_cast<std::size_t>(h.burstCount) ||
        !std::isfinite(h.sampling.seconds()) || !std::isfinite(h.burstInterval.seconds())) {
        rangeError();
    }
    // Every burst must match the header's lengths, as the later loops index each burst by the
    // header's counts.
    for (const RecordBurst& b : record.bursts) {
        if (b.items.size() != nch || b.burstValues.size() != nch2 ||
            b.burstValues.missing.size() != nch2) {
            rangeError();
        }
        for (const ItemSamples& s : b.items) {
            if (s.size() != ns || s.missing.size() != ns)
                rangeError();
        }
    }
}

// The range of an item's samples.
struct Extent {
    // Starts inverted, so an item without a single sample keeps lo > hi and ChooseItemScale
    // returns its default.
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    void add(bool flaggedMissing, double v) {
        if (isSample(flaggedMissing, v)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
};

// The scale of an item: the given one, or one chosen for the range of its samples.
ItemScale scaleOf(const RecordItem& item, const Extent& extent) {
    if (!item.scale)
        return ChooseItemScale(extent.lo, extent.hi);
    // A given scale is checked, never adjusted: A = 0 would make rawOf divide by zero.
    if (!(item.scale->A != 0) || !std::isfinite(item.scale->A) || !std::isfinite(item.scale->B))
        rangeError();
    return *item.scale;
}

int16_t rawOf(bool flaggedMissing, double v, const ItemScale& scale) {
    if (!isSample(flaggedMissing, v))
        return ErrorDataCode;
    // Example: v = 10.05, B = 10, A = 0.001 gives r = 50, stored as 50.
    const double r = (v - static_cast<double>(scale.B)) / static_cast<double>(scale.A);
    // Below 32767.5 in magnitude, rounding lands within ±32767 and never on ErrorDataCode; an
    // infinite r fails the comparison too.
    if (!(std::abs(r) < 32767.5))
        rangeError();
    return static_cast<int16_t>(RoundHalfAway(r));
}

// The data set's header from the record's, with the scales chosen.
void fillHeader(SdfDataSet& ds, const TimeSeriesRecord& record,
                const std::vector<ItemScale>& scales) {
    const RecordHeader& h = record.header;
    ds.Comment = h.comment;
    // checkShape has already bounded these counts, so the narrowing casts keep their values.
    ds.Nch = static_cast<int16_t>(h.items.size());
    ds.Nch2 = static_cast<int16_t>(h.burstItems.size());
    ds.NS = h.samplesPerBurst;
    ds.DT = h.sampling.count;
    ds.SampInterUnit = h.sampling.unit;
    ds.Iteration = static_cast<int16_t>(h.burstCount);
    ds.BurstInterval = h.burstInterval.count;
    ds.BurstInterUnit = h.burstInterval.unit;
    ds.StartTime = h.startTime;
    std::size_t n = 0;
    // Interval items then burst items, the order in which writeRecord built scales, so n indexes
    // both.
    for (const auto* list : {&h.items, &h.burstItems}) {
        for (const RecordItem& item : *list) {
            ds.ChItem[n] = item.name;
            ds.ChScale[n] = item.unit;
            ds.A[n] = scales[n].A;
            ds.B[n] = scales[n].B;
            ++n;
        }
    }
    // Sizes DataInt to Nch channels of NS samples and DataInt2 to Nch2, the buffers the burst loop
    // fills.
    ds.ReserveMemArea();
}

}  // namespace

std::optional<TFileKind> RecordKindOf(std::string_view path) {
    if (HasExtension(path, ".SDF"))
        return TFileKind::flkdSDF;
    if (HasExtension(path, ".TSD"))
        return TFileKind::flkdTSD;
    return std::nullopt;
}

ItemScale ChooseItemScale(double lo, double hi) {
    // Also catches NaN bounds, for which the comparison is false.
    if (!(lo <= hi))
        return {};
    // Halving each bound before adding keeps the midpoint finite for bounds near the double limit;
    // e.g. lo = 9.9, hi = 10.1 gives b = 10.
    const float b = lo <= 0 && hi >= 0 ? 0.0f : static_cast<float>(lo / 2 + hi / 2);
    // The largest distance from b; for 9.9..10.1 and b = 10, m is about 0.1.
    const double m = std::max(hi - b, b - lo);
    float a = SdfExportScale(m);
    // A scale below the smallest normal float has lost its digits; the raw values then stay
    // below 32767 with FLT_MIN, as m < 32767·FLT_MIN there.
    a = std::max(a, FLT_MIN);
    // SdfExportScale rounds up before the float rounding, which may take a hair off A.
    while (m / a > 32767.0)
        a = std::nextafter(a, HUGE_VALF);
    return {a, b};
}

std::optional<std::string> writeRecord(const std::string& path, const TimeSeriesRecord& record,
                                       TFileKind kind, Prompts& prompts,
                                       std::span<const std::string> readingFrom) {
    const std::string_view ext = kind == TFileKind::flkdSDF ? ".sdf" : ".tsd";
    // Kept as given when its extension already names kind; otherwise WithExtension gives it ".sdf"
    // or ".tsd".
    const std::string target = RecordKindOf(path) == kind ? path : WithExtension(path, ext);
    // Compared by identity before checkShape or any write, so a file still being read is never
    // replaced.
    for (const std::string& input : readingFrom) {
        if (tsio::samePath(target, input))
            throw CalcError(msg::fill(recordmsg::kOutputIsInput, target));
    }
    checkShape(record);

    const RecordHeader& h = record.header;
    std::vector<ItemScale> scales;
    // Each item's extent covers its samples in every burst, so one scale serves the whole file.
    for (std::size_t j = 0; j < h.items.size(); ++j) {
        Extent e;
        for (const RecordBurst& b : record.bursts) {
            for (std::size_t i = 0; i < b.items[j].size(); ++i)
                e.add(b.items[j].missing[i], b.items[j].values[i]);
        }
        scales.push_back(scaleOf(h.items[j], e));
    }
    for (std::size_t j = 0; j < h.burstItems.size(); ++j) {
        Extent e;
        for (const RecordBurst& b : record.bursts)
            e.add(b.burstValues.missing[j], b.burstValues.values[j]);
        scales.push_back(scaleOf(h.burstItems[j], e));
    }

    SdfDataSet ds;
    fillHeader(ds, record, scales);
    // false means the user declined to replace a file and nothing was written; a write failure
    // throws instead.
    if (!ds.SaveHeaderAs(target, prompts))
        return std::nullopt;
    const std::size_t nch = h.items.size();
    try {
        for (std::size_t k = 0; k < record.bursts.size(); ++k) {
            const RecordBurst& b = record.bursts[k];
            for (std::size_t j = 0; j < nch; ++j) {
                const ItemSamples& s = b.items[j];
                // DataInt[j] holds NS entries after fillHeader, and checkShape made s.size() equal
                // NS.
                for (std::size_t i = 0; i < s.size(); ++i)
                    ds.DataInt[j][i] = rawOf(s.missing[i], s.values[i], scales[j]);
            }
            for (std::size_t j = 0; j < h.burstItems.size(); ++j) {
                // Burst items' scales follow the nch interval items' in scales.
                ds.DataInt2[j] =
                    rawOf(b.burstValues.missing[j], b.burstValues.values[j], scales[nch + j]);
            }
            // Fits int, as checkShape bounded the burst count to INT16_MAX.
            const int block = static_cast<int>(k);
            const bool ok =
                kind == TFileKind::flkdSDF ? ds.WriteSDFData(block) : ds.WriteTSDData(block);
            if (!ok)
                throw CalcError(msg::fill(msg::kCannotWrite, target));
        }
        // FinishSave returns true when nothing is pending, so it may follow the last burst whether
        // or not a writer already committed the file.
        if (!ds.FinishSave())
            throw CalcError(msg::fill(msg::kCannotWrite, target));
    } catch (...) {
        // Deletes the temporary file, leaving any old file as it was; the rethrow keeps the
        // original error.
        ds.AbandonSave();
        throw;
    }
    return target;
}

}  // namespace nagiro
