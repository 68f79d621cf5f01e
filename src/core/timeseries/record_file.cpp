#include "timeseries/record_file.h"

#include <algorithm>

#include "common/calc_error.h"
#include "common/messages.h"
#include "timeseries/sample_scaling.h"

namespace nagiro {

namespace {

[[noreturn]] void rangeError() {
    throw CalcError(std::string(msg::kRangeError));
}

// Burst values from the data set's raw burst buffer, item by item with their own A and B.
ItemSamples burstValuesOf(const SdfDataSet& ds) {
    const auto nch2 = static_cast<std::size_t>(std::max<int>(ds.Nch2, 0));
    std::vector<double> values(nch2);
    for (std::size_t j = 0; j < nch2; ++j) {
        const std::size_t n = static_cast<std::size_t>(ds.Nch) + j;
        ScaleSamples(&ds.DataInt2[j], 1, ds.A[n], ds.B[n], &values[j]);
    }
    return ItemSamples::fromValues(std::move(values));
}

}  // namespace

RecordFile::RecordFile(std::string path, Prompts& prompts, ProgressCallback progress)
    : path_(std::move(path)), prompts_(prompts), progress_(std::move(progress)) {}

RecordFile::~RecordFile() = default;

const RecordHeader& RecordFile::header() {
    if (!header_) {
        auto ds = std::make_unique<SdfDataSet>();
        if (!ds->ExecLoadHeader(path_, prompts_, progress_))
            throw CalcError(msg::fill(recordmsg::kNotRead, path_));
        header_ = RecordHeaderOf(*ds);
        ds_ = std::move(ds);
    }
    return *header_;
}

void RecordFile::checkBurst(int burst) {
    if (burst < 0 || burst >= header().burstCount)
        rangeError();
}

ItemSamples RecordFile::readItem(int burst, int item) {
    checkBurst(burst);
    if (item < 0 || static_cast<std::size_t>(item) >= header_->items.size())
        rangeError();
    std::vector<double> values;
    const bool loaded = ds_->isFileKind == TFileKind::flkdSDF
                            ? ds_->LoadSDFChData(burst, item, values)
                            : ds_->LoadTSDChData(burst, item, values);
    if (!loaded)
        throw CalcError(std::string(sdfmsg::kBadBlock));
    return ItemSamples::fromValues(std::move(values));
}

RecordBurst RecordFile::readBurst(int burst) {
    checkBurst(burst);
    RecordBurst b;
    const std::size_t nch = header_->items.size();
    if (ds_->isFileKind == TFileKind::flkdSDF) {
        if (!ds_->LoadSDFData(burst))
            throw CalcError(std::string(sdfmsg::kBadBlock));
        const auto ns = static_cast<std::size_t>(std::max(ds_->NS, 0));
        for (std::size_t j = 0; j < nch; ++j) {
            std::vector<double> values(ns);
            ScaleSamples(ds_->DataInt[j].data(), ns, ds_->A[j], ds_->B[j], values.data());
            b.items.push_back(ItemSamples::fromValues(std::move(values)));
        }
    } else {
        for (std::size_t j = 0; j < nch; ++j)
            b.items.push_back(readItem(burst, static_cast<int>(j)));
        if (!header_->burstItems.empty() && !ds_->LoadTSDData(burst, prompts_))
            throw CalcError(std::string(sdfmsg::kBadBlock));
    }
    b.burstValues = header_->burstItems.empty() ? ItemSamples() : burstValuesOf(*ds_);
    return b;
}

ItemSamples RecordInMemory::readItem(int burst, int item) {
    if (burst < 0 || static_cast<std::size_t>(burst) >= record_.bursts.size())
        rangeError();
    const RecordBurst& b = record_.bursts[static_cast<std::size_t>(burst)];
    if (item < 0 || static_cast<std::size_t>(item) >= b.items.size())
        rangeError();
    return b.items[static_cast<std::size_t>(item)];
}

RecordBurst RecordInMemory::readBurst(int burst) {
    if (burst < 0 || static_cast<std::size_t>(burst) >= record_.bursts.size())
        rangeError();
    return record_.bursts[static_cast<std::size_t>(burst)];
}

TimeSeriesRecord readRecord(const std::string& path, Prompts& prompts,
                            const ProgressCallback& progress) {
    RecordFile file(path, prompts, progress);
    TimeSeriesRecord record{file.header(), {}};
    for (int k = 0; k < record.header.burstCount; ++k)
        record.bursts.push_back(file.readBurst(k));
    return record;
}

}  // namespace nagiro
