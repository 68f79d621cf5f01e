// The TSD text format, version 2 written, versions 1 and 2 read. Shift_JIS lines ending in
// CR LF: the format line, the comment (one or more lines), the start time, then (version 2)
// DT and unit, Iteration, burst interval and unit, "Nch,Nch2", NS, the A, B, item and unit
// lines, and per burst a line "No.k", NS sample lines and (Nch2 > 0) one burst-value line.
#include "timeseries/tsd_format.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "common/calc_error.h"
#include "common/field_parse.h"
#include "common/messages.h"
#include "common/shift_jis.h"
#include "format/number_format.h"
#include "timeseries/date_time.h"
#include "timeseries/file_io.h"
#include "timeseries/line_reader.h"
#include "timeseries/sdf_data_set.h"
#include "timeseries/sjis_field.h"

namespace nagiro {

namespace {

constexpr std::string_view kTsdMagic = "Time Series Data Text Format Ver.";
constexpr std::string_view kTsdVer1 = "Time Series Data Text Format Ver.1";
constexpr std::string_view kTsdVer2 = "Time Series Data Text Format Ver.2";
constexpr std::string_view kCrLf = "\r\n";

std::string_view beforeBlank(std::string_view line) {
    return line.substr(0, line.find(' '));
}

int readInt16Field(std::string_view text) {
    return readIntInRange(text, -32768, 32767);
}

// Skips the comment lines and the start-time line; false at the end of the file.
bool skipCommentAndStartTime(LineReader& lines) {
    lines.next();  // the first comment line, whatever it holds
    while (!lines.atEnd()) {
        if (ParseDateTimeLine(lines.next()))
            return true;
    }
    return false;
}

std::string valueText(int16_t raw, float a, float b) {
    if (raw == ErrorDataCode)
        return "=";
    return FormatGeneral(static_cast<double>(b) + static_cast<double>(a) * raw, 7, 2);
}

// An item name or unit as one field of its line: a line break inside it would end the line and
// a comma would split the field, shifting every later item, so they are written as a blank
// and a full-width comma.
std::string nameField(const std::string& name) {
    std::string field;
    field.reserve(name.size());
    for (char c : name) {
        if (c == ',')
            field += "，";
        else
            field += c == '\r' || c == '\n' ? ' ' : c;
    }
    return toSjis(field);
}

// The comment's lines as stored. The reader ends the comment at its first line that reads as
// a date and time, so such a line is written in quotes, which the reader strips again.
std::string commentText(const std::string& comment) {
    const std::string sjis = toSjis(comment);
    std::string out;
    for (size_t start = 0;;) {
        const size_t nl = sjis.find('\n', start);
        std::string_view line(sjis.data() + start,
                              (nl == std::string::npos ? sjis.size() : nl) - start);
        const bool crlf = nl != std::string::npos && !line.empty() && line.back() == '\r';
        if (crlf)
            line.remove_suffix(1);
        if (ParseDateTimeLine(line))
            out.append("'").append(line).append("'");
        else
            out.append(line);
        if (nl == std::string::npos)
            return out;
        out += crlf ? "\r\n" : "\n";
        start = nl + 1;
    }
}

}  // namespace

void DataTransView(std::string_view line, std::vector<std::string_view>& out) {
    out.clear();
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            out.push_back(line.substr(start));
            return;
        }
        out.push_back(line.substr(start, comma - start));
        start = comma + 1;
        if (out.size() == kMaxFields)
            return;
    }
}

std::vector<std::string> DataTrans(std::string_view line) {
    std::vector<std::string_view> views;
    DataTransView(line, views);
    return {views.begin(), views.end()};
}

std::string StripQuotes(std::string_view s) {
    if (!s.empty() && s.front() == '\'')
        s.remove_prefix(1);
    if (!s.empty() && s.back() == '\'')
        s.remove_suffix(1);
    return std::string(s);
}

int UnitIndexOf(std::string_view line) {
    for (size_t u = 0; u < TimeUnitTable.size(); ++u) {
        if (line.find(TimeUnitTable[u].longName) != std::string_view::npos) {
            return static_cast<int>(u);
        }
    }
    return 10;
}

