// The SDF binary format ("Standard Burst-Interval Data Format"), versions 1 to 4 read,
// version 4 written. Layout (little-endian):
//   0                 header record, 256 bytes
//   256               item records, 32 bytes each, then blanks up to NRecPm·256
//   NRecPm·256        bursts, LRecBlock = (NS·Nch + Nch2)·2 bytes each, packed (version 4;
//                     versions 1–3 start each burst on a 256-byte boundary)
//   AddrExt           extended comment (u16 length + bytes) when the comment exceeds 160 bytes
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/calc_error.h"
#include "common/messages.h"
#include "common/replacement_file.h"
#include "common/shift_jis.h"
#include "timeseries/burst_split.h"
#include "timeseries/byte_io.h"
#include "timeseries/file_io.h"
#include "timeseries/sample_scaling.h"
#include "timeseries/sdf_data_set.h"
#include "timeseries/sjis_field.h"

namespace nagiro {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSdfMagic = "Standard Burst-Interval Data Format Ver.";
constexpr size_t kRecord = 256;
constexpr size_t kItemRecord = 32;
constexpr size_t kCommentBytes = 160;

// Bytes up to the first zero byte.
std::string_view untilZero(std::string_view s) {
    return s.substr(0, s.find('\0'));
}

std::string trimTrailingControl(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 0x20)
        s.remove_suffix(1);
    return std::string(s);
}

uint64_t recordsInFront(int items) {
    return static_cast<uint64_t>(items) / 8 + 1 + (items % 8 > 0);
}

}  // namespace

bool SdfDataSet::ReadSDFParameters(const std::string& FL, Prompts& prompts,
                                   const ProgressCallback& progress) {
    tsio::FileSource src = tsio::FileSource::measured(FL);
    if (!readSdfHeader(src, prompts, progress, &FL, nullptr))
        return false;
    memoryFile_.reset();
    return true;
}

