/*
 * SdfDataSet members that no single format owns: the unit table, buffer sizing, interval
 * arithmetic, choosing the source for loads and the sink for saves, and the pending-save steps. A
 * save to a path runs SaveHeaderAs, which creates a ReplacementFile and writes the header to its
 * temporary path; openWriteSink then sends writes for SaveFileName to that temporary path, and
 * noteBurstWritten or FinishSave commits it. AbandonSave, also called by the destructor, drops it.
 * Loads come from memoryFile_ after LoadHeaderFromBytes, otherwise from SDFfile.
 */
#include "timeseries/sdf_data_set.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/calc_error.h"
#include "common/messages.h"
#include "format/number_format.h"
#include "timeseries/file_io.h"

namespace nagiro {

namespace fs = std::filesystem;

// Rows are in TimeUnitIndex order; week, month and year are fixed at 7, 30 and 365 days.
const std::array<TimeUnit, 9> TimeUnitTable = {{
    {"usec", "μs", 1.0e-6, 1.0 / 86400000000.0},
    {"msec", "ms", 0.001, 1.0 / 86400000.0},
    {"sec", "s", 1.0, 1.0 / 86400.0},
    {"min", "min", 60.0, 1.0 / 1440.0},
    {"hr", "h", 3600.0, 1.0 / 24.0},
    {"days", "d", 86400.0, 1.0},
    {"wk", "", 604800.0, 7.0},
    {"mo", "", 2592000.0, 30.0},
    {"yr", "y", 31536000.0, 365.0},
}};

namespace {

// Guards every table lookup, since unit indices come from files and callers.
bool validUnit(uint8_t u) {
    return u < TimeUnitTable.size();
}

}  // namespace

// DataInt starts as 999 empty channels; CalcRecordSizes then derives sizes from the default
// counts.
SdfDataSet::SdfDataSet() : DataInt(kMaxIntervalChannels) {
    CalcRecordSizes();
}

SdfDataSet::~SdfDataSet() {
    // A data set destroyed mid-save removes its temporary file and leaves the old file.
    AbandonSave();
}

void SdfDataSet::CalcRecordSizes() {
    // Counts are non-negative after every reader; a caller's negative count gives sizes of 0
    // rather than wrapping around.
    const int64_t nch = std::max<int>(Nch, 0), nch2 = std::max<int>(Nch2, 0);
    const int64_t ns = std::max<int32_t>(NS, 0);
    // Example: NS = 1000, Nch = 3, Nch2 = 2 gives (3000 + 2)·2 = 6004 bytes; the 64-bit product is
    // capped rather than truncated.
    LRecBlock = static_cast<uint32_t>(std::min<int64_t>((ns * nch + nch2) * 2, UINT32_MAX));
    const int64_t items = nch + nch2;
    // One record plus one per started group of eight items: 0 items give 1, 10 give 3, 16 give 3.
    NRecPm = static_cast<uint32_t>(items / 8 + 1 + (items % 8 > 0 ? 1 : 0));
}

void SdfDataSet::ReserveMemArea() {
    // Restores the full 999 channels in case the vector was resized elsewhere.
    DataInt.resize(kMaxIntervalChannels);
    const int nch = std::clamp<int>(Nch, 0, kMaxIntervalChannels);
    const size_t ns = static_cast<size_t>(std::max<int32_t>(NS, 0));
    for (int j = 0; j < nch; ++j)
        DataInt[j].resize(ns);
    // Only the channels of a data set hold storage, so those with storage are a prefix: the
    // release stops at the first empty one instead of visiting all 999 on every header read.
    for (int j = nch; j < kMaxIntervalChannels && DataInt[j].capacity() > 0; ++j)
        std::vector<int16_t>().swap(DataInt[j]);
    // Clamped so that a negative or oversized Nch2 cannot size the buffer past the item arrays.
    DataInt2.resize(static_cast<size_t>(std::clamp<int>(Nch2, 0, kMaxItems)));
    CalcRecordSizes();
}

void SdfDataSet::SetSamplingInterval() {
    // With either unit out of the table, SamplingInterval and TimeScale keep their previous
    // values.
    if (!validUnit(SampInterUnit) || !validUnit(SampleUnitBox))
        return;
    // Example: DT = 500 in msec shown in sec gives 500·0.001/1 = 0.5.
    SamplingInterval =
        DT * TimeUnitTable[SampInterUnit].seconds / TimeUnitTable[SampleUnitBox].seconds;
    TimeScale = std::string(TimeUnitTable[SampleUnitBox].longName);
}

void SdfDataSet::NormaliseBurstInterval() {
    // Only a record of exactly one burst is adjusted.
    if (Iteration != 1 || !validUnit(SampInterUnit) || !validUnit(BurstInterUnit))
        return;
    // A non-positive interval or sample count has no duration to normalise to.
    if (DT <= 0 || NS <= 0)
        return;
    // Continues only when the burst's span DT·NS exceeds the stated burst interval, both compared
    // in days.
    if (!(static_cast<double>(DT) * TimeUnitTable[SampInterUnit].days * NS >
          static_cast<double>(BurstInterval) * TimeUnitTable[BurstInterUnit].days)) {
        return;
    }
    // The duration counts NS + 1 sampling intervals; e.g. DT = 1 sec, NS = 3599 gives 3600 s.
    const double dur = TimeUnitTable[SampInterUnit].seconds * DT * (static_cast<double>(NS) + 1);
    // Tries ever larger units above the sampling unit; for 3600 s, min gives 60, hr gives 1, and
    // days gives 0.0417, whose rounding to 0 is off by 100 % and ends the search at 1 hr.
    for (int u = SampInterUnit + 1; u < static_cast<int>(TimeUnitTable.size()); ++u) {
        const double q = dur / TimeUnitTable[u].seconds;
        // Too many of this unit to store in 32 bits: a larger unit may still hold it.
        if (q >= 2147483647.0)
            continue;
        const int32_t n = RoundHalfAway(q);
        if (std::abs(n - q) / q > 0.001)
            break;
        // Each acceptable unit overwrites the last, so the largest one before the first failure
        // remains.
        BurstInterval = n;
        BurstInterUnit = static_cast<uint8_t>(u);
    }
}

double SdfDataSet::LastSampleTime() const {
    // An invalid unit contributes no time rather than indexing outside the table.
    const double burstDays = validUnit(BurstInterUnit) ? TimeUnitTable[BurstInterUnit].days : 0;
    const double sampleDays = validUnit(SampInterUnit) ? TimeUnitTable[SampInterUnit].days : 0;
    // In days: StartTime plus the start of the last burst plus the last sample's offset within it.
    return StartTime + (Iteration - 1.0) * BurstInterval * burstDays + (NS - 1.0) * DT * sampleDays;
}

bool SdfDataSet::ExecLoadHeader(const std::string& FL, Prompts& prompts,
                                const ProgressCallback& progress) {
    // Another extension leaves isFileKind as it was, so the reader of the previous kind is used.
    if (HasExtension(FL, ".SDF")) {
        isFileKind = TFileKind::flkdSDF;
    } else if (HasExtension(FL, ".TSD")) {
        isFileKind = TFileKind::flkdTSD;
    }
    const bool ok = isFileKind == TFileKind::flkdSDF ? ReadSDFParameters(FL, prompts, progress)
                                                     : ReadTSDParameters(FL);
    // The loaders read SDFfile, so a header read without the dialog names it too.
    if (ok)
        SDFfile = FL;
    return ok;
}

bool SdfDataSet::LoadBlockData(int iBlock, Prompts& prompts) {
    // Bytes held in memory take precedence over any path, and the kind is the one they were loaded
    // as.
    if (memoryFile_) {
        return isFileKind == TFileKind::flkdSDF ? LoadSDFData(iBlock)
                                                : LoadTSDData(iBlock, prompts);
    }
    if (HasExtension(SDFfile, ".SDF"))
        return LoadSDFData(iBlock);
    if (HasExtension(SDFfile, ".TSD"))
        return LoadTSDData(iBlock, prompts);
    return false;
}

bool SdfDataSet::LoadHeaderFromBytes(std::string bytes, TFileKind kind, Prompts& prompts,
                                     const ProgressCallback& progress) {
    isFileKind = kind;
    // The TSD burst index describes a file on disk, so it is reset for bytes in memory.
    tsdIndex_ = {};
    tsio::MemorySource src(bytes);
    std::optional<std::string> updated;
    if (kind == TFileKind::flkdSDF) {
        if (!readSdfHeader(src, prompts, progress, nullptr, &updated))
            return false;
    } else {
        readTsdHeader(src, std::string());
    }
    // When an old SDF version was updated, the kept bytes are the updated image instead of the
    // input.
    memoryFile_ = updated ? std::move(*updated) : std::move(bytes);
    // Cleared so no later save compares itself against the previously loaded path.
    SDFfile.clear();
    return true;
}

void SdfDataSet::takeHeader(TimeSeriesFields&& fields, ItemsRead&& items) {
    // Replaces only the single fields, as a slice of the base part.
    static_cast<TimeSeriesFields&>(*this) = std::move(fields);
    // Items beyond what the reader found keep their previous names, units and scales.
    const size_t n = std::min(items.ChItem.size(), ChItem.size());
    std::move(items.ChItem.begin(), items.ChItem.begin() + n, ChItem.begin());
    std::move(items.ChScale.begin(), items.ChScale.begin() + n, ChScale.begin());
    std::copy_n(items.A.begin(), n, A.begin());
    std::copy_n(items.B.begin(), n, B.begin());
}

std::unique_ptr<tsio::ByteSource> SdfDataSet::loadSource(bool measured) {
    if (memoryFile_)
        return std::make_unique<tsio::MemorySource>(*memoryFile_);
    return std::make_unique<tsio::FileSource>(measured ? tsio::FileSource::measured(SDFfile)
                                                       : tsio::FileSource::opened(SDFfile));
}

bool SdfDataSet::SaveHeaderToMemory(TFileKind kind) {
    // A memory save needs no temporary file, so any pending file save is dropped first.
    AbandonSave();
    saveToMemory_ = true;
    savedBytes_.clear();
    tsdAppendMemory_ = false;
    tsio::MemorySink sink(savedBytes_);
    if (kind == TFileKind::flkdSDF) {
        const std::optional<SdfHeaderBytes> bytes = sdfHeaderBytes();
        return bytes && writeSdfHeader(sink, *bytes, AddrExt);
    }
    const std::optional<std::string> text = tsdHeaderText();
    if (!text)
        return false;
    // The TSD header text becomes the whole buffer; the flags make the burst writers append from
    // burst 0.
    savedBytes_ = *text;
    tsdAppendMemory_ = true;
    tsdNextBurst_ = 0;
    return true;
}

std::unique_ptr<tsio::ByteSink> SdfDataSet::openWriteSink(const char* fileMode) {
    if (saveToMemory_)
        return std::make_unique<tsio::MemorySink>(savedBytes_);
    return tsio::FileSink::open(writeTarget(), fileMode);
}

std::string SdfDataSet::writeTarget() const {
    // Only while SaveFileName still names the pending target; any other name is written directly.
    if (pending_.active && tsio::samePath(SaveFileName, pending_.target))
        return pending_.temp;
    return SaveFileName;
}

bool SdfDataSet::SaveHeaderAs(const std::string& FL, Prompts& prompts) {
    AbandonSave();
    saveToMemory_ = false;
    SaveFileName = FL;
    // Saving over the loaded file is allowed only for SDF and only after a Yes; the loaded TSD
    // file throws.
    if (tsio::samePath(FL, SDFfile)) {
        if (!HasExtension(FL, ".SDF")) {
            throw CalcError(std::string(sdfmsg::kCannotOverwriteTsd));
        }
        if (!prompts.warningYesNo(std::string(sdfmsg::kOverwriteLoaded)))
            return false;
    } else if (tsio::exists(FL)) {
        if (!prompts.warningYesNo(std::string(sdfmsg::kFileExists)))
            return false;
    }
    const bool asSdf = HasExtension(FL, ".SDF");
    // The old file (if any) stays until the new one is complete (see FinishSave).
    pending_.file = std::make_shared<ReplacementFile>(FL);
    pending_.active = true;
    pending_.kind = asSdf ? TFileKind::flkdSDF : TFileKind::flkdTSD;
    pending_.target = FL;
    pending_.temp = pending_.file->tempPath();
    // One flag per SDF burst; a negative Iteration gives none.
    pending_.written.assign(static_cast<size_t>(std::max<int>(Iteration, 0)), false);
    const std::string path = pending_.temp;
    // The header goes to the temporary path, so the old file stays intact until the commit.
    const bool ok = asSdf ? SaveSDFHeader(path) : SaveTSDHeader(path);
    if (!ok) {
        AbandonSave();
        throw CalcError(msg::fill(msg::kCannotWrite, FL));
    }
    // With no bursts no burst writer would ever commit, so the header alone is committed here.
    if (Iteration <= 0)
        return FinishSave();
    return true;
}

bool SdfDataSet::noteBurstWritten(int iBlock) {
    // Writes that went to another name than the pending target do not count toward the commit.
    if (!pending_.active || !tsio::samePath(SaveFileName, pending_.target))
        return true;
    if (pending_.kind == TFileKind::flkdSDF) {
        // A block index outside the record is ignored rather than marking anything.
        if (iBlock >= 0 && static_cast<size_t>(iBlock) < pending_.written.size()) {
            pending_.written[static_cast<size_t>(iBlock)] = true;
        }
        if (std::all_of(pending_.written.begin(), pending_.written.end(),
                        [](bool b) { return b; })) {
            return FinishSave();
        }
    } else if (iBlock + 1 >= Iteration) {
        return FinishSave();
    }
    return true;
}

bool SdfDataSet::FinishSave() {
    if (!pending_.active)
        return true;
    // Marked inactive before the commit, so a failed commit is not retried by AbandonSave.
    pending_.active = false;
    const std::shared_ptr<ReplacementFile> file = std::move(pending_.file);
    try {
        file->commit();
    } catch (const CalcError&) {
        return false;
    }
    // Later TSD appends that expected the temporary file continue in the committed target.
    if (tsdAppendFile_ == pending_.temp)
        tsdAppendFile_ = pending_.target;
    return true;
}

void SdfDataSet::AbandonSave() {
    if (!pending_.active)
        return;
    pending_.active = false;
    pending_.file.reset();  // removes the temporary file
}

IntervalInUnit MsecToLargestUnit(int32_t ms) {
    // Example: 90000 ms gives 90 s, which is not whole minutes, so {90, sec}; 7200000 ms gives 2
    // hr, which is not whole days, so {2, hr}.
    if (ms % 1000 != 0)
        return {ms, tuMsec};
    const int32_t s = ms / 1000;
    if (s % 60 != 0)
        return {s, tuSec};
    if ((s / 60) % 60 != 0)
        return {s / 60, tuMin};
    // Hours are taken from ms directly, as seconds here are already a multiple of 3600.
    const int32_t h = ms / 3600000;
    if (h % 24 != 0)
        return {h, tuHr};
    return {h / 24, tuDays};
}

void CheckScaleFactor(float value, int n, const char* name) {
    if (!std::isfinite(value)) {
        throw CalcError("項目 " + std::to_string(n + 1) + " の係数 " + name +
                        " が有限の数ではありません。");
    }
}

std::optional<std::string> UnusableHeader(int32_t dt, std::span<const float> a) {
    // DT is checked before the scales, so one message names the first failing field; items are
    // numbered from 1.
    if (dt <= 0)
        return msg::fill(sdfmsg::kBadInterval, std::to_string(dt));
    for (size_t n = 0; n < a.size(); ++n) {
        // −0.0f compares equal to 0 as well.
        if (a[n] == 0.0f)
            return msg::fill(sdfmsg::kZeroScale, std::to_string(n + 1));
    }
    return std::nullopt;
}

void CheckUsableHeader(int32_t dt, std::span<const float> a) {
    if (auto why = UnusableHeader(dt, a))
        throw CalcError(*why);
}

bool HasExtension(std::string_view path, std::string_view ext) {
    // The extension includes its dot; a path without one gives an empty string, which matches no
    // ".SDF" or ".TSD".
    const std::string e = fs::path(std::string(path)).extension().string();
    return std::equal(e.begin(), e.end(), ext.begin(), ext.end(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) ==
               std::toupper(static_cast<unsigned char>(b));
    });
}

}  // namespace nagiro