bool SdfDataSet::ReadTSDParameters(const std::string& FL) {
    tsdIndex_ = {};
    tsio::FileSource src = tsio::FileSource::measured(FL);
    readTsdHeader(src, FL);
    memoryFile_.reset();
    return true;
}

namespace {

// What each header line must hold, named in the message of a line that does not.
namespace expect {
constexpr std::string_view kFormat = "「Time Series Data Text Format Ver.1」か「Ver.2」";
constexpr std::string_view kStartTime = "日時「yyyy/mm/dd hh:nn:ss」の行";
constexpr std::string_view kDtMsec = "サンプリング間隔 DT、ミリ秒の正の整数";
constexpr std::string_view kDt = "サンプリング間隔 DT と単位、例えば「100 msec」";
constexpr std::string_view kIteration = "ブロック数、0 以上の整数";
constexpr std::string_view kBurstInterval = "ブロック間隔と単位、例えば「1 hr」";
constexpr std::string_view kCounts = "項目数「Nch,Nch2」、Nch ≦ 999 かつ Nch + Nch2 ≦ 1000";
constexpr std::string_view kNs = "1 ブロックのデータ数 NS、0 以上の整数";
constexpr std::string_view kA = "項目ごとの係数 A、カンマ区切りの 0 以外の数";
constexpr std::string_view kB = "項目ごとの係数 B、カンマ区切りの数";
}  // namespace expect

// A header line that cannot be used: the file (when it has a name), the line, what it must
// hold, then the reader's own message.
[[noreturn]] void refuseLine(const std::string& name, uint64_t line, std::string_view expected,
                             std::string_view why) {
    std::string text = name.empty() ? std::string() : name + std::string(sdfmsg::kInFile);
    text += msg::fill(sdfmsg::kHeaderLine, std::to_string(line));
    text.append("（").append(expected).append("が要ります）: ").append(why);
    throw CalcError(text);
}

// Runs read on the line last taken from lines; a failure names the line.
template <typename Read>
auto onLine(const LineReader& lines, const std::string& name, std::string_view expected,
            Read&& read) {
    try {
        return read();
    } catch (const CalcError& e) {
        refuseLine(name, lines.lineNumber(), expected, e.what());
    }
}

}  // namespace