bool SdfDataSet::readSdfHeader(tsio::ByteSource& src, Prompts& prompts,
                               const ProgressCallback& progress, const std::string* updatePath,
                               std::optional<std::string>* updatedImage) {
    const uint64_t size = src.size();
    std::string head(kRecord, '\0');
    head.resize(src.readSome(0, head.data(), kRecord));
    const std::string_view text = untilZero(std::string_view(head).substr(0, 210));
    if (text.substr(0, kSdfMagic.size()) != kSdfMagic) {
        throw CalcError(std::string(sdfmsg::kFormatMismatch));
    }
    const char vc = text.size() > 40 ? text[40] : '\0';
    if (vc < '0' || vc > '9')
        throw CalcError(
            msg::fill(msg::kNotAnInteger, vc == '\0' ? std::string() : std::string(1, vc)));
    const int v = vc - '0';
    // Versions 1 to 4 exist; any other digit is a file of another program.
    if (v < 1 || v > 4) {
        throw CalcError(std::string(sdfmsg::kFormatMismatch));
    }
    if (v != 4 && !prompts.warningYesNo(std::string(sdfmsg::kOldFormat)))
        return false;

    TimeSeriesFields h = *this;
    h.Comment = fromSjis(text.size() > 50 ? text.substr(50, kCommentBytes) : "");
    ByteReader r(head);
    bool ok = r.skip(210) && r.read(h.Nch) && r.read(h.Nch2) && r.read(h.NS) && r.read(h.DT);
    if (v > 1)
        ok = ok && r.read(h.SampInterUnit);
    ok = ok && r.read(h.Iteration) && r.read(h.BurstInterval);
    if (v > 1)
        ok = ok && r.read(h.BurstInterUnit);
    ok = ok && r.read(h.StartTime);
    h.AddrExt = 0;
    if (ok && v == 4) {
        std::string tail;
        ok = r.readBytes(18, tail);
        if (ok && !(tail[0] == ' ' && tail[1] == ' '))
            ByteReader(tail).read(h.AddrExt);
    }
    if (!ok) {
        throw CalcError(std::string(sdfmsg::kTooFewData));
    }
    if (v == 1) {
        // Version 1 keeps both intervals in milliseconds. They are taken into their largest
        // whole units before the burst interval is normalised, so that the normalised value
        // is never mistaken for milliseconds.
        const IntervalInUnit dt = MsecToLargestUnit(h.DT);
        const IntervalInUnit bi = MsecToLargestUnit(h.BurstInterval);
        h.DT = dt.value;
        h.SampInterUnit = dt.unit;
        h.BurstInterval = bi.value;
        h.BurstInterUnit = bi.unit;
    }
    // Counts from the file decide what is allocated and where is read: they must describe a
    // record that the buffers can hold.
    if (h.Nch < 0 || h.Nch > kMaxIntervalChannels || h.Nch2 < 0 || h.Nch + h.Nch2 > kMaxItems ||
        h.NS < 0 || h.Iteration < 0 || h.SampInterUnit >= TimeUnitTable.size() ||
        h.BurstInterUnit >= TimeUnitTable.size()) {
        throw CalcError(std::string(sdfmsg::kFormatMismatch));
    }
    const int items = h.Nch + h.Nch2;
    const uint64_t burstBytes =
        (static_cast<uint64_t>(h.NS) * static_cast<uint64_t>(h.Nch) + h.Nch2) * 2;
    const uint64_t dataStart = recordsInFront(items) * kRecord;
    if (burstBytes > UINT32_MAX) {
        throw CalcError(std::string(sdfmsg::kFormatMismatch));
    }
    // The item records and the first burst must be present, so nothing larger than the file
    // itself is ever allocated; a file without bursts has a bounded burst instead.
    const bool burstMissing =
        h.Iteration == 0 ? burstBytes > kMaxEmptyBurstBytes : dataStart + burstBytes > size;
    if (kRecord + kItemRecord * items > size || burstMissing) {
        throw CalcError(std::string(sdfmsg::kTooFewData));
    }
    std::string rec;
    src.readRange(kRecord, kItemRecord * items, rec);
    ItemsRead found(static_cast<size_t>(items));
    for (int n = 0; n < items; ++n) {
        const std::string_view item(rec.data() + kItemRecord * n, kItemRecord);
        const std::string_view names = untilZero(item.substr(0, 24));
        found.ChItem[n] = fromSjis(trimTrailingControl(names.substr(0, 16)));
        found.ChScale[n] = fromSjis(trimTrailingControl(names.size() > 16 ? names.substr(16) : ""));
        ByteReader fr(item.substr(24));
        fr.read(found.A[n]);
        fr.read(found.B[n]);
        CheckScaleFactor(found.A[n], n, "A");
        CheckScaleFactor(found.B[n], n, "B");
    }
    if (!AcceptUnusableHeader)
        CheckUsableHeader(h.DT, found.A);
    if (h.AddrExt > 0 && static_cast<uint64_t>(h.AddrExt) < size) {
        // A length that runs past the end keeps the 160 bytes of the header.
        const uint64_t avail =
            std::min<uint64_t>(size - static_cast<uint64_t>(h.AddrExt), 2 + 65535);
        std::string ext;
        src.readRange(static_cast<uint64_t>(h.AddrExt), avail, ext);
        ByteReader er(ext);
        std::string comment;
        if (ReadShortString(er, comment))
            h.Comment = fromSjis(comment);
    }
    // Only an update can fail after the header is taken over; it needs the one before (as far
    // as the new one replaces it: the items behind keep their values anyway).
    TimeSeriesFields previousFields;
    ItemsRead previousItems(v < 4 ? static_cast<size_t>(items) : 0);
    if (v < 4) {
        previousFields = *this;
        std::copy_n(ChItem.begin(), items, previousItems.ChItem.begin());
        std::copy_n(ChScale.begin(), items, previousItems.ChScale.begin());
        std::copy_n(A.begin(), items, previousItems.A.begin());
        std::copy_n(B.begin(), items, previousItems.B.begin());
    }
    const uint8_t previousUnitBox = SampleUnitBox;
    takeHeader(std::move(h), std::move(found));
    NormaliseBurstInterval();
    if (v < 4) {
        if (v == 1)
            SampleUnitBox = SampInterUnit;
        // The update reads every burst, so a data area cut short only shows here (as a
        // CalcError); the header read before must not outlive the failed read either way.
        auto restore = [&] {
            takeHeader(std::move(previousFields), std::move(previousItems));
            SampleUnitBox = previousUnitBox;
            ReserveMemArea();
        };
        bool updated = false;
        try {
            if (updatePath) {
                updated = UpdateDataFormat(v, *updatePath, progress);
            } else {
                updatedImage->emplace();
                updated = updateInMemory(v, src, **updatedImage, progress);
            }
        } catch (...) {
            restore();
            throw;
        }
        if (!updated) {
            restore();
            return false;
        }
    }
    SetSamplingInterval();
    ReserveMemArea();
    return true;
}

