/*
 * Turns burst 0 of a record of tide, near-bed velocity amplitude and peak period into a new
 * one-burst record that repeats those three items and adds a height item. The numeric inputs and
 * item numbers are read and range-checked first. The three items are then copied out of the input,
 * and each sample is turned into a height by HeightFromBottomVelocity. All the work runs inside
 * recordFailure and reports progress through goOn, which can end it before any record is kept.
 */
#include "controllers/height_series_controller.h"

#include <cmath>

#include "velocity/height_from_velocity.h"

namespace nagiro {

namespace {

// Names and units as the TSD header holds them.
std::string clip(const std::string& text, size_t bytes) {
    if (text.size() <= bytes)
        return text;
    // Never cut a UTF-8 sequence in two.
    size_t n = bytes;
    // text[n] is the first byte cut off; while it is a UTF-8 continuation byte (10xxxxxx), n steps
    // back so the whole character goes. For example, with bytes = 16 and a three-byte character at
    // bytes 15 to 17, text[16] continues it, so n becomes 15, a lead byte, and 15 bytes are kept.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return text.substr(0, n);
}

// The largest height the item "Hs" holds: 32767 raw values of 0.001 m.
constexpr double kLargestHeight = 32.767;

}  // namespace

HeightSeriesResult runHeightSeries(const HeightSeriesInputs& in, const HeightSeriesRecords& records,
                                   const CoefficientSet& c, Prompts&,
                                   const ProgressCallback& progress) {
    HeightSeriesResult r;
    recordFailure(r, [&] {
        const std::span<const TextInput<HeightSeriesInputs>> texts = kHeightSeriesTextInputs;
        const double meanDepth = readFloatInput(in, &HeightSeriesInputs::meanDepth, texts);
        const double dh = readFloatInput(in, &HeightSeriesInputs::tideOffset, texts);
        const double fU = readFloatInput(in, &HeightSeriesInputs::velocityFactor, texts);
        const double fT = readFloatInput(in, &HeightSeriesInputs::periodFactor, texts);
        const RecordHeader& header = records.input.header();
        const int count = static_cast<int>(header.items.size());
        const int items[3] = {
            readRecordIndex(in.tideItem, count, "tide-item"),
            readRecordIndex(in.velocityItem, count, "velocity-item"),
            readRecordIndex(in.periodItem, count, "period-item"),
        };
        // The output header starts as a copy of the input's, then keeps one burst and rebuilds the
        // item list as tide, velocity and period followed by Hs, so burst.items[0] to [3] below
        // line up with it.
        RecordHeader out = header;
        out.burstCount = 1;
        out.burstItems.clear();
        out.items.clear();
        std::array<ItemSamples, 3> inputs;
        for (int j = 0; j < 3; ++j) {
            RecordItem item = header.items[static_cast<size_t>(items[j])];
            item.name = clip(item.name, 16);
            item.unit = clip(item.unit, 8);
            out.items.push_back(item);
            inputs[static_cast<size_t>(j)] = records.input.readItem(0, items[j]);
        }
        out.items.push_back({"Hs", "m", ItemScale{0.001f, 0.0f}});
        // Every Hs slot the loop does not set keeps what missingSamples put there, which is how
        // skipped and refused samples end up missing.
        TimeSeriesRecord record = TimeSeriesRecord::missingSamples(out);
        RecordBurst& burst = record.bursts[0];
        for (size_t j = 0; j < 3; ++j)
            burst.items[j] = inputs[j];
        const size_t n = static_cast<size_t>(header.samplesPerBurst);
        int tooHigh = 0;
        r.samples = static_cast<int>(n);
        for (size_t i = 0; i < n; ++i) {
            // Checked every 1000 samples with the percent done (i = 2500 of n = 10000 gives 25); a
            // stop from goOn returns before the record is pushed, so outputs stays empty.
            if (i % 1000 == 0 && !goOn(r, progress, static_cast<int>(i * 100 / n)))
                return;
            if (inputs[0].missing[i] || inputs[1].missing[i] || inputs[2].missing[i]) {
                ++r.missingHeights;
                continue;
            }
            // For example, mean depth 10, dh 0 and tide 1.2 give h = 11.2 m.
            const double h = meanDepth + dh + inputs[0].values[i];
            const double Tp = inputs[2].values[i] * fT;
            const double Us = inputs[1].values[i] * fU;
            const std::optional<double> Hs = HeightFromBottomVelocity(Us, Tp, h, c.Gravity);
            // A height the item cannot hold is counted twice: in tooHigh for the warning and in
            // missingHeights with the other gaps.
            if (Hs && *Hs > kLargestHeight) {
                ++tooHigh;
                ++r.missingHeights;
            } else if (Hs) {
                burst.items[3].set(i, *Hs);
            } else {
                ++r.missingHeights;
            }
        }
        if (!goOn(r, progress, 100))
            return;
        r.outputs.push_back(std::move(record));
        if (tooHigh > 0)
            r.warnings.push_back(std::to_string(tooHigh) +
                                 " 個のデータは波高が 32.767 m を超え、出力できないため欠測値と"
                                 "しました。");
        r.addLineValue(
            {"samples", "データ数", static_cast<double>(r.samples), "", std::to_string(r.samples)},
            "データ数 = " + std::to_string(r.samples));
        r.addLineValue(
            {"missing_heights", "波高が求まらなかったデータ数",
             static_cast<double>(r.missingHeights), "", std::to_string(r.missingHeights)},
            "波高が求まらなかったデータ数 = " + std::to_string(r.missingHeights));
    });
    return r;
}

}  // namespace nagiro