void SdfDataSet::readTsdHeader(tsio::ByteSource& src, const std::string& name) {
    LineReader lines(src, 0);
    const std::string formatMismatch(sdfmsg::kFormatMismatch);
    const std::string_view first = lines.next();
    if (first.find(kTsdMagic) == std::string_view::npos)
        refuseLine(name, 1, expect::kFormat, formatMismatch);
    const char vc = first.size() > 33 ? first[33] : '\0';
    if (vc < '0' || vc > '9') {
        refuseLine(name, 1, expect::kFormat,
                   msg::fill(msg::kNotAnInteger, vc == '\0' ? std::string() : std::string(1, vc)));
    }
    const int v = vc - '0';
    if (v != 1 && v != 2)
        refuseLine(name, 1, expect::kFormat, formatMismatch);

    TimeSeriesFields h = *this;
    std::string comment = StripQuotes(lines.next());
    bool foundStart = false;
    // The comment ends at the first line that reads as a date and time.
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        if (auto t = ParseDateTimeLine(line)) {
            h.StartTime = *t;
            foundStart = true;
            break;
        }
        comment += '\r';
        comment += StripQuotes(line);
    }
    if (!foundStart)
        refuseLine(name, lines.nextLineNumber(), expect::kStartTime, formatMismatch);
    h.Comment = fromSjis(comment);

    auto positiveDt = [&](std::string_view expected) {
        if (!AcceptUnusableHeader && h.DT <= 0) {
            refuseLine(name, lines.lineNumber(), expected,
                       msg::fill(sdfmsg::kBadInterval, std::to_string(h.DT)));
        }
    };
    if (v == 1) {
        lines.next();
        h.DT = onLine(lines, name, expect::kDtMsec, [&] { return readInt(lines.current()); });
        positiveDt(expect::kDtMsec);
        h.SampInterUnit = tuMsec;
        h.Iteration = 1;
        h.BurstInterval = 0;
        h.BurstInterUnit = tuSec;
        h.Nch = 0;
        h.Nch2 = 0;
    } else {
        // "<integer> <unit>": a header naming no known unit cannot be timed, so it is refused
        // here instead of carrying index 10 into the rest of the program.
        auto interval = [&](std::string_view expected, int32_t& value, uint8_t& unit) {
            const std::string_view line = lines.next();
            value = onLine(lines, name, expected, [&] { return readInt(beforeBlank(line)); });
            const int u = UnitIndexOf(line);
            if (u >= static_cast<int>(TimeUnitTable.size()))
                refuseLine(name, lines.lineNumber(), expected, formatMismatch);
            unit = static_cast<uint8_t>(u);
        };
        interval(expect::kDt, h.DT, h.SampInterUnit);
        positiveDt(expect::kDt);
        lines.next();
        h.Iteration = static_cast<int16_t>(onLine(lines, name, expect::kIteration,
                                                  [&] { return readInt16Field(lines.current()); }));
        if (h.Iteration < 0)
            refuseLine(name, lines.lineNumber(), expect::kIteration, formatMismatch);
        interval(expect::kBurstInterval, h.BurstInterval, h.BurstInterUnit);
        const std::vector<std::string> counts = DataTrans(lines.next());
        onLine(lines, name, expect::kCounts, [&] {
            h.Nch = static_cast<int16_t>(readInt16Field(counts[0]));
            h.Nch2 = static_cast<int16_t>(readInt16Field(counts.size() > 1 ? counts[1] : ""));
        });
        if (h.Nch < 0 || h.Nch > kMaxIntervalChannels || h.Nch2 < 0 || h.Nch + h.Nch2 > kMaxItems) {
            refuseLine(name, lines.lineNumber(), expect::kCounts, formatMismatch);
        }
    }
    lines.next();
    h.NS = onLine(lines, name, expect::kNs, [&] { return readInt(lines.current()); });
    if (h.NS < 0)
        refuseLine(name, lines.lineNumber(), expect::kNs, formatMismatch);

    std::vector<std::string_view> fields;
    DataTransView(lines.next(), fields);
    // Version 1 has no item counts: the A line has one field per channel.
    if (v == 1) {
        h.Nch = static_cast<int16_t>(std::min(fields.size(), size_t{32767}));
        if (h.Nch > kMaxIntervalChannels)
            refuseLine(name, lines.lineNumber(), expect::kA, formatMismatch);
    }
    const size_t items = static_cast<size_t>(h.Nch + h.Nch2);
    ItemsRead found(items);
    auto field = [&fields](size_t n) { return n < fields.size() ? fields[n] : std::string_view(); };
    // A value beyond the float range (1e39) becomes INF in the float field: refused by name.
    onLine(lines, name, expect::kA, [&] {
        for (size_t n = 0; n < items; ++n) {
            found.A[n] = static_cast<float>(readFloat(field(n)));
            CheckScaleFactor(found.A[n], static_cast<int>(n), "A");
        }
        if (!AcceptUnusableHeader)
            CheckUsableHeader(1, found.A);
    });
    DataTransView(lines.next(), fields);
    onLine(lines, name, expect::kB, [&] {
        for (size_t n = 0; n < items; ++n) {
            found.B[n] = static_cast<float>(readFloat(field(n)));
            CheckScaleFactor(found.B[n], static_cast<int>(n), "B");
        }
    });
    DataTransView(lines.next(), fields);
    for (size_t n = 0; n < items; ++n)
        found.ChItem[n] = fromSjis(StripQuotes(field(n)));
    DataTransView(lines.next(), fields);
    for (size_t n = 0; n < items; ++n)
        found.ChScale[n] = fromSjis(StripQuotes(field(n)));

    // A sample line of Nch fields takes at least Nch bytes (commas and line end): a burst
    // that cannot be in the rest of the file is refused before its buffer is allocated. A
    // file without bursts has a bounded burst instead.
    const uint64_t ns = static_cast<uint64_t>(h.NS);
    const bool burstMissing =
        h.Iteration == 0
            ? (ns * static_cast<uint64_t>(h.Nch) + static_cast<uint64_t>(h.Nch2)) * 2 >
                  kMaxEmptyBurstBytes
            : ns * static_cast<uint64_t>(std::max<int>(h.Nch, 1)) > lines.remaining() + 1;
    if (burstMissing) {
        std::string text = name.empty() ? std::string() : name + ": ";
        text += msg::fill(sdfmsg::kBurstBeyondFile, std::to_string(h.NS));
        throw CalcError(text);
    }
    takeHeader(std::move(h), std::move(found));
    AddrExt = 0;
    NormaliseBurstInterval();
    SetSamplingInterval();
    ReserveMemArea();
}

