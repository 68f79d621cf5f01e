// Any bytes read as an SDF file (input starting with 'S') or a TSD file (otherwise), in
// memory; what reads is written as SDF and as TSD with the program's writers (in memory), read
// back, and compared with what was read first: the header field by field and the samples of
// the first bursts.
//
// Allowed differences, each a property of the format written:
//   both   - text goes through Shift_JIS: a byte that is no Shift_JIS character (read as
//            U+FFFD) and a character without a Shift_JIS form are written as '?'.
//   SDF    - a comment of at most 160 bytes fills its header field with trailing blanks;
//          - item names are cut to 16 bytes and units to 8 (never inside a character) and
//            lose their trailing bytes up to 0x20; a text field ends at a zero byte (the unit
//            too when the name holds one, as both share one zero-terminated record field).
//          - bursts are written only with NS >= 1 and Nch >= 1 (the writer refuses others), so
//            a file of such a data set with bursts is not complete and need not read back.
//   TSD    - the comment's line breaks (CR LF, LF) read back as CR, and each of its lines
//            loses a leading and a trailing quote (the reader strips them) unless it reads as
//            a date and time (the writer quotes such a line);
//          - in item names and units a line break is written as a blank and a comma as a
//            full-width comma (one field of one line), and they lose a leading and a trailing
//            quote like the comment's lines;
//          - A and B are written with 7 significant digits, StartTime to the millisecond
//            (years 1 to 9999 only: another start time is not written); a start time in
//            (-1, 0) is the same moment as its absolute value and may come back as that;
//          - samples are written as physical values with 7 significant digits and read back
//            as the nearest raw value: a sample may move by half a step of the new A plus the
//            rounding of its text, and becomes missing only when that takes it out of range.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "common/shift_jis.h"
#include "fuzz_support.h"
#include "timeseries/date_time.h"
#include "timeseries/sdf_data_set.h"
#include "timeseries/sjis_field.h"
#include "timeseries/tsd_format.h"

