// The wave-by-wave analysis as a record tool: it runs on a record in memory (no file), checks
// its own inputs before it touches the record, names the input at fault, stops on a cancel,
// and returns the burst as analysed as its output record.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "controllers/wave_analysis_controller.h"

namespace nagiro {
namespace {

double Sine(int i) {
    return std::sin(2 * std::numbers::pi * (i + 0.5) / 16);
}

// One item "η" in m, sampled every 500 ms, two bursts an hour apart (the second twice as
// high), the file's scale A = 0.0001.
TimeSeriesRecord sineRecord(int ns = 160) {
    RecordHeader h;
    h.comment = "sine";
    h.items = {{"η", "m", ItemScale{0.0001f, 0.0f}}};
    h.samplesPerBurst = ns;
    h.burstCount = 2;
    h.sampling = {500, tuMsec};
    h.burstInterval = {1, tuHr};
    h.startTime = 45000.25;
    TimeSeriesRecord r = TimeSeriesRecord::missingSamples(h);
    for (std::size_t k = 0; k < 2; ++k) {
        for (int i = 0; i < ns; ++i)
            r.bursts[k].items[0].set(static_cast<std::size_t>(i), (k + 1.0) * Sine(i));
    }
    return r;
}

// A record that must not be read: the inputs are refused before it.
class UntouchedRecord : public RecordSource {
  public:
    const RecordHeader& header() override {
        ADD_FAILURE() << "record read";
        return header_;
    }
    ItemSamples readItem(int, int) override {
        ADD_FAILURE() << "record read";
        return {};
    }
    RecordBurst readBurst(int) override {
        ADD_FAILURE() << "record read";
        return {};
    }

  private:
    RecordHeader header_;
};

struct Analysis {
    WaveAnalysisInputs inputs;
    CoefficientSet coefficients;
    FixedAnswerPrompts prompts{false};