std::optional<std::string> SdfDataSet::tsdHeaderText() const {
    if (Nch < 0 || Nch2 < 0 || Nch + Nch2 > kMaxItems || SampInterUnit >= TimeUnitTable.size() ||
        BurstInterUnit >= TimeUnitTable.size()) {
        return std::nullopt;
    }
    for (int n = 0; n < Nch + Nch2; ++n) {
        CheckScaleFactor(A[n], n, "A");
        CheckScaleFactor(B[n], n, "B");
    }
    CheckUsableHeader(DT, std::span<const float>(A).first(static_cast<size_t>(Nch + Nch2)));
    std::string startTime;
    try {
        startTime = FormatDateTimeMs(StartTime);
    } catch (const CalcError&) {
        return std::nullopt;
    }
    const size_t items = static_cast<size_t>(Nch + Nch2);
    auto joined = [items](auto&& textOf) {
        std::string line;
        for (size_t n = 0; n < items; ++n) {
            if (n > 0)
                line += ',';
            line += textOf(n);
        }
        line += kCrLf;
        return line;
    };
    std::string out;
    out.append(kTsdVer2).append(kCrLf);
    out.append(commentText(Comment)).append(kCrLf);
    out.append(startTime).append(kCrLf);
    out.append(std::to_string(DT)).append(" ").append(TimeUnitTable[SampInterUnit].longName);
    out.append(kCrLf);
    out.append(std::to_string(Iteration)).append(kCrLf);
    out.append(std::to_string(BurstInterval)).append(" ");
    out.append(TimeUnitTable[BurstInterUnit].longName).append(kCrLf);
    out.append(std::to_string(Nch)).append(",").append(std::to_string(Nch2)).append(kCrLf);
    out.append(std::to_string(NS)).append(kCrLf);
    out += joined([this](size_t n) { return FormatGeneral(A[n], 7, 2); });
    out += joined([this](size_t n) { return FormatGeneral(B[n], 7, 2); });
    out += joined([this](size_t n) { return nameField(ChItem[n]); });
    out += joined([this](size_t n) { return nameField(ChScale[n]); });
    return out;
}

bool SdfDataSet::SaveTSDHeader(const std::string& FL) {
    saveToMemory_ = false;
    const std::optional<std::string> out = tsdHeaderText();
    if (!out)
        return false;
    const auto sink = tsio::FileSink::open(FL, "wb");
    if (!sink)
        return false;
    const bool ok = sink->append(*out);
    if (!sink->close() || !ok)
        return false;
    tsdAppendFile_ = FL;
    tsdAppendMemory_ = false;
    tsdNextBurst_ = 0;
    return true;
}

bool SdfDataSet::WriteTSDData(int iBlock) {
    if (iBlock < 0 || NS < 0 || Nch < 0 || Nch > kMaxIntervalChannels || Nch2 < 0 ||
        Nch + Nch2 > kMaxItems || DataInt2.size() < static_cast<size_t>(Nch2)) {
        return false;
    }
    for (int j = 0; j < Nch; ++j) {
        if (DataInt[j].size() < static_cast<size_t>(NS))
            return false;
    }
    const std::string target = saveToMemory_ ? std::string() : writeTarget();
    const bool appending = saveToMemory_ ? tsdAppendMemory_ : target == tsdAppendFile_;
    // Bursts are found by counting lines, so a burst out of order would make the file
    // unreadable past it.
    if (appending && iBlock != tsdNextBurst_)
        return false;
    std::string out = "No." + std::to_string(iBlock + 1);
    out += kCrLf;
    for (int i = 0; i < NS; ++i) {
        for (int j = 0; j < Nch; ++j) {
            if (j > 0)
                out += ',';
            out += valueText(DataInt[j][i], A[j], B[j]);
        }
        out += kCrLf;
    }
    if (Nch2 > 0) {
        for (int j = 0; j < Nch2; ++j) {
            if (j > 0)
                out += ',';
            out += valueText(DataInt2[j], A[Nch + j], B[Nch + j]);
        }
        out += kCrLf;
    }
    const auto sink = openWriteSink("ab");
    if (!sink)
        return false;
    const bool ok = sink->append(out);
    if (!sink->close() || !ok)
        return false;
    if (appending)
        ++tsdNextBurst_;
    return noteBurstWritten(iBlock);
}

