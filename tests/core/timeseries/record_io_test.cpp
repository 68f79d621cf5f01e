// The record of the record tools through its files: record -> SDF -> record and record -> TSD
// -> record keep names, units, timing, the missing samples and the values within the
// quantisation; the scale the writer chooses; the writer's refusals (an input as output, a
// declined replacement, counts the formats cannot hold) and the reader's messages.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "timeseries/record_file.h"
#include "timeseries/record_writer.h"
#include "timeseries_test_support.h"

namespace nagiro {
namespace {

using testing::readBytes;
using testing::ScratchDir;
using testing::ScriptPrompts;
using testing::thrownMessage;

constexpr int kSamples = 50;

// Three interval items (η about 0, u about 10 m/s, a constant), one burst item (Hs), three
// bursts of 50 samples 250 ms apart, one hour apart; some samples and one burst value missing.
TimeSeriesRecord sampleRecord() {
    RecordHeader h;
    h.comment = "site A";
    h.items = {{"η", "m", {}}, {"u", "m/s", {}}, {"level", "m", {}}};
    h.burstItems = {{"Hs", "m", {}}};
    h.samplesPerBurst = kSamples;
    h.burstCount = 3;
    h.sampling = {250, tuMsec};
    h.burstInterval = {1, tuHr};
    h.startTime = 45000.5;  // 2023/03/15 12:00:00
    TimeSeriesRecord r = TimeSeriesRecord::missingSamples(h);
    const double hs[] = {1.2, 0, 2.5};
    for (int k = 0; k < 3; ++k) {
        RecordBurst& b = r.bursts[static_cast<std::size_t>(k)];
        for (int i = 0; i < kSamples; ++i) {
            const auto n = static_cast<std::size_t>(i);
            const double phase = 2 * std::numbers::pi * i / kSamples;
            // η spans ±1.7 in burst 2, ±1.3 in the others.
            const double eta = k == 2 ? 1.7 * std::cos(phase) : 1.3 * std::cos(phase);
            if (i % 17 != 5)
                b.items[0].set(n, eta);
            b.items[1].set(n, 10 + 0.1 * std::cos(phase));
            b.items[2].set(n, 7.25);
        }
        if (k != 1)
            b.burstValues.set(0, hs[k]);
    }
    return r;
}

class RecordRoundTrip : public ::testing::TestWithParam<TFileKind> {
  protected:
    ScratchDir dir;
    ScriptPrompts prompts;
};

TEST_P(RecordRoundTrip, KeepsEverythingWithinTheQuantisation) {
    const TimeSeriesRecord in = sampleRecord();
    const TFileKind kind = GetParam();
    const std::string path = dir.file(kind == TFileKind::flkdSDF ? "r.sdf" : "r.tsd");
    ASSERT_EQ(writeRecord(path, in, kind, prompts), path);
    const TimeSeriesRecord out = readRecord(path, prompts);
    EXPECT_TRUE(prompts.log.empty());

    const RecordHeader& h = out.header;
    EXPECT_EQ(h.comment, "site A");
    EXPECT_EQ(h.samplesPerBurst, kSamples);
    EXPECT_EQ(h.burstCount, 3);
    EXPECT_EQ(h.sampling, (TimeStep{250, tuMsec}));
    EXPECT_NEAR(h.dt(), 0.25, 1e-15);
    EXPECT_EQ(h.burstInterval, (TimeStep{1, tuHr}));
    EXPECT_EQ(h.startTime, 45000.5);
    ASSERT_EQ(h.items.size(), 3u);
    ASSERT_EQ(h.burstItems.size(), 1u);
    const char* names[] = {"η", "u", "level"};
    const char* units[] = {"m", "m/s", "m"};
    for (std::size_t j = 0; j < 3; ++j) {
        EXPECT_EQ(h.items[j].name, names[j]);
        EXPECT_EQ(h.items[j].unit, units[j]);
    }
    EXPECT_EQ(h.burstItems[0].name, "Hs");

    // The scales chosen: B = 0 for a range that holds 0, the middle otherwise; A rounded up to
    // one significant digit of m/32767 (1.7/32767 = 5.19e-5 -> 6e-5, 0.1/32767 = 3.05e-6 ->
    // 4e-6, 0.65/32767 = 1.98e-5 -> 2e-5); a constant gets A = 1 and B its value.
    const ItemScale expected[] = {{6e-5f, 0.0f}, {4e-6f, 10.0f}, {1.0f, 7.25f}, {2e-5f, 1.85f}};
    for (std::size_t j = 0; j < 4; ++j) {
        const RecordItem& item = j < 3 ? h.items[j] : h.burstItems[0];
        ASSERT_TRUE(item.scale.has_value());
        EXPECT_FLOAT_EQ(item.scale->A, expected[j].A) << item.name;
        EXPECT_FLOAT_EQ(item.scale->B, expected[j].B) << item.name;
    }

    ASSERT_EQ(out.bursts.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        for (std::size_t j = 0; j < 3; ++j) {
            const ItemSamples& a = in.bursts[k].items[j];
            const ItemSamples& b = out.bursts[k].items[j];
            ASSERT_EQ(b.size(), a.size());
            // TSD writes B + A·raw with 7 significant digits.
            for (std::size_t i = 0; i < a.size(); ++i) {
                ASSERT_EQ(b.missing[i], a.missing[i]) << "burst " << k << " item " << j << " " << i;
                if (a.missing[i]) {
                    EXPECT_EQ(b.values[i], MissingPhysicalValue);
                    continue;
                }
                const double tol = expected[j].A / 2.0 + 6e-7 * std::abs(a.values[i]);
                EXPECT_NEAR(b.values[i], a.values[i], tol) << "burst " << k << " item " << j;
            }
        }
        EXPECT_EQ(out.bursts[k].burstValues.missing[0], k == 1);
    }
    EXPECT_EQ(out.bursts[2].items[2].values[7], 7.25);
    EXPECT_NEAR(out.bursts[0].burstValues.values[0], 1.2, 1e-5 + 1e-6);
    EXPECT_NEAR(out.bursts[2].burstValues.values[0], 2.5, 1e-5 + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecordRoundTrip,
                         ::testing::Values(TFileKind::flkdSDF, TFileKind::flkdTSD));

TEST(ChooseItemScale, KeepsEveryRawValueInRangeAndANonZero) {
    struct Case {
        double lo, hi;
        float A, B;
    } cases[] = {
        {0, 0, 1.0f, 0.0f},                 // a record of zeros
        {-1.3, 1.7, 6e-5f, 0.0f},           // holds 0: B = 0
        {9.9, 10.1, 4e-6f, 10.0f},          // far from 0: centred
        {7.25, 7.25, 1.0f, 7.25f},          // a constant
        {HUGE_VAL, -HUGE_VAL, 1.0f, 0.0f},  // no value at all
        {-32767, 32767, 1.0f, 0.0f},        // exactly the raw range
        {0, 32768, 2.0f, 0.0f},             // one beyond it
        {-500, -100, 0.007f, -300.0f},      // negative, 200/32767 = 6.1e-3 -> 7e-3
    };
    for (const Case& c : cases) {
        const ItemScale s = ChooseItemScale(c.lo, c.hi);
        EXPECT_FLOAT_EQ(s.A, c.A) << c.lo << ".." << c.hi;
        EXPECT_FLOAT_EQ(s.B, c.B) << c.lo << ".." << c.hi;
    }
}

// A constant that no float holds comes back far closer than B alone (0.1f is 1.5e-9 off).
TEST(ChooseItemScale, ConstantOffTheFloatGrid) {
    const ItemScale s = ChooseItemScale(0.1, 0.1);
    ASSERT_GT(s.A, 0.0f);
    const double raw = std::round((0.1 - s.B) / s.A);
    EXPECT_LE(std::abs(raw), 32767.0);
    EXPECT_NEAR(s.B + s.A * raw, 0.1, 1e-12);
}

class RecordWriter : public ::testing::Test {
  protected:
    ScratchDir dir;
    ScriptPrompts prompts;

    // One item "h" in m, given scale A = 0.01, B = 0, 4 samples of 1 s.
    static TimeSeriesRecord fourSamples(std::initializer_list<double> values) {
        RecordHeader h;
        h.items = {{"h", "m", ItemScale{0.01f, 0.0f}}};
        h.samplesPerBurst = 4;
        h.sampling = {1, tuSec};
        TimeSeriesRecord r = TimeSeriesRecord::missingSamples(h);
        std::size_t i = 0;
        for (double v : values)
            r.bursts[0].items[0].set(i++, v);
        return r;
    }
};

// A given scale is used as it is: raw = round((v − B)/A), little-endian behind the header
// (two records of 256 bytes for one item); a missing sample is −32768.
TEST_F(RecordWriter, GivenScaleWritesTheRawValues) {
    const std::string path = dir.file("g.sdf");
    TimeSeriesRecord r = fourSamples({1.23, -0.05, 327.67});
    ASSERT_TRUE(writeRecord(path, r, TFileKind::flkdSDF, prompts));
    const std::string bytes = readBytes(path);
    ASSERT_EQ(bytes.size(), 512u + 8u);
    std::string expected;
    for (int16_t raw : {int16_t{123}, int16_t{-5}, int16_t{32767}, int16_t{-32768}})
        testing::le(expected, raw);
    EXPECT_EQ(bytes.substr(512), expected);
}

TEST_F(RecordWriter, RefusesWhatTheFormatsCannotHold) {
    const std::string path = dir.file("x.sdf");
    // Beyond the 16-bit range of the given scale.
    EXPECT_EQ(thrownMessage(
                  [&] { writeRecord(path, fourSamples({327.68}), TFileKind::flkdSDF, prompts); }),
              "範囲チェックエラー");
    TimeSeriesRecord zeroA = fourSamples({1});
    zeroA.header.items[0].scale = ItemScale{0.0f, 0.0f};
    TimeSeriesRecord noBurst = fourSamples({1});
    noBurst.bursts.clear();
    TimeSeriesRecord shortItem = fourSamples({1});
    shortItem.bursts[0].items[0].values.pop_back();
    shortItem.bursts[0].items[0].missing.pop_back();
    TimeSeriesRecord badUnit = fourSamples({1});
    badUnit.header.sampling.unit = 10;
    for (const TimeSeriesRecord* r : {&zeroA, &noBurst, &shortItem, &badUnit}) {
        EXPECT_EQ(thrownMessage([&] { writeRecord(path, *r, TFileKind::flkdTSD, prompts); }),
                  "範囲チェックエラー");
    }
    // Nothing is left behind, not even a temporary file.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The tool never writes over a file it reads: the same file by another name is refused too.
TEST_F(RecordWriter, NeverWritesOverAnInput) {
    const std::string input = dir.file("in.sdf");
    ASSERT_TRUE(writeRecord(input, fourSamples({1, 2, 3, 4}), TFileKind::flkdSDF, prompts));
    const std::string before = readBytes(input);
    std::filesystem::create_hard_link(input, dir.file("link.sdf"));
    const std::string spellings[] = {input, dir.file("link.sdf"),
                                     (dir.path() / "." / "in.sdf").string()};
    for (const std::string& target : spellings) {
        const std::vector<std::string> inputs = {input};
        EXPECT_EQ(thrownMessage([&] {
                      writeRecord(target, fourSamples({5}), TFileKind::flkdSDF, prompts, inputs);
                  }),
                  target + " は入力ファイルのため上書き出来ません。");
    }
    EXPECT_EQ(readBytes(input), before);
    EXPECT_TRUE(prompts.log.empty());
}

TEST_F(RecordWriter, ReplacesAnExistingFileOnlyAfterAYes) {
    const std::string path = dir.file("o.tsd");
    ASSERT_TRUE(writeRecord(path, fourSamples({1}), TFileKind::flkdTSD, prompts));
    const std::string first = readBytes(path);
    prompts.answers = {false, true};
    EXPECT_EQ(writeRecord(path, fourSamples({2}), TFileKind::flkdTSD, prompts), std::nullopt);
    EXPECT_EQ(readBytes(path), first);
    EXPECT_EQ(writeRecord(path, fourSamples({2}), TFileKind::flkdTSD, prompts), path);
    EXPECT_NE(readBytes(path), first);
    EXPECT_EQ(prompts.log,
              std::vector<std::string>(
                  2, "warning: 同名のファイルが存在します。上書きしてよろしいですか。"));
}

// The kind decides the extension, whatever the name ends in.
TEST_F(RecordWriter, TheKindNamesTheExtension) {
    EXPECT_EQ(writeRecord(dir.file("a.dat"), fourSamples({1}), TFileKind::flkdTSD, prompts),
              dir.file("a.tsd"));
    EXPECT_EQ(writeRecord(dir.file("b.TSD"), fourSamples({1}), TFileKind::flkdSDF, prompts),
              dir.file("b.sdf"));
    EXPECT_EQ(writeRecord(dir.file("c.SDF"), fourSamples({1}), TFileKind::flkdSDF, prompts),
              dir.file("c.SDF"));
    EXPECT_EQ(RecordKindOf("x.Tsd"), TFileKind::flkdTSD);
    EXPECT_EQ(RecordKindOf("x.csv"), std::nullopt);
}

TEST_F(RecordWriter, ReaderMessages) {
    // Nothing is read before the header is asked for.
    RecordFile missing(dir.file("none.sdf"), prompts);
    EXPECT_EQ(thrownMessage([&] { missing.header(); }), dir.file("none.sdf") + " を開けません");
    testing::writeBytes(dir.file("foreign.tsd"), "hello\r\n");
    RecordFile foreign(dir.file("foreign.tsd"), prompts);
    EXPECT_EQ(thrownMessage([&] { foreign.header(); }),
              dir.file("foreign.tsd") +
                  " の 1 行目（「Time Series Data Text Format Ver.1」か「Ver.2」が要ります）: "
                  "フォーマットが違います。");
    // A version 3 file (the same layout for one burst) whose update is declined.
    const std::string old = dir.file("old.sdf");
    ASSERT_TRUE(writeRecord(old, fourSamples({1, 2}), TFileKind::flkdSDF, prompts));
    std::string bytes = readBytes(old);
    bytes[40] = '3';
    testing::writeBytes(old, bytes);
    prompts.answers = {false};
    RecordFile declined(old, prompts);
    EXPECT_EQ(thrownMessage([&] { declined.header(); }), old + " を読み込みませんでした。");
    EXPECT_EQ(prompts.log.back(), "warning: データの形式が旧式です。更新してよろしいですか。");
    // Outside the header's counts.
    RecordFile file(dir.file("o.sdf"), prompts);
    ASSERT_TRUE(writeRecord(dir.file("o.sdf"), fourSamples({1}), TFileKind::flkdSDF, prompts));
    EXPECT_EQ(thrownMessage([&] { file.readItem(1, 0); }), "範囲チェックエラー");
    EXPECT_EQ(thrownMessage([&] { file.readItem(0, 1); }), "範囲チェックエラー");
    EXPECT_EQ(file.readItem(0, 0).values[0], static_cast<double>(0.01f) * 100);
}

TEST(WholeTimeStep, LargestUnitThatHoldsTheStep) {
    struct Case {
        double seconds;
        std::optional<TimeStep> step;
    } cases[] = {
        {0.5, TimeStep{500, tuMsec}},
        {3600, TimeStep{1, tuHr}},
        {90, TimeStep{90, tuSec}},
        {172800, TimeStep{2, tuDays}},
        {2e-6, TimeStep{2, tuUsec}},
        {1.5e-6, std::nullopt},
        {0, std::nullopt},
        {-1, std::nullopt},
        {NAN, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholeTimeStep(c.seconds), c.step) << c.seconds;
}

}  // namespace
}  // namespace nagiro