std::optional<SdfDataSet::SdfHeaderBytes> SdfDataSet::sdfHeaderBytes() {
    if (Nch < 0 || Nch2 < 0 || Nch + Nch2 > kMaxItems || NS < 0 || Iteration < 0)
        return std::nullopt;
    for (int n = 0; n < Nch + Nch2; ++n) {
        CheckScaleFactor(A[n], n, "A");
        CheckScaleFactor(B[n], n, "B");
    }
    CheckUsableHeader(DT, std::span<const float>(A).first(static_cast<size_t>(Nch + Nch2)));
    CalcRecordSizes();
    const std::string comment = toSjis(Comment);
    if (comment.size() > 65535)
        return std::nullopt;
    const int items = Nch + Nch2;

    ByteWriter w;
    w.putBytes(kSdfMagic);
    w.putBytes("4");
    w.pad(9, ' ');
    if (comment.size() > kCommentBytes) {
        AddrExt = static_cast<int64_t>(NRecPm) * 256 + static_cast<int64_t>(LRecBlock) * Iteration;
    } else {
        AddrExt = 0;
    }
    w.putField(comment, kCommentBytes);
    w.put(Nch);
    w.put(Nch2);
    w.put(NS);
    w.put(DT);
    w.put(SampInterUnit);
    w.put(Iteration);
    w.put(BurstInterval);
    w.put(BurstInterUnit);
    w.put(StartTime);
    w.put(AddrExt);
    w.pad(10, ' ');
    for (int n = 0; n < items; ++n) {
        w.putField(sjisPrefix(toSjis(ChItem[n]), 16), 16);
        w.putField(sjisPrefix(toSjis(ChScale[n]), 8), 8);
        w.put(A[n]);
        w.put(B[n]);
    }
    w.pad(static_cast<size_t>(NRecPm) * kRecord - w.size(), ' ');
    SdfHeaderBytes out{w.bytes(), {}};
    if (AddrExt > 0) {
        ByteWriter ext;
        WriteShortString(ext, comment);  // fits: checked above
        out.extension = ext.bytes();
    }
    return out;
}

bool SdfDataSet::writeSdfHeader(tsio::ByteSink& sink, const SdfHeaderBytes& bytes,
                                int64_t addrExt) {
    bool ok = sink.writeAt(0, bytes.records);
    if (ok && addrExt > 0)
        ok = sink.writeAt(static_cast<uint64_t>(addrExt), bytes.extension);
    return sink.close() && ok;
}

bool SdfDataSet::SaveSDFHeader(const std::string& FL) {
    saveToMemory_ = false;
    const std::optional<SdfHeaderBytes> bytes = sdfHeaderBytes();
    if (!bytes)
        return false;
    // An existing file keeps its bursts: only the records in front of them are rewritten.
    const auto sink = tsio::FileSink::open(FL, tsio::exists(FL) ? "r+b" : "w+b");
    return sink && writeSdfHeader(*sink, *bytes, AddrExt);
}

bool SdfDataSet::sdfBurstBytes(int iBlock, uint64_t& offset) {
    if (!burstFits())
        return false;
    CalcRecordSizes();
    // A record of burst channels only (Nch 0), or without samples (NS 0), is read, so it is
    // written too.
    if (iBlock < 0 || NS < 0 || Nch < 0 || Nch > kMaxIntervalChannels || Nch2 < 0 ||
        Nch + Nch2 > kMaxItems || DataInt2.size() < static_cast<size_t>(Nch2)) {
        return false;
    }
    for (int j = 0; j < Nch; ++j) {
        if (DataInt[j].size() < static_cast<size_t>(NS))
            return false;
    }
    offset = static_cast<uint64_t>(NRecPm) * 256 + static_cast<uint64_t>(LRecBlock) * iBlock;
    if (offset >= (uint64_t{1} << 32))
        return false;
    const size_t ns = static_cast<size_t>(NS), nch = static_cast<size_t>(Nch);
    std::vector<const int16_t*> channels(nch);
    for (size_t j = 0; j < nch; ++j)
        channels[j] = DataInt[j].data();
    std::string& bytes = ioBuffer_;
    bytes.resize((ns * nch + static_cast<size_t>(Nch2)) * 2);
    interleaveBurst(channels.data(), nch, ns, bytes.data());
    encodeInt16(DataInt2.data(), static_cast<size_t>(Nch2), bytes.data() + ns * nch * 2);
    return true;
}