namespace {

using namespace nagiro;
using fuzz::check;

// The bursts compared: the first ones, as long as their values (and sample lines) stay within
// a budget (a TSD value is formatted and parsed, which makes large bursts the slowest part of
// a run; the reader fuzzers cover large bursts).
constexpr int kMaxBursts = 3;
constexpr uint64_t kMaxValues = 1024;
constexpr uint64_t kMaxImage = 16u << 20;

// One burst as read: the samples channel by channel, then the burst values.
std::vector<int16_t> burstOf(const SdfDataSet& ds) {
    std::vector<int16_t> out;
    for (int j = 0; j < ds.Nch; ++j)
        out.insert(out.end(), ds.DataInt[j].begin(), ds.DataInt[j].begin() + ds.NS);
    out.insert(out.end(), ds.DataInt2.begin(), ds.DataInt2.begin() + ds.Nch2);
    return out;
}

void putBurst(SdfDataSet& ds, const std::vector<int16_t>& burst) {
    size_t at = 0;
    for (int j = 0; j < ds.Nch; ++j) {
        std::copy_n(burst.begin() + static_cast<ptrdiff_t>(at), ds.NS, ds.DataInt[j].begin());
        at += static_cast<size_t>(ds.NS);
    }
    std::copy_n(burst.begin() + static_cast<ptrdiff_t>(at), ds.Nch2, ds.DataInt2.begin());
}

// Text as it comes back from Shift_JIS.
std::string throughSjis(const std::string& s) {
    return fromSjis(toSjis(s));
}

std::string replaced(std::string s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

std::string trimmedControl(std::string s) {
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 0x20)
        s.pop_back();
    return s;
}

// Equal texts, or a report of both (escaped) and a stop.
void checkText(const std::string& got, const std::string& want, const char* what) {
    if (got == want)
        return;
    auto escaped = [](const std::string& t) {
        std::string out;
        for (unsigned char c : t) {
            char buf[8];
            std::snprintf(buf, sizeof buf, c < 0x20 || c >= 0x7F ? "\\x%02X" : "%c", c);
            out += buf;
        }
        return out;
    };
    std::fprintf(stderr, "read back: \"%s\"\nexpected:  \"%s\"\n", escaped(got).c_str(),
                 escaped(want).c_str());
    fuzz::fail(what);
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void checkCounts(const SdfDataSet& a, const SdfDataSet& b) {
    check(a.Nch == b.Nch && a.Nch2 == b.Nch2 && a.NS == b.NS && a.Iteration == b.Iteration,
          "counts");
    check(a.DT == b.DT && a.SampInterUnit == b.SampInterUnit, "sampling interval");
    check(a.BurstInterval == b.BurstInterval && a.BurstInterUnit == b.BurstInterUnit,
          "burst interval");
}

void checkSdfHeader(const SdfDataSet& a, const SdfDataSet& b) {
    checkCounts(a, b);
    check(sameBits(a.StartTime, b.StartTime), "SDF start time");
    std::string comment = toSjis(a.Comment);
    comment = comment.substr(0, comment.find('\0'));
    const std::string expected = fromSjis(comment);
    const bool padded = comment.size() <= 160 && b.Comment.size() >= expected.size() &&
                        b.Comment.compare(0, expected.size(), expected) == 0 &&
                        b.Comment.find_first_not_of(' ', expected.size()) == std::string::npos;
    check(b.Comment == expected || padded, "SDF comment");
    for (int n = 0; n < a.Nch + a.Nch2; ++n) {
        std::string names = sjisPrefix(toSjis(a.ChItem[n]), 16);
        names.resize(16, ' ');
        names += sjisPrefix(toSjis(a.ChScale[n]), 8);
        names = names.substr(0, names.find('\0'));
        const std::string item = fromSjis(trimmedControl(names.substr(0, 16)));
        const std::string scale =
            fromSjis(trimmedControl(names.size() > 16 ? names.substr(16) : ""));
        checkText(b.ChItem[n], item, "SDF item name");
        checkText(b.ChScale[n], scale, "SDF unit");
        check(sameBits(a.A[n], b.A[n]) && sameBits(a.B[n], b.B[n]), "SDF scale factors");
    }
}

std::string tsdName(const std::string& name) {
    std::string s = replaced(replaced(throughSjis(name), "\r", " "), "\n", " ");
    return StripQuotes(replaced(s, ",", "，"));
}

// The moment of a start time: before 1899-12-30 the fraction is still the time of day.
double moment(double days) {
    const double whole = std::trunc(days);
    return whole + std::fabs(days - whole);
}

bool within7Digits(float a, float b) {
    return std::fabs(static_cast<double>(a) - b) <=
           6e-7 * std::fabs(static_cast<double>(a)) + 1e-44;
}

void checkTsdHeader(const SdfDataSet& a, const SdfDataSet& b) {
    checkCounts(a, b);
    check(std::fabs(moment(a.StartTime) - moment(b.StartTime)) <= 0.0005 / 86400 + 1e-9,
          "TSD start time");
    const std::string written = throughSjis(a.Comment);
    std::string comment;
    for (size_t start = 0;;) {
        const size_t nl = written.find('\n', start);
        std::string_view line(written.data() + start,
                              (nl == std::string::npos ? written.size() : nl) - start);
        if (nl != std::string::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A line that reads as a date and time is written in quotes and comes back whole.
        comment += ParseDateTimeLine(line) ? std::string(line) : StripQuotes(line);
        if (nl == std::string::npos)
            break;
        comment += '\r';
        start = nl + 1;
    }
    checkText(b.Comment, comment, "TSD comment");
    for (int n = 0; n < a.Nch + a.Nch2; ++n) {
        checkText(b.ChItem[n], tsdName(a.ChItem[n]), "TSD item name");
        checkText(b.ChScale[n], tsdName(a.ChScale[n]), "TSD unit");
        check(within7Digits(a.A[n], b.A[n]) && within7Digits(a.B[n], b.B[n]), "TSD scale factors");
    }
}

// A sample of item n written as text and read back as a raw value of the new scale factors.
void checkTsdSample(const SdfDataSet& a, const SdfDataSet& b, int n, int16_t ra, int16_t rb) {
    if (ra == ErrorDataCode) {
        check(rb == ErrorDataCode, "a missing sample stays missing");
        return;
    }
    const double va = static_cast<double>(a.B[n]) + static_cast<double>(a.A[n]) * ra;
    const double textError = 5e-7 * std::fabs(va);
    const double step = std::fabs(static_cast<double>(b.A[n]));
    if (rb == ErrorDataCode) {
        // Out of range with the new factors: |(text - B) / A| rounds beyond 32767.
        const double reach = (std::fabs(va - b.B[n]) + textError) / step;
        check(step == 0 || !(reach < 32767.5), "a sample becomes missing only out of range");
        return;
    }
    const double vb = static_cast<double>(b.B[n]) + static_cast<double>(b.A[n]) * rb;
    check(std::fabs(va - vb) <= step * 0.5000001 + textError * 1.0000001 + 1e-300,
          "a TSD sample keeps its value");
}

// Writes the data set in memory as `kind`; the bursts read from `in` go into it. Returns the
// number of bursts written, -1 when the header was not written.
int writeImage(SdfDataSet& ds, TFileKind kind, const std::vector<std::vector<int16_t>>& bursts) {
    if (!ds.SaveHeaderToMemory(kind))
        return -1;
    int written = 0;
    for (size_t k = 0; k < bursts.size(); ++k) {
        putBurst(ds, bursts[k]);
        const bool ok = kind == TFileKind::flkdSDF ? ds.WriteSDFData(static_cast<int>(k))
                                                   : ds.WriteTSDData(static_cast<int>(k));
        if (!ok)
            break;
        ++written;
    }
    return written;
}

bool loads(SdfDataSet& ds, int k, Prompts& prompts) {
    try {
        return ds.LoadBlockData(k, prompts);
    } catch (const CalcError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::FreshDataSet dataSets;
    fuzz::YesPrompts prompts;
    const TFileKind kind = size > 0 && data[0] == 'S' ? TFileKind::flkdSDF : TFileKind::flkdTSD;
    SdfDataSet& in = dataSets.get();
    try {
        if (!in.LoadHeaderFromBytes(std::string(reinterpret_cast<const char*>(data), size), kind,
                                    prompts)) {
            return 0;
        }
    } catch (const CalcError&) {
        return 0;
    }
    std::vector<std::vector<int16_t>> bursts;
    // A TSD burst costs a line per sample even without interval channels.
    const uint64_t values =
        static_cast<uint64_t>(in.NS) * static_cast<uint64_t>(std::max<int>(in.Nch, 1)) +
        static_cast<uint64_t>(in.Nch2);
    for (int k = 0; k < in.Iteration && k < kMaxBursts && (k + 1) * values <= kMaxValues; ++k) {
        try {
            if (!in.LoadBlockData(k, prompts))
                break;
        } catch (const CalcError&) {
            break;
        }
        bursts.push_back(burstOf(in));
    }
    const bool allBursts = static_cast<int>(bursts.size()) == in.Iteration;

    // SDF: the extended comment lies behind the last burst, so the image is that long.
    in.CalcRecordSizes();
    const uint64_t sdfSize = static_cast<uint64_t>(in.NRecPm) * 256 +
                             static_cast<uint64_t>(in.LRecBlock) * std::max<int>(in.Iteration, 0);
    if (sdfSize <= kMaxImage && toSjis(in.Comment).size() <= 65535) {
        const int written = writeImage(in, TFileKind::flkdSDF, bursts);
        check(written >= 0, "the SDF header of a data set that was read is written");
        check(written == static_cast<int>(bursts.size()) || in.NS < 1 || in.Nch < 1,
              "the SDF bursts of a data set that was read are written");
        const bool complete = allBursts && written == static_cast<int>(bursts.size());
        SdfDataSet back;
        bool read = false;
        try {
            read = back.LoadHeaderFromBytes(in.SavedBytes(), TFileKind::flkdSDF, prompts);
        } catch (const CalcError& e) {
            if (!(!complete && written == 0)) {
                std::fprintf(stderr, "%s\n%s\n", e.what(), in.SavedBytes().substr(0, 2000).c_str());
                fuzz::fail("a written SDF file reads back");
            }
        }
        if (read) {
            checkSdfHeader(in, back);
            for (int k = 0; k < written; ++k) {
                check(loads(back, k, prompts), "a written SDF burst reads back");
                check(burstOf(back) == bursts[static_cast<size_t>(k)], "SDF samples");
            }
        }
    }

    // TSD: a sample line takes at most 16 bytes per value.
    const uint64_t tsdSize = (static_cast<uint64_t>(std::max<int32_t>(in.NS, 0)) + 2) *
                             (static_cast<uint64_t>(in.Nch + in.Nch2) * 16 + 2) *
                             (bursts.size() + 1);
    bool timeWritable = true;
    try {
        FormatDateTimeMs(in.StartTime);
    } catch (const CalcError&) {
        timeWritable = false;
    }
    if (tsdSize <= kMaxImage && timeWritable) {
        const int written = writeImage(in, TFileKind::flkdTSD, bursts);
        check(written == static_cast<int>(bursts.size()), "a TSD file of what was read is written");
        SdfDataSet back;
        bool read = false;
        try {
            read = back.LoadHeaderFromBytes(in.SavedBytes(), TFileKind::flkdTSD, prompts);
        } catch (const CalcError& e) {
            if (!(!allBursts && written == 0)) {
                std::fprintf(stderr, "%s\n%s\n", e.what(), in.SavedBytes().substr(0, 2000).c_str());
                fuzz::fail("a written TSD file reads back");
            }
        }
        if (read) {
            checkTsdHeader(in, back);
            for (int k = 0; k < written; ++k) {
                check(loads(back, k, prompts), "a written TSD burst reads back");
                const std::vector<int16_t> got = burstOf(back);
                const std::vector<int16_t>& want = bursts[static_cast<size_t>(k)];
                size_t at = 0;
                for (int j = 0; j < in.Nch; ++j) {
                    for (int i = 0; i < in.NS; ++i, ++at)
                        checkTsdSample(in, back, j, want[at], got[at]);
                }
                for (int j = 0; j < in.Nch2; ++j, ++at)
                    checkTsdSample(in, back, in.Nch + j, want[at], got[at]);
            }
        }
    }
    dataSets.renew();
    return 0;
}
