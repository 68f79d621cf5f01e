/*
 * Implements the record types: time steps converted through TimeUnitTable, the missing-value test,
 * per-item samples with a missing mask, and the conversion of a data set's header into a
 * RecordHeader. fromValues, set and setMissing all keep values[i] equal to MissingPhysicalValue
 * wherever missing[i] is set. missingSamples builds an all-missing record for a tool to fill
 * through set, and RecordHeaderOf splits the header's flat item arrays into interval items
 * followed by burst items.
 */
#include "timeseries/time_series_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nagiro {

double TimeStep::seconds() const {
    if (unit >= TimeUnitTable.size())
        return std::numeric_limits<double>::quiet_NaN();
    return count * TimeUnitTable[unit].seconds;
}

double TimeStep::days() const {
    if (unit >= TimeUnitTable.size())
        return std::numeric_limits<double>::quiet_NaN();
    return count * TimeUnitTable[unit].days;
}

std::optional<TimeStep> WholeTimeStep(double seconds) {
    // !(seconds > 0) also rejects NaN, since every comparison with NaN is false.
    if (!(seconds > 0) || !std::isfinite(seconds))
        return std::nullopt;
    // Units are tried from largest to smallest, so the first unit whose count is whole (within
    // 1e-9 relative) and between 1 and INT32_MAX is returned.
    for (int u = tuDays; u >= tuUsec; --u) {
        const double q = seconds / TimeUnitTable[static_cast<std::size_t>(u)].seconds;
        const double n = std::round(q);
        if (n >= 1 && n <= std::numeric_limits<int32_t>::max() && std::abs(n - q) <= 1e-9 * q)
            return TimeStep{static_cast<int32_t>(n), static_cast<uint8_t>(u)};
    }
    return std::nullopt;
}

bool IsMissingValue(double v) {
    const double e = static_cast<double>(ErrorDataValue);
    // The range test is negated so that NaN, which fails both comparisons, counts as missing.
    return !(v < e && v > -e);
}

ItemSamples ItemSamples::fromValues(std::vector<double> values) {
    ItemSamples s;
    s.missing.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (IsMissingValue(values[i])) {
            s.missing[i] = true;
            // Overwriting the missing entry keeps the value array and the mask in agreement.
            values[i] = MissingPhysicalValue;
        }
    }
    s.values = std::move(values);
    return s;
}

void ItemSamples::set(std::size_t i, double v) {
    if (IsMissingValue(v)) {
        setMissing(i);
        return;
    }
    values[i] = v;
    missing[i] = false;
}

void ItemSamples::setMissing(std::size_t i) {
    values[i] = MissingPhysicalValue;
    missing[i] = true;
}

std::size_t ItemSamples::missingCount() const {
    return static_cast<std::size_t>(std::count(missing.begin(), missing.end(), true));
}

double RecordHeader::sampleTime(int k, int i) const {
    return startTime + k * burstInterval.days() + i * sampling.days();
}

TimeSeriesRecord TimeSeriesRecord::missingSamples(RecordHeader header) {
    TimeSeriesRecord r;
    // Negative counts give empty vectors instead of wrapping to huge sizes.
    const auto ns = static_cast<std::size_t>(std::max(header.samplesPerBurst, 0));
    RecordBurst burst;
    burst.items.assign(header.items.size(), ItemSamples(ns));
    burst.burstValues = ItemSamples(header.burstItems.size());
    r.bursts.assign(static_cast<std::size_t>(std::max(header.burstCount, 0)), burst);
    // The header is moved only after its counts have been read above.
    r.header = std::move(header);
    return r;
}

RecordHeader RecordHeaderOf(const TimeSeriesHeader& h) {
    RecordHeader r;
    r.comment = h.Comment;
    // Trailing spaces and control bytes (any byte up to 0x20) are dropped.
    while (!r.comment.empty() && static_cast<unsigned char>(r.comment.back()) <= 0x20)
        r.comment.pop_back();
    const int nch = std::clamp<int>(h.Nch, 0, kMaxIntervalChannels);
    // nch2 is clamped to what remains after nch, so nch + nch2 never exceeds kMaxItems; burst
    // items take the indices after the interval items.
    const int nch2 = std::clamp<int>(h.Nch2, 0, kMaxItems - nch);
    const auto item = [&h](int j) {
        const auto n = static_cast<std::size_t>(j);
        return RecordItem{h.ChItem[n], h.ChScale[n], ItemScale{h.A[n], h.B[n]}};
    };
    for (int j = 0; j < nch; ++j)
        r.items.push_back(item(j));
    for (int j = 0; j < nch2; ++j)
        r.burstItems.push_back(item(nch + j));
    r.samplesPerBurst = h.NS;
    r.burstCount = h.Iteration;
    r.sampling = {h.DT, h.SampInterUnit};
    r.burstInterval = {h.BurstInterval, h.BurstInterUnit};
    r.startTime = h.StartTime;
    return r;
}

}  // namespace nagiro
