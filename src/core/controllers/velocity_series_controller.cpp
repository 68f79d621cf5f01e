/*
 * Runs a shoaling calculation for every sample of an offshore wave record paired with a tide
 * record and writes the chosen statistics and velocities into a new one-burst time series.
 * runVelocitySeries refuses unsuitable settings, prepares one shoaling object per hardware thread,
 * reads and converts the Hs, Ts and tide items, and builds the output header from outputItems. It
 * then fills a ValueTable in rounds, with each thread calling computeSample on its own object.
 * Threads share a SampleContext in which each writes distinct table rows and increments atomic
 * counters. After the last round the table is copied into the record, fitScales relaxes fixed
 * scales that overflow, and summary lines are added.
 */
#include "controllers/velocity_series_controller.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <thread>

#include "format/number_format.h"

namespace nagiro {

namespace {

// The factor statisticOf applies to Hrms to report Hs.
constexpr double kHsOverHrms = 1.4157;

// Returned rather than thrown, so call sites read "throw refusal(...)"; the optional input name
// ties the error to a field.
CalcError refusal(const std::string& message, const char* input = nullptr) {
    CalcError e(message);
    if (input != nullptr)
        e.setInput(input);
    return e;
}

// An output item and where its value of a sample comes from.
struct OutputItem {
    RecordItem item;
    // The first three sources must stay hs, ts, tide in that order, because computeSample uses
    // their integer values to index its sample and missing arrays.
    enum class Source { hs, ts, tide, statistic, velocity, maximum, position } source;
    // An index into the model's Pcal points, used only by statistic and velocity items.
    size_t point = 0;
};

std::string pointText(double p) {
    return formatShortest(p, 15);
}

// The items of the output in their order: the copies, then statistic and velocity per point,
// then the maximum and its position.
std::vector<OutputItem> outputItems(const VelocitySeriesInputs& in, const ShoalingModel& model,
                                    bool velocityItems) {
    using S = OutputItem::Source;
    std::vector<OutputItem> items;
    if (in.saveHs)
        items.push_back({{"Hs", "m", ItemScale{0.01f, 0}}, S::hs});
    if (in.saveTs)
        items.push_back({{"Ts", "s", ItemScale{0.1f, 0}}, S::ts});
    if (in.saveTide)
        items.push_back({{"Tide", "m", ItemScale{0.001f, 0}}, S::tide});
    const std::string statistic = kSeriesStatisticCaptions[static_cast<size_t>(in.statistic)];
    const std::string velocity =
        kEnergyFluxVelocityDisplayCaptions[static_cast<size_t>(in.shoaling.velocityDisplay)];
    // One statistic item per point, followed by that point's velocity item when velocity output is
    // on, so the two alternate.
    for (size_t j = 0; j < model.Pcal().size(); ++j) {
        const std::string p = "(" + pointText(model.Pcal()[j]) + "m)";
        items.push_back({{statistic + p, "m", ItemScale{0.001f, 0}}, S::statistic, j});
        if (velocityItems)
            items.push_back({{velocity + p, "m/s", ItemScale{0.001f, 0}}, S::velocity, j});
    }
    if (in.saveMax) {
        items.push_back(
            velocityItems
                ? OutputItem{{"Max_" + velocity, "m/s", ItemScale{0.001f, 0}}, S::maximum}
                : OutputItem{{"Max_" + statistic, "m", ItemScale{0.001f, 0}}, S::maximum});
    }
    if (in.saveMaxPosition) {
        // A distance along a profile may exceed the 327 m that A = 0.01 holds: the writer picks
        // a scale for the values.
        const bool depth = model.axis() == TXItem::xiDepth;
        items.push_back({{depth ? "depth at Max" : "pos at Max", "m",
                          depth ? std::optional(ItemScale{0.01f, 0}) : std::nullopt},
                         S::position});
    }
    return items;
}

// A statistic outside the three listed cases falls to step.eta; relative divides Hrms by the
// offshore height H0.
double statisticOf(SeriesStatistic s, const MarchStep& step, double H0) {
    switch (s) {
        case SeriesStatistic::Hrms:
            return step.Hrms;
        case SeriesStatistic::Hs:
            return kHsOverHrms * step.Hrms;
        case SeriesStatistic::relative:
            return step.Hrms / H0;
        default:
            return step.eta;
    }
}

// The values of one input item of burst 0: y = a·x + b of every valid sample.
ItemSamples readConverted(RecordSource& source, int item, double a, double b) {
    // Only burst 0 is read, and missing samples keep their raw value; a = 0.01 and b = 0 turn 250
    // into 2.5.
    ItemSamples s = source.readItem(0, item);
    for (size_t i = 0; i < s.size(); ++i) {
        if (!s.missing[i])
            s.values[i] = a * s.values[i] + b;
    }
    return s;
}

// A fixed scale that cannot hold the item's values gives way to one that can (ChooseItemScale
// of the writer), said in a warning.
void fitScales(TimeSeriesRecord& record, std::vector<std::string>& warnings) {
    // For each item with a fixed scale, takes the largest |value − B| over valid samples and drops
    // the scale when that exceeds 32767·A: A = 0.001 and a value of 40 give 40000 > 32767.
    for (size_t j = 0; j < record.header.items.size(); ++j) {
        RecordItem& item = record.header.items[j];
        if (!item.scale)
            continue;
        const ItemSamples& s = record.bursts[0].items[j];
        double largest = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            if (!s.missing[i])
                largest = std::max(largest, std::abs(s.values[i] - item.scale->B));
        }
        if (largest / item.scale->A > 32767) {
            item.scale.reset();
            warnings.push_back("項目 " + item.name +
                               " の値が既定の係数 A の範囲を超えるため、係数を選び直しました。");
        }
    }
}

// Yes to SetUp's question when another shoaling object of the same run is set up: the user
// has answered it for the first.
class AnswerYes final : public Prompts {
  public:
    void error(const std::string&) override {}
    // Always yes, so the extra objects are set up under the answer given to the first; the other
    // prompts are swallowed.
    bool warningYesNo(const std::string&) override { return true; }
    void question(const std::string&) override {}
    void information(const std::string&) override {}
};

// The output values of every sample, a sample per row; NaN where missing. Threads write
// different rows (the masks of ItemSamples pack bits and could not be shared).
struct ValueTable {
    // Row-major, with sample i in row i and output item j in column j; every cell starts as NaN,
    // so a cell never written reads as missing.
    size_t columns;
    std::vector<double> cells;
    double& at(size_t i, size_t j) { return cells[i * columns + j]; }
};

ValueTable table(size_t rows, size_t columns) {
    return {columns, std::vector<double>(rows * columns, std::nan(""))};
}

struct SampleContext {
    const VelocitySeriesInputs& in;
    const std::vector<OutputItem>& items;
    const ItemSamples &Hs, &Ts, &tide;
    double dMSL;
    bool velocityItems;
    ValueTable table;
    // Atomic because every thread increments them.
    std::atomic<int> missingSamples = 0, failedRuns = 0;
};

// Sample i by the run's shoaling object: the copies, then the march's values.
void computeSample(SampleContext& k, size_t i, PreparedShoaling& run,
                   const ProgressCallback& progress) {
    using S = OutputItem::Source;
    // The copy items are filled before the wave check, so a sample missing its tide still keeps
    // its Hs and Ts copies.
    const double sample[3] = {k.Hs.values[i], k.Ts.values[i], k.tide.values[i]};
    const bool missing[3] = {k.Hs.missing[i], k.Ts.missing[i], k.tide.missing[i]};
    for (size_t j = 0; j < k.items.size(); ++j) {
        const auto source = static_cast<size_t>(k.items[j].source);
        if (source < 3 && !missing[source])
            k.table.at(i, j) = sample[source];
    }
    // A sample with any missing input, or with Hs or Ts not positive (NaN included), counts as
    // missing and gets no march.
    if (missing[0] || missing[1] || missing[2] || !(sample[0] > 0) || !(sample[1] > 0)) {
        ++k.missingSamples;
        return;
    }
    ShoalingModel& model = *run.shoaling;
    ShoalingRun march;
    try {
        FpGuard guard;
        model.SetOffshoreWave(sample[1], sample[0], 0, 0);
        // The full march is needed for the maximum and its position; otherwise only the output
        // points are computed. The tide is taken relative to dMSL.
        march = k.in.saveMax || k.in.saveMaxPosition
                    ? model.CalShoaling(sample[2] - k.dMSL, false, progress, run.velocity)
                    : model.CalShoalingAtPoints(sample[2] - k.dMSL, progress, run.velocity);
        guard.check();
    } catch (const CalcError&) {
        // A march that throws CalcError counts as a failed run and leaves its shoaling columns
        // NaN, while the sample's copies stay.
        ++k.failedRuns;
        return;
    }
    // A cancelled march writes nothing, and runVelocitySeries drops the whole output afterwards.
    if (march.cancelled)
        return;
    for (size_t j = 0; j < k.items.size(); ++j) {
        const OutputItem& item = k.items[j];
        if (item.source == S::statistic || item.source == S::velocity) {
            const ShoalingPointResult& p = march.points[item.point];
            // Points the march did not reach stay missing; negative statistics and non-positive
            // velocities are also left out.
            if (!p.reached)
                continue;
            if (item.source == S::statistic) {
                const double v = statisticOf(k.in.statistic, p.step, model.H0());
                if (v >= 0)
                    k.table.at(i, j) = v;
            } else if (p.velocity && p.velocity->shown() > 0) {
                k.table.at(i, j) = p.velocity->shown();
            }
        } else if (k.velocityItems && march.Ucmax > 0) {
            if (item.source == S::maximum)
                k.table.at(i, j) = march.Ucmax;
            else if (item.source == S::position)
                k.table.at(i, j) = model.axis() == TXItem::xiDepth ? march.h_Umax : march.X_Umax;
        }
    }
}

}  // namespace