namespace {

// Opens the lines of the file at the first sample line of burst iBlock; throws the message when
// the burst is not there. The offsets of the burst labels passed on the
// way are kept in index, so reading the bursts of a file one after the other reads the file
// once instead of once per burst. path is empty for a file in memory, which does not change
// while the data set holds it (the index is dropped with it).
bool locateBurst(std::optional<LineReader>& lines, tsio::ByteSource& f, const std::string& path,
                 TsdBurstIndex& index, int iBlock, int NS, int Nch2) {
    const uint64_t size = f.size();
    std::error_code ec;
    const auto mtime = path.empty() ? std::filesystem::file_time_type{}
                                    : std::filesystem::last_write_time(path, ec);
    const bool valid = index.valid && index.path == path && index.size == size &&
                       index.mtime == mtime && index.ns == NS && index.nch2 == Nch2;
    if (!valid) {
        index = {};
        lines.emplace(f, 0);
        const std::string_view first = lines->next();
        const bool v1 = first == kTsdVer1;
        if (!v1 && first != kTsdVer2)
            refuseLine(path, 1, expect::kFormat, sdfmsg::kNoData);
        if (!skipCommentAndStartTime(*lines))
            refuseLine(path, lines->nextLineNumber(), expect::kStartTime, sdfmsg::kTooFewData);
        // Version 1: 6 header lines, version 2: 9 lines, after the start time.
        for (int i = 0; i < (v1 ? 6 : 9); ++i)
            lines->next();
        index.valid = true;
        index.version1 = v1;
        index.path = path;
        index.size = size;
        index.mtime = mtime;
        index.ns = NS;
        index.nch2 = Nch2;
        index.labels.push_back(lines->position());
        index.labelLines.push_back(lines->nextLineNumber());
    }
    // A version 1 file holds one burst whatever iBlock is, without a label line.
    if (index.version1) {
        lines.emplace(f, index.labels[0], index.labelLines[0]);
        return true;
    }
    const uint64_t L = static_cast<uint64_t>(NS) + (Nch2 > 0 ? 1 : 0);
    const size_t known = std::min(static_cast<size_t>(iBlock), index.labels.size() - 1);
    lines.emplace(f, index.labels[known], index.labelLines[known]);
    // A burst beyond the end stops at the end of the file instead of counting empty lines.
    for (size_t k = known; k < static_cast<size_t>(iBlock) && !lines->atEnd(); ++k) {
        for (uint64_t i = 0; i < L + 1 && !lines->atEnd(); ++i)
            lines->next();
        if (k + 1 == index.labels.size() && !lines->atEnd()) {
            index.labels.push_back(lines->position());
            index.labelLines.push_back(lines->nextLineNumber());
        }
    }
    const std::string label = "No." + std::to_string(iBlock + 1);
    if (lines->next() != label)
        refuseLine(path, lines->lineNumber(), "「" + label + "」", sdfmsg::kBadBlock);
    return true;
}

// Notes where the burst after iBlock begins once its lines have been read.
void noteBurstEnd(TsdBurstIndex& index, int iBlock, const LineReader& lines) {
    if (index.valid && !index.version1 && static_cast<size_t>(iBlock) + 1 == index.labels.size() &&
        !lines.atEnd()) {
        index.labels.push_back(lines.position());
        index.labelLines.push_back(lines.nextLineNumber());
    }
}

// The fields of the next data line of a burst, which must hold count values and end with its
// line break: a file cut short would otherwise read as a shortened value or missing samples.
// path is empty for a file in memory.
void nextDataLine(LineReader& lines, size_t count, const std::string& path,
                  std::vector<std::string_view>& fields) {
    DataTransView(lines.next(), fields);
    if (lines.lastLineEnded() && fields.size() >= count)
        return;
    std::string text = path.empty() ? std::string() : path + std::string(sdfmsg::kInFile);
    text += msg::fill(sdfmsg::kShortLine, std::to_string(lines.lineNumber()));
    text += msg::fill(sdfmsg::kLineExpects, std::to_string(count));
    throw CalcError(text);
}

}  // namespace

