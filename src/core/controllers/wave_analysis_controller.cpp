/*
 * Runs a zero-crossing analysis of one burst of a record. runWaveAnalysis checks the band and zero
 * level first, then reads the header and burst, band-pass filters if asked, and resolves a "mean"
 * level. It splits the burst into waves and forms statistics from a ranked copy. addWaveLine
 * writes each representative wave as a text line plus typed values, and analysedRecord builds the
 * one output record. Every CalcError thrown inside the recordFailure lambda becomes the result's
 * failure, and goOn at 0 and 50 lets a cancel leave the result without output.
 */
#include "controllers/wave_analysis_controller.h"

#include <algorithm>
#include <cmath>

#include "common/field_parse.h"
#include "common/messages.h"
#include "format/number_format.h"

namespace nagiro {

namespace {

// Attaches the input's name to a CalcError from readFloat and rethrows it, so the failure says
// which input was wrong; other exceptions pass through unchanged.
double readNumber(const std::string& text, const char* input) {
    try {
        return readFloat(text);
    } catch (CalcError& e) {
        e.setInput(input);
        throw;
    }
}

// Gives " m" for "m" and nothing for an empty unit, so a unitless line has no trailing space.
std::string withUnit(const std::string& unit) {
    return unit.empty() ? std::string() : " " + unit;
}

// One representative wave: "Hmax =1.234 m, Tmax =5.678 s" and its two typed values; a wave
// that could not be formed (too few waves) says so and adds no values.
void addWaveLine(WaveAnalysisResult& r, const WaveProperty& w, const char* hName, const char* tName,
                 const char* hKey, const char* tKey, int needed) {
    const std::string unit = withUnit(r.unit);
    // needed only shapes the message: 30 gives "fewer than 30 waves", 1 gives "no wave"; no typed
    // values are added, so the values list has gaps where statistics are absent.
    if (w.App == kMissingStatistic) {
        const std::string why =
            needed > 1 ? "fewer than " + std::to_string(needed) + " waves" : "no wave";
        r.lines.push_back(std::string(hName) + " = -, " + tName + " = - (" + why + ")");
        return;
    }
    // The same formatted text goes into the line and into the value's text field, so both show
    // identical digits.
    const std::string h = formatFixed(w.App, 5, 3);
    const std::string t = formatFixed(w.T, 5, 3);
    r.lines.push_back(std::string(hName) + " =" + h + unit + ", " + tName + " =" + t + " s");
    finite(w.App);
    finite(w.T);
    r.values.push_back({hKey, hName, w.App, r.unit, h});
    r.values.push_back({tKey, tName, w.T, "s", t});
}

// The burst as analysed, as a record of one item and one burst.
TimeSeriesRecord analysedRecord(const RecordHeader& source, int item, int burst,
                                const WaveAnalysisResult& r, bool filtered) {
    RecordHeader h;
    h.comment = source.comment;
    // item is already an index from 0, checked by readRecordIndex, so the copy keeps the item's
    // name, unit and scale.
    RecordItem out = source.items[static_cast<std::size_t>(item)];
    if (filtered)
        out.scale.reset();  // the filtered values need a scale of their own
    h.items = {out};
    h.samplesPerBurst = source.samplesPerBurst;
    h.burstCount = 1;
    h.sampling = source.sampling;
    h.burstInterval = source.burstInterval;
    // The one-burst output starts at the time of sample 0 of the analysed burst, not at the file's
    // start.
    h.startTime = source.sampleTime(burst, 0);
    TimeSeriesRecord record{std::move(h), {RecordBurst{}}};
    record.bursts[0].items.push_back(ItemSamples::fromValues(r.record));
    return record;
}

}  // namespace

ResultGrid WaveAnalysisResult::waveList() const {
    ResultGrid g;
    // The unit appears in parentheses only when the item has one, e.g. "H (m)" or plain "H".
    const std::string u = unit.empty() ? std::string() : " (" + unit + ")";
    g.reset({"No.", "st (s)", "et (s)", "H" + u, "Hc" + u, "T (s)", "Tzp (s)", "Tpp (s)"});
    for (std::size_t i = 0; i < crossing.waves.size(); ++i) {
        const WaveProperty& w = crossing.waves[i];
        auto f = [](double v) { return FormatGeneral(v, 7, 2); };
        g.addRow({std::to_string(i + 1), f(w.st), f(w.et), f(w.App), f(w.Azp), f(w.T), f(w.Tzp),
                  f(w.Tpp)});
    }
    return g;
}

WaveAnalysisResult runWaveAnalysis(const WaveAnalysisInputs& in, const WaveAnalysisRecords& records,
                                   const CoefficientSet&, Prompts&,
                                   const ProgressCallback& progress) {
    WaveAnalysisResult r;
    recordFailure(r, [&] {
        // Inputs that need no file first, so that a mistyped option is named before any read.
        const bool filter = !in.lowFrequency.empty() || !in.highFrequency.empty();
        double f1 = 0, f2 = 0;
        if (filter) {
            f1 = readNumber(in.lowFrequency, "band");
            f2 = readNumber(in.highFrequency, "band");
            // Written as a negation so that a NaN frequency is also refused; f1 = 0.05 with f2 =
            // 0.02 is refused too.
            if (!(f1 >= 0 && f2 > f1)) {
                CalcError e{std::string(wavemsg::kBadBand)};
                e.setInput("band");
                throw e;
            }
        }
        const bool levelIsMean = in.zeroLevel == "mean";
        const double level = levelIsMean ? 0.0 : readNumber(in.zeroLevel, "zero-level");
        if (!goOn(r, progress, 0))
            return;

        const RecordHeader& header = records.elevation.header();
        if (header.items.empty() || header.samplesPerBurst < 1 || header.burstCount < 1)
            throw CalcError(std::string(sdfmsg::kNoData));
        // Returns an index from 0 after checking 1 to the count, which is why it indexes
        // header.items directly below.
        const int item = readRecordIndex(in.item, static_cast<int>(header.items.size()), "item");
        const int burst = readRecordIndex(in.burst, header.burstCount, "burst");
        r.itemName = header.items[static_cast<std::size_t>(item)].name;
        r.unit = header.items[static_cast<std::size_t>(item)].unit;
        r.dt = header.dt();
        r.record = records.elevation.readItem(burst, item).values;
        const std::size_t ns = r.record.size();
        if (ns < 2)
            throw CalcError(std::string(sdfmsg::kTooFewData));

        if (filter) {
            // The record length in seconds turns frequencies into harmonic numbers: dt = 0.5, ns =
            // 2048 gives dn = 1024; f2 = 0.5 gives 512 (cap ns/2 = 1024); f1 = 0.04 gives 41, and
            // never less than 1.
            const double dn = r.dt * static_cast<double>(ns);
            const std::int64_t nlow =
                std::min<std::int64_t>(RoundHalfAway(dn * f2), static_cast<std::int64_t>(ns / 2));
            const std::int64_t nhigh = std::max<std::int64_t>(RoundHalfAway(dn * f1), 1);
            const FilterResult fr = BandPassFilter(r.record, nhigh, nlow);
            if (fr.status == FilterResult::Status::MissingSample)
                throw CalcError(
                    msg::fill(wavemsg::kMissingBeforeFilter, std::to_string(fr.missingAt + 1)));
            if (!fr)
                throw CalcError(std::string(msg::kFloatInvalid));
        }

        if (!goOn(r, progress, 50))
            return;

        WaveProcessing method{!in.downCrossing, level};
        // The mean skips missing samples: 1.0, missing, 3.0 gives a level of 2.0; a burst of only
        // missing samples is refused.
        if (levelIsMean) {
            double sum = 0;
            std::size_t count = 0;
            for (double v : r.record) {
                if (!IsMissingSample(v)) {
                    sum += v;
                    ++count;
                }
            }
            if (count == 0)
                throw CalcError(std::string(wavemsg::kNoValidSample));
            method.ZeroLevel = sum / static_cast<double>(count);
        }
        // The whole burst, samples 0 to ns − 1, is offered; leading missing samples are skipped
        // inside ZeroCross.
        r.crossing = ZeroCross(r.record, 0, ns - 1, r.dt, method);
        switch (r.crossing.status) {
            case ZeroCrossResult::Status::Analysed:
                break;
            case ZeroCrossResult::Status::NoSample:
                throw CalcError(std::string(wavemsg::kNoValidSample));
            case ZeroCrossResult::Status::MissingSample:
                throw CalcError(
                    msg::fill(wavemsg::kMissingInRecord, std::to_string(r.crossing.missingAt + 1)));
            case ZeroCrossResult::Status::BadRange:
                throw CalcError(std::string(sdfmsg::kTooFewData));
        }
        // firstSample is the index of the first analysed sample, which equals the number of
        // leading missing samples skipped.
        if (r.crossing.firstSample > 0) {
            r.warnings.push_back(
                msg::fill(wavemsg::kLeadingMissing, std::to_string(r.crossing.firstSample)));
        }

        // The statistics sort a copy: the wave list stays in record order.
        std::vector<WaveProperty> ranked = r.crossing.waves;
        CalWaveStatistics(r.crossing.NW, ranked, r.statistics, r.Hrms);

        // A negative wave count is shown as 0.
        const int nw = std::max(r.crossing.NW, 0);
        r.lines.push_back("Number of waves =" + std::to_string(nw));
        r.values.push_back(
            {"wave_count", "Number of waves", static_cast<double>(nw), "", std::to_string(nw)});
        addWaveLine(r, r.statistics[kHighestWave], "Hmax", "Tmax", "hmax", "tmax", 1);
        addWaveLine(r, r.statistics[kTenthWave], "H1/10", "T1/10", "h1_10", "t1_10", 30);
        addWaveLine(r, r.statistics[kSignificantWave], "H1/3", "T1/3", "h1_3", "t1_3", 15);
        addWaveLine(r, r.statistics[kMeanWave], "Hmean", "Tmean", "hmean", "tmean", 1);
        // Hrms is formed from at least one wave, otherwise only a dash line is added and no value.
        if (nw >= 1) {
            const std::string h = formatFixed(r.Hrms, 5, 3);
            r.addLineValue({"hrms", "Hrms", r.Hrms, r.unit, h}, "Hrms =" + h + withUnit(r.unit));
        } else {
            r.lines.push_back("Hrms = - (no wave)");
        }
        // This is outputs[0]; the filter flag decides whether the item keeps the file's scale.
        r.outputs.push_back(analysedRecord(header, item, burst, r, filter));
        reportProgress(progress, 100);
    });
    return r;
}

}  // namespace nagiro