VelocitySeriesResult runVelocitySeries(const VelocitySeriesInputs& in,
                                       const VelocitySeriesRecords& records,
                                       const CoefficientSet& c, Prompts& prompts,
                                       const ProgressCallback& progress) {
    VelocitySeriesResult r;
    recordFailure(r, [&] {
        if (in.shoaling.model == TransformationKind::goda)
            throw refusal(
                "この計算方法は不規則波に適用できません。\n２～４番目の方法を選んで下さい。",
                "model");
        if (in.statistic == SeriesStatistic::eta &&
            in.shoaling.model == TransformationKind::thorntonGuza)
            throw refusal("Thornton and Guza (1983)のモデルは水位上昇量を計算しません。",
                          "statistic");
        const std::span<const TextInput<VelocitySeriesInputs>> texts = kVelocitySeriesTextInputs;
        const double hsA = readFloatInput(in, &VelocitySeriesInputs::hsA, texts);
        const double hsB = readFloatInput(in, &VelocitySeriesInputs::hsB, texts);
        const double tsA = readFloatInput(in, &VelocitySeriesInputs::tsA, texts);
        const double tsB = readFloatInput(in, &VelocitySeriesInputs::tsB, texts);
        const double dMSL = readFloatInput(in, &VelocitySeriesInputs::dMSL, texts);
        // A point list that is empty or holds only spaces and commas counts as none.
        if (in.shoaling.points.find_first_not_of(" ,") == std::string::npos)
            throw refusal("推定位置を入力して下さい。", "points");

        // The shoaling run of every sample: the window's inputs with the significant height and
        // period (each sample sets its own wave).
        ShoalingInputs shoalingInputs = in.shoaling;
        // Both definitions are set to 0 because each sample brings its own Hs and Ts as the wave.
        shoalingInputs.heightDefinition = 0;
        shoalingInputs.periodDefinition = 0;
        std::optional<PreparedShoaling> run =
            prepareShoaling(shoalingInputs, c, in.dialog, prompts);
        // No object means the user stopped at a prompt, so the result reports stoppedByUser and
        // has no outputs.
        if (!run) {
            r.stoppedByUser = true;
            return;
        }
        const ShoalingModel& model = *run->shoaling;
        // Velocity items need velocity output on and a display other than 0.
        const bool velocityItems = in.shoaling.velocity && in.shoaling.velocityDisplay != 0;

        const RecordHeader& waves = records.waves.header();
        const RecordHeader& tide = records.tide.header();
        const int hsItem =
            readRecordIndex(in.hsItem, static_cast<int>(waves.items.size()), "hs-item");
        const int tsItem =
            readRecordIndex(in.tsItem, static_cast<int>(waves.items.size()), "ts-item");
        const int tideItem =
            readRecordIndex(in.tideItem, static_cast<int>(tide.items.size()), "tide-item");
        // Start times must match exactly; the sampling intervals must agree to within 1e-9
        // relative, and a NaN interval fails the negated test.
        if (waves.startTime != tide.startTime)
            throw refusal("計測開始時刻が異なります。");
        // Compared in seconds: 60 s and 1 min are the same interval, 1 s and 1 min are not.
        if (!(std::abs(waves.dt() - tide.dt()) <= 1e-9 * tide.dt()))
            throw refusal("サンプリング時間間隔が異なります。");
        const ItemSamples Hs = readConverted(records.waves, hsItem, hsA, hsB);
        const ItemSamples Ts = readConverted(records.waves, tsItem, tsA, tsB);
        const ItemSamples tideLevel = readConverted(records.tide, tideItem, 1, 0);
        // Only the first n samples, common to both records, are computed; Ts is read from the wave
        // record together with Hs.
        const size_t n = std::min(Hs.size(), tideLevel.size());
        if (Hs.size() != tideLevel.size())
            r.warnings.push_back("沖波データと潮位データのデータ数が異なるため、共通の " +
                                 std::to_string(n) + " 個のデータについて計算しました。");

        const std::vector<OutputItem> items = outputItems(in, model, velocityItems);
        // The output header is copied from the tide record's, so it keeps that record's start time
        // and interval, with one burst of n samples.
        RecordHeader out = tide;
        out.samplesPerBurst = static_cast<int32_t>(n);
        out.burstCount = 1;
        out.burstItems.clear();
        out.items.clear();
        for (const OutputItem& item : items)
            out.items.push_back(item.item);
        out.comment =
            "Orbital velocity predicted from the offshore waves and tides/ Method:" +
            std::string(kTransformationModelCaptions[static_cast<size_t>(in.shoaling.model)]);
        if (in.shoaling.friction)
            out.comment += "/ Nikuradse roughness =" + formatShortest(c.roughness_cm, 15) +
                           " cm/ fmax =" + formatShortest(c.FwMax, 15);
        // The record starts with every sample missing; the computed values are copied in after the
        // last round.
        TimeSeriesRecord record = TimeSeriesRecord::missingSamples(out);
        std::vector<ItemSamples>& values = record.bursts[0].items;

        const auto started = std::chrono::steady_clock::now();
        // One shoaling object per processor: the samples are independent, and each object
        // holds its own profile, tide and wave.
        std::vector<PreparedShoaling> runs;
        // The first object is the one set up with the user's own answers.
        runs.push_back(std::move(*run));
        AnswerYes again;
        // hardware_concurrency may return 0, hence at least one worker; if another object cannot
        // be set up, the run uses fewer workers.
        const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
        while (runs.size() < workers) {
            std::optional<PreparedShoaling> more =
                prepareShoaling(shoalingInputs, c, in.dialog, again);
            if (!more)
                break;
            runs.push_back(std::move(*more));
        }
        SampleContext k{in, items, Hs, Ts, tideLevel, dMSL, velocityItems, table(n, items.size())};
        std::atomic<bool> cancelled = false;
        int percent = 0;
        // Cancel is asked inside each march of this thread too, so a long march answers at once;
        // the other threads see the flag.
        const ProgressCallback insideMarch = [&](int) {
            if (!reportProgress(progress, percent))
                cancelled = true;
            return !cancelled;
        };
        // The other threads only read the flag and never report progress.
        const ProgressCallback elsewhere = [&](int) { return !cancelled.load(); };
        // Rounds of a few samples per thread, so that progress and cancel are answered
        // between rounds as well as inside the marches of the calling thread.
        constexpr size_t kPerThread = 8;
        // Each round spans kPerThread·runs.size() samples, and thread t takes first + t, first + t
        // + runs.size() and so on: with 4 objects the first round covers samples 0 to 31, and
        // thread 1 does 1, 5, …, 29.
        for (size_t first = 0; first < n;) {
            // The percentage at the start of the round, which insideMarch reports during the
            // calling thread's marches.
            percent = static_cast<int>(std::lround(first * 100.0 / n));
            if (!goOn(r, progress, percent))
                return;
            const size_t last = std::min(n, first + kPerThread * runs.size());
            std::vector<std::thread> helpers;
            std::vector<std::exception_ptr> faults(runs.size());
            // An exception escaping computeSample is kept per thread and rethrown after every
            // thread has joined, lowest thread index first.
            auto share = [&](size_t t) {
                try {
                    for (size_t i = first + t; i < last && !cancelled; i += runs.size())
                        computeSample(k, i, runs[t], t == 0 ? insideMarch : elsewhere);
                } catch (...) {
                    faults[t] = std::current_exception();
                }
            };
            // A helper thread is started only if it has a sample in this round; thread 0's share
            // runs on the calling thread.
            for (size_t t = 1; t < runs.size() && first + t < last; ++t)
                helpers.emplace_back(share, t);
            share(0);
            for (std::thread& h : helpers)
                h.join();
            for (const std::exception_ptr& f : faults) {
                if (f)
                    std::rethrow_exception(f);
            }
            // A cancel discards all outputs rather than returning a partial record.
            if (cancelled) {
                r.stoppedByUser = true;
                r.outputs.clear();
                return;
            }
            first = last;
        }
        if (!goOn(r, progress, 100))
            return;
        // The copy into the record happens on one thread after all rounds, since the packed
        // missing-masks of ItemSamples cannot be written concurrently.
        for (size_t j = 0; j < items.size(); ++j) {
            for (size_t i = 0; i < n; ++i)
                values[j].set(i, k.table.at(i, j));
        }
        r.missingSamples = k.missingSamples;
        r.failedRuns = k.failedRuns;
        r.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        r.samples = static_cast<int>(n);
        // Runs once the values are in place, because it scans them to test each fixed scale.
        fitScales(record, r.warnings);
        r.outputs.push_back(std::move(record));
        if (r.failedRuns > 0)
            r.warnings.push_back(std::to_string(r.failedRuns) +
                                 " 個のデータで計算が止まったため、その値は欠測値としました。");
        r.addLineValue(
            {"samples", "データ数", static_cast<double>(r.samples), "", std::to_string(r.samples)},
            "データ数 = " + std::to_string(r.samples));
        r.addLineValue(
            {"missing_samples", "入力が欠測のデータ数", static_cast<double>(r.missingSamples), "",
             std::to_string(r.missingSamples)},
            "入力が欠測のデータ数 = " + std::to_string(r.missingSamples));
        // Rounded to whole seconds and split into hours, minutes and seconds: 3725 s becomes
        // 01:02:05.
        const long whole = std::lround(r.seconds);
        char clock[64];
        std::snprintf(clock, sizeof clock, "%02ld:%02ld:%02ld", whole / 3600, whole / 60 % 60,
                      whole % 60);
        r.addLineValue({"seconds", "計算時間", r.seconds, "s", clock},
                       std::string("計算は正常に終了しました。\n計算時間：") + clock);
    });
    return r;
}

}  // namespace nagiro