    WaveAnalysisResult on(RecordSource& source, const ProgressCallback& progress = {}) {
        return runWaveAnalysis(inputs, {source}, coefficients, prompts, progress);
    }
};

TEST(WaveAnalysisController, SineRecordInMemory) {
    const TimeSeriesRecord record = sineRecord();
    RecordInMemory source(record);
    Analysis run;
    const WaveAnalysisResult r = run.on(source);
    ASSERT_FALSE(r.failed()) << r.failure;
    EXPECT_EQ(r.lines,
              (std::vector<std::string>{"Number of waves =8", "Hmax =1.962 m, Tmax =8.000 s",
                                        "H1/10 = -, T1/10 = - (fewer than 30 waves)",
                                        "H1/3 = -, T1/3 = - (fewer than 15 waves)",
                                        "Hmean =1.962 m, Tmean =8.000 s", "Hrms =1.962 m"}));
    EXPECT_EQ(r.itemName, "η");
    EXPECT_NEAR(r.dt, 0.5, 1e-15);
    EXPECT_NEAR(r.statistics[kHighestWave].App, 2 * std::sin(7 * std::numbers::pi / 16), 1e-12);
}

// The output is the burst as analysed: one item with its name, unit and (unfiltered) the
// file's scale, starting at the burst's own time.
TEST(WaveAnalysisController, OutputIsTheBurstAsAnalysed) {
    const TimeSeriesRecord record = sineRecord();
    RecordInMemory source(record);
    Analysis run;
    run.inputs.burst = "2";
    const WaveAnalysisResult r = run.on(source);
    ASSERT_FALSE(r.failed()) << r.failure;
    ASSERT_EQ(r.outputs.size(), 1u);
    const TimeSeriesRecord& out = r.outputs[0];
    EXPECT_EQ(out.header.burstCount, 1);
    EXPECT_EQ(out.header.samplesPerBurst, 160);
    EXPECT_EQ(out.header.sampling, (TimeStep{500, tuMsec}));
    EXPECT_NEAR(out.header.startTime, 45000.25 + 1.0 / 24, 1e-12);
    ASSERT_EQ(out.header.items.size(), 1u);
    EXPECT_EQ(out.header.items[0].name, "η");
    EXPECT_EQ(out.header.items[0].unit, "m");
    EXPECT_EQ(out.header.items[0].scale, (ItemScale{0.0001f, 0.0f}));
    EXPECT_EQ(out.bursts[0].items[0].values, record.bursts[1].items[0].values);

    run.inputs.lowFrequency = "0.01";
    run.inputs.highFrequency = "0.5";
    const WaveAnalysisResult filtered = run.on(source);
    ASSERT_FALSE(filtered.failed()) << filtered.failure;
    EXPECT_FALSE(filtered.outputs[0].header.items[0].scale.has_value());
}

// Inputs that need no record are refused before the record is read, naming the input.
TEST(WaveAnalysisController, InputsBeforeTheRecord) {
    struct Case {
        std::string zeroLevel, low, high, input, message;
    } cases[] = {
        {"x", "", "", "zero-level", "'x' は浮動小数点数ではありません"},
        {"0", "a", "0.2", "band", "'a' は浮動小数点数ではありません"},
        {"0", "0.5", "0.1", "band",
         "フィルタの周波数は 0 ≦ 低域遮断周波数 < 高域遮断周波数 で与えて下さい。"},
        {"0", "-0.1", "0.1", "band",
         "フィルタの周波数は 0 ≦ 低域遮断周波数 < 高域遮断周波数 で与えて下さい。"},
    };
    for (const Case& c : cases) {
        UntouchedRecord source;
        Analysis run;
        run.inputs.zeroLevel = c.zeroLevel;
        run.inputs.lowFrequency = c.low;
        run.inputs.highFrequency = c.high;
        const WaveAnalysisResult r = run.on(source);
        EXPECT_EQ(r.failure, c.message);
        EXPECT_EQ(r.failure.input, c.input);
        EXPECT_TRUE(r.outputs.empty());
    }
}

TEST(WaveAnalysisController, ItemAndBurstWithinTheHeader) {
    const TimeSeriesRecord record = sineRecord();
    struct Case {
        std::string item, burst, input, allowed;
    } cases[] = {
        {"0", "1", "item", "1 to 1"},
        {"2", "1", "item", "1 to 1"},
        {"1", "3", "burst", "1 to 2"},
        {"1", "x", "burst", "1 to 2"},
    };
    for (const Case& c : cases) {
        RecordInMemory source(record);
        Analysis run;
        run.inputs.item = c.item;
        run.inputs.burst = c.burst;
        const WaveAnalysisResult r = run.on(source);
        EXPECT_TRUE(r.failed());
        EXPECT_EQ(r.failure.input, c.input) << c.item << " " << c.burst;
        EXPECT_EQ(r.failure.allowed, c.allowed);
    }
}

// A cancel is a stop by the user, not a failure, and leaves no output.
TEST(WaveAnalysisController, CancelStopsWithoutOutput) {
    const TimeSeriesRecord record = sineRecord();
    for (int stopAt : {0, 50}) {
        RecordInMemory source(record);
        Analysis run;
        const WaveAnalysisResult r =
            run.on(source, [stopAt](int percent) { return percent != stopAt; });
        EXPECT_TRUE(r.stoppedByUser) << stopAt;
        EXPECT_FALSE(r.failed());
        EXPECT_TRUE(r.outputs.empty());
        EXPECT_TRUE(r.lines.empty());
    }
}

// Missing samples at the start are skipped and said; the output keeps them missing.
TEST(WaveAnalysisController, LeadingMissingSamples) {
    TimeSeriesRecord record = sineRecord();
    for (std::size_t i = 0; i < 4; ++i)
        record.bursts[0].items[0].setMissing(i);
    RecordInMemory source(record);
    Analysis run;
    const WaveAnalysisResult r = run.on(source);
    ASSERT_FALSE(r.failed()) << r.failure;
    EXPECT_EQ(r.warnings,
              std::vector<std::string>{"先頭の 4 個の欠測データを除いて解析しました。"});
    EXPECT_EQ(r.outputs[0].bursts[0].items[0].missingCount(), 4u);
    EXPECT_TRUE(r.outputs[0].bursts[0].items[0].missing[3]);
}

TEST(RecordTool, ReadRecordIndexNamesItsInput) {
    EXPECT_EQ(readRecordIndex("3", 5, "item"), 2);
    try {
        readRecordIndex("6", 5, "burst");
        ADD_FAILURE() << "accepted";
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "範囲チェックエラー");
        EXPECT_EQ(e.input(), "burst");
        EXPECT_EQ(e.allowed(), "1 to 5");
    }
}

}  // namespace
}  // namespace nagiro