bool SdfDataSet::LoadTSDData(int iBlock, Prompts& prompts) {
    if (iBlock < 0 || Nch < 0 || Nch > kMaxIntervalChannels || Nch2 < 0 || NS < 0)
        return false;
    // Every channel is checked: a caller may have changed Nch or NS since the last reserve.
    bool sized = DataInt2.size() == static_cast<size_t>(Nch2);
    for (int j = 0; j < Nch && sized; ++j)
        sized = DataInt[j].size() == static_cast<size_t>(NS);
    if (!sized)
        ReserveMemArea();
    const auto src = loadSource(true);
    std::optional<LineReader> reader;
    if (!locateBurst(reader, *src, memoryFile_ ? std::string() : SDFfile, tsdIndex_, iBlock, NS,
                     Nch2)) {
        return false;
    }
    LineReader& lines = *reader;

    bool asked = false;
    // Raw value of one field; false when the user declines to mark out-of-range values.
    auto toRaw = [&](std::string_view f, float a, float b, int16_t& raw) {
        if (f.empty() || f == "=") {
            raw = ErrorDataCode;
            return true;
        }
        const double r = (readFloat(f) - static_cast<double>(b)) / static_cast<double>(a);
        const double k = std::nearbyint(r);  // halves to even
        // −32768 is the missing-sample code, so it is out of range like +32768.
        if (!(std::abs(k) <= 32767.0)) {
            if (!asked) {
                asked = true;
                if (!prompts.warningYesNo(std::string(sdfmsg::kOutOfRange)))
                    return false;
            }
            raw = ErrorDataCode;
            return true;
        }
        raw = static_cast<int16_t>(k);
        return true;
    };
    std::vector<std::string_view> fields;
    const std::string path = memoryFile_ ? std::string() : SDFfile;
    const size_t nch = static_cast<size_t>(Nch);
    for (int i = 0; i < NS; ++i) {
        nextDataLine(lines, nch, path, fields);
        for (size_t j = 0; j < nch; ++j) {
            if (!toRaw(fields[j], A[j], B[j], DataInt[j][i]))
                return false;
        }
    }
    if (Nch2 > 0) {
        nextDataLine(lines, static_cast<size_t>(Nch2), path, fields);
        for (size_t j = 0; j < static_cast<size_t>(Nch2); ++j) {
            if (!toRaw(fields[j], A[nch + j], B[nch + j], DataInt2[j]))
                return false;
        }
    }
    noteBurstEnd(tsdIndex_, iBlock, lines);
    return true;
}

bool SdfDataSet::LoadTSDChData(int iBlock, int ich, std::vector<double>& ChData) {
    if (iBlock < 0 || ich < 0 || ich >= Nch || NS < 0)
        return false;
    const auto src = loadSource(true);
    std::optional<LineReader> reader;
    if (!locateBurst(reader, *src, memoryFile_ ? std::string() : SDFfile, tsdIndex_, iBlock, NS,
                     Nch2)) {
        return false;
    }
    LineReader& lines = *reader;
    std::vector<std::string_view> fields;
    const std::string path = memoryFile_ ? std::string() : SDFfile;
    ChData.resize(static_cast<size_t>(NS));
    for (int i = 0; i < NS; ++i) {
        nextDataLine(lines, static_cast<size_t>(Nch), path, fields);
        const std::string_view f = fields[static_cast<size_t>(ich)];
        ChData[static_cast<size_t>(i)] =
            f.empty() || f == "=" ? MissingPhysicalValue : readFloat(f);
    }
    // The burst line belongs to the burst: a file cut inside it is as incomplete.
    if (Nch2 > 0)
        nextDataLine(lines, static_cast<size_t>(Nch2), path, fields);
    noteBurstEnd(tsdIndex_, iBlock, lines);
    return true;
}

}  // namespace nagiro