bool SdfDataSet::WriteSDFData(int iBlock) {
    uint64_t p = 0;
    if (!sdfBurstBytes(iBlock, p))
        return false;
    // The header writer created the file; a missing one is not created here.
    const auto sink = openWriteSink("r+b");
    if (!sink)
        return false;
    const bool ok = sink->writeAt(p, ioBuffer_);
    if (!sink->close() || !ok)
        return false;
    return noteBurstWritten(iBlock);
}

bool SdfDataSet::burstFits() const {
    if (Nch < 0 || Nch > kMaxIntervalChannels || Nch2 < 0 || Nch + Nch2 > kMaxItems || NS < 0) {
        return false;
    }
    const uint64_t bytes = (static_cast<uint64_t>(NS) * static_cast<uint64_t>(Nch) + Nch2) * 2;
    return bytes <= UINT32_MAX;
}

bool SdfDataSet::LoadSDFData(int iBlock) {
    if (iBlock < 0 || Nch < 0 || Nch > kMaxIntervalChannels || Nch2 < 0 || NS < 0)
        return false;
    if (!burstFits())
        return false;
    CalcRecordSizes();
    bool sized = DataInt2.size() >= static_cast<size_t>(Nch2);
    for (int j = 0; j < Nch; ++j)
        sized = sized && DataInt[j].size() >= static_cast<size_t>(NS);
    if (!sized)
        ReserveMemArea();
    const auto src = loadSource(false);
    std::string& bytes = ioBuffer_;
    const uint64_t burst =
        static_cast<uint64_t>(NRecPm) * 256 + static_cast<uint64_t>(LRecBlock) * iBlock;
    const size_t ns = static_cast<size_t>(NS), nch = static_cast<size_t>(Nch);
    // Blocks of about 1 MiB of whole sample rows, each split into the channels while it is
    // still in the cache: the burst passes through memory once.
    const size_t rowBytes = 2 * nch;
    if (nch > 0) {
        const size_t rowsPerBlock = std::max<size_t>(1, kChannelReadBlock / rowBytes);
        std::vector<int16_t*> channels(nch);
        for (size_t first = 0; first < ns; first += rowsPerBlock) {
            const size_t rows = std::min(rowsPerBlock, ns - first);
            src->readRange(burst + first * rowBytes, rows * rowBytes, bytes);
            for (size_t j = 0; j < nch; ++j)
                channels[j] = DataInt[j].data() + first;
            SplitBurst(bytes.data(), nch, rows, channels.data());
        }
    }
    if (Nch2 > 0) {
        src->readRange(burst + ns * rowBytes, static_cast<size_t>(Nch2) * 2, bytes);
        decodeInt16(bytes.data(), static_cast<size_t>(Nch2), DataInt2.data());
    }
    return true;
}

bool SdfDataSet::LoadSDFChData(int iBlock, int ich, std::vector<double>& ChData) {
    if (iBlock < 0 || ich < 0 || ich >= Nch || Nch > kMaxIntervalChannels || NS < 0)
        return false;
    if (!burstFits())
        return false;
    CalcRecordSizes();
    const auto src = loadSource(false);
    const size_t ns = static_cast<size_t>(NS), nch = static_cast<size_t>(Nch);
    // The burst's interval values in blocks of about 1 MiB of whole sample rows, each picked
    // while it is still in the cache.
    const size_t rowBytes = 2 * nch;
    const size_t rowsPerBlock = std::max<size_t>(1, kChannelReadBlock / rowBytes);
    const uint64_t burst =
        static_cast<uint64_t>(NRecPm) * 256 + static_cast<uint64_t>(LRecBlock) * iBlock;
    std::string& bytes = ioBuffer_;
    ChData.resize(ns);
    // The channel's raw samples of a block are picked first, then scaled four at a time.
    std::vector<int16_t> picked(std::min(rowsPerBlock, ns));
    const double a = A[ich], b = B[ich];
    const bool streamed = ns * sizeof(double) >= kStreamedOutputBytes;
    for (size_t first = 0; first < ns; first += rowsPerBlock) {
        const size_t rows = std::min(rowsPerBlock, ns - first);
        src->readRange(burst + first * rowBytes, rows * rowBytes, bytes);
        const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 2 * ich;
        for (size_t i = 0; i < rows; ++i, p += rowBytes)
            picked[i] = static_cast<int16_t>(p[0] | (p[1] << 8));
        ScaleSamples(picked.data(), rows, a, b, ChData.data() + first, streamed);
    }
    return true;
}

