#pragma once
// A time series as the record tools see it: physical values as doubles with a mask of the
// missing samples, the sampling interval, the start time, the names and units of the items.
// No raw 16-bit samples, no file object and no dialog state (unit boxes, file-name fields):
// the scale of the raw values is a property of the SDF file, chosen by the writer
// (record_writer.h) unless the tool gives one.
//
// Layout as in the files: bursts of samplesPerBurst samples of every interval item taken
// sampling apart, plus one value of each burst item; burstCount bursts burstInterval apart
// from startTime. Counts follow the files' limits: at most 999 interval items, 1000 items in
// all, 32767 bursts.
//
// Memory: a TimeSeriesRecord holds every burst it has, which suits the tools' outputs (one
// burst each) and short inputs. A tool reads a long file through a RecordSource
// (record_file.h), one burst or one item of one burst at a time, so that what it holds is
// bounded by one burst whatever the length of the file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "timeseries/sdf_data_set.h"

namespace nagiro {

// A time step as the files keep it: a whole number of one unit of TimeUnitTable.
struct TimeStep {
    int32_t count = 1;
    uint8_t unit = tuSec;  // index of TimeUnitTable

    double seconds() const;  // count · seconds per unit; NaN for a unit outside the table
    double days() const;     // count · days per unit; NaN likewise
    bool operator==(const TimeStep&) const = default;
};

// seconds as a whole number of the largest unit from "days" down to "usec" that holds it
// within 1e-9 (relative); nullopt when none does (not positive, not finite, below 1 µs or
// beyond 2^31 − 1 of every unit).
std::optional<TimeStep> WholeTimeStep(double seconds);

// Scale of an item's raw 16-bit samples in an SDF file: physical value = A·raw + B.
struct ItemScale {
    float A = 1.0f;
    float B = 0.0f;
    bool operator==(const ItemScale&) const = default;
};

struct RecordItem {
    std::string name;  // as the header shows it (UTF-8)
    std::string unit;
    // Readers give the file's A and B. For a record to be written: the scale to use (values
    // beyond its 16-bit range are refused), or empty to let the writer choose one.
    std::optional<ItemScale> scale;
};

// True for a value that is no sample: NaN, or not below ErrorDataValue in magnitude (the
// readers give MissingPhysicalValue for a missing sample).
bool IsMissingValue(double v);

// The samples of one item. values[i] is the physical value of sample i, or
// MissingPhysicalValue where missing[i] is set: the array goes to the numerics as it is (they
// take that value for a missing sample), while the mask says it without comparing values.
struct ItemSamples {
    std::vector<double> values;
    std::vector<bool> missing;

    ItemSamples() = default;
    // n samples, all missing.
    explicit ItemSamples(std::size_t n) : values(n, MissingPhysicalValue), missing(n, true) {}
    // From values as the readers give them: IsMissingValue marks the missing ones.
    static ItemSamples fromValues(std::vector<double> values);

    std::size_t size() const { return values.size(); }
    // Sample i = v; a v that IsMissingValue makes it missing.
    void set(std::size_t i, double v);
    void setMissing(std::size_t i);
    std::size_t missingCount() const;
};

struct RecordBurst {
    std::vector<ItemSamples> items;  // one per interval item, samplesPerBurst samples each
    ItemSamples burstValues;         // one value per burst item
};

struct RecordHeader {
    std::string comment;                 // lines separated by CR LF (CR when read from TSD)
    std::vector<RecordItem> items;       // interval items
    std::vector<RecordItem> burstItems;  // items of one value per burst
    int32_t samplesPerBurst = 0;
    int32_t burstCount = 1;
    TimeStep sampling;                 // sampling interval
    TimeStep burstInterval{0, tuSec};  // from the start of one burst to the next
    double startTime = 0;              // days since 1899-12-30 00:00, fraction = time of day

    double dt() const { return sampling.seconds(); }  // sampling interval, s
    // Time of sample i of burst k, days since 1899-12-30.
    double sampleTime(int k, int i) const;
};

struct TimeSeriesRecord {
    RecordHeader header;
    std::vector<RecordBurst> bursts;  // header.burstCount of them

    // A record of header's counts with every sample missing, for a tool to fill.
    static TimeSeriesRecord missingSamples(RecordHeader header);
};

// The header of a data set as a record header: items with their A and B, the comment without
// the trailing blanks an SDF header pads it with.
RecordHeader RecordHeaderOf(const TimeSeriesHeader& header);

}  // namespace nagiro