bool SdfDataSet::copyOldBursts(tsio::ByteSource& from, tsio::ByteSink& to, const std::string& name,
                               const ProgressCallback& progress) {
    const uint64_t values = static_cast<uint64_t>(NS) * static_cast<uint64_t>(Nch) + Nch2;
    const uint64_t R = (values + 127) / 128;
    std::string bytes;
    const size_t ns = static_cast<size_t>(NS), nch = static_cast<size_t>(Nch);
    std::vector<int16_t*> channels(nch);
    for (size_t j = 0; j < nch; ++j)
        channels[j] = DataInt[j].data();
    const auto recode = [](int16_t* x, size_t n) {
        std::replace(x, x + n, OldErrorDataCode, ErrorDataCode);
    };
    for (int k = 0; k < Iteration; ++k) {
        const int percent = static_cast<int>(std::nearbyint(k * 100.0 / Iteration));
        if (!reportProgress(progress, percent))
            return false;
        from.readRange((NRecPm + k * R) * 256, values * 2, bytes);
        SplitBurst(bytes.data(), nch, ns, channels.data());
        decodeInt16(bytes.data() + ns * nch * 2, static_cast<size_t>(Nch2), DataInt2.data());
        for (size_t j = 0; j < nch; ++j)
            recode(DataInt[j].data(), ns);
        recode(DataInt2.data(), static_cast<size_t>(Nch2));
        uint64_t p = 0;
        if (!sdfBurstBytes(k, p) || !to.writeAt(p, ioBuffer_))
            throw CalcError(msg::fill(msg::kCannotWrite, name));
    }
    return true;
}

bool SdfDataSet::UpdateDataFormat(int v, const std::string& FL, const ProgressCallback& progress) {
    if (v < 1 || v > 3)
        return false;
    // Version 1 intervals were already taken out of milliseconds by the header reader.
    // A folder that cannot take the new file is a file error, not a silent refusal: the user
    // agreed to the update and must learn why the file did not open.
    ReplacementFile replacement(FL);
    const std::string T = replacement.tempPath();
    const std::optional<SdfHeaderBytes> header = sdfHeaderBytes();
    const auto to = header ? tsio::FileSink::open(T, tsio::exists(T) ? "r+b" : "w+b") : nullptr;
    if (!to || !to->writeAt(0, header->records) ||
        (AddrExt > 0 && !to->writeAt(static_cast<uint64_t>(AddrExt), header->extension))) {
        throw CalcError(msg::fill(msg::kCannotWrite, FL));
    }
    ReserveMemArea();
    // The replacement removes its temporary file when the copy throws or is cancelled.
    tsio::FileSource from = tsio::FileSource::opened(FL);
    const bool complete = copyOldBursts(from, *to, FL, progress);
    if (!to->close())
        throw CalcError(msg::fill(msg::kCannotWrite, FL));
    if (!complete)
        return false;
    // The rename replaces FL in one step: at no moment is neither version on disk.
    replacement.commit();
    return true;
}

bool SdfDataSet::updateInMemory(int v, tsio::ByteSource& from, std::string& image,
                                const ProgressCallback& progress) {
    if (v < 1 || v > 3)
        return false;
    const std::string name = "(メモリ上のファイル)";
    const std::optional<SdfHeaderBytes> header = sdfHeaderBytes();
    tsio::MemorySink to(image);
    if (!header || !to.writeAt(0, header->records) ||
        (AddrExt > 0 && !to.writeAt(static_cast<uint64_t>(AddrExt), header->extension))) {
        throw CalcError(msg::fill(msg::kCannotWrite, name));
    }
    ReserveMemArea();
    return copyOldBursts(from, to, name, progress);
}

}  // namespace nagiro
