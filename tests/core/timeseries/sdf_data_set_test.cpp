/*
 * Tests SdfDataSet apart from its byte layout: record sizes from ReserveMemArea, the time-unit
 * table, burst-interval and time arithmetic, date encoding and parsing, and saving through a
 * temporary file beside the target. A save is SaveHeaderAs first, then one WriteSDFData or
 * WriteTSDData per burst. The target is replaced only once every burst has been written;
 * AbandonSave, or destroying the data set, drops the temporary file instead. ScriptPrompts stands
 * in for the user: answers are given in order, otherwise answers whatever is left, and log records
 * each question asked.
 */
#include "timeseries/sdf_data_set.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "timeseries/date_time.h"
#include "timeseries_test_support.h"

namespace nagiro {
namespace {

using testing::readBytes;
using testing::ScratchDir;
using testing::ScriptPrompts;
using testing::writeBytes;

// LRecBlock is 2 bytes per stored sample, 2·(Nch·NS + Nch2): for {7, 1, 2} that is 2·(14 + 1) =
// 30. NRecPm counts 256-byte records for the header plus one 32-byte item record per channel, 1 +
// ceil((Nch + Nch2) / 8). So 0 items give 1, 8 give 2, 9 give 3 and 1000 give 126.
TEST(SdfDataSet, RecordSizes) {
    struct {
        int16_t nch, nch2;
        int32_t ns;
        uint32_t nrecpm, lrec;
    } cases[] = {{0, 0, 10, 1, 0}, {1, 0, 4, 2, 8},   {8, 0, 1, 2, 16}, {7, 1, 2, 2, 30},
                 {9, 0, 1, 3, 18}, {16, 0, 1, 3, 32}, {16, 1, 0, 4, 2}, {999, 1, 3, 126, 5996}};
    for (const auto& c : cases) {
        SdfDataSet ds;
        ds.Nch = c.nch;
        ds.Nch2 = c.nch2;
        ds.NS = c.ns;
        ds.ReserveMemArea();
        EXPECT_EQ(ds.NRecPm, c.nrecpm) << c.nch << "+" << c.nch2;
        EXPECT_EQ(ds.LRecBlock, c.lrec) << c.nch << "+" << c.nch2;
        // In every case DataInt holds 999 channel buffers whatever Nch is, and channel Nch − 1
        // gets NS samples. DataInt2 is sized to Nch2 exactly.
        EXPECT_EQ(ds.DataInt.size(), 999u);
        if (c.nch > 0) {
            EXPECT_EQ(ds.DataInt[c.nch - 1].size(), static_cast<size_t>(c.ns));
        }
        EXPECT_EQ(ds.DataInt2.size(), static_cast<size_t>(c.nch2));
    }
}

TEST(SdfDataSet, TimeUnitsAndMissingValue) {
    const char* names[] = {"usec", "msec", "sec", "min", "hr", "days", "wk", "mo", "yr"};
    const double seconds[] = {1e-6, 1e-3, 1, 60, 3600, 86400, 604800, 2592000, 31536000};
    for (size_t u = 0; u < 9; ++u) {
        EXPECT_EQ(TimeUnitTable[u].longName, names[u]);
        EXPECT_EQ(TimeUnitTable[u].seconds, seconds[u]);
        // The day length is checked relative to its own size, so the microsecond row is held to
        // about 1e-15 of a tiny number rather than to an absolute bound.
        EXPECT_NEAR(TimeUnitTable[u].days, seconds[u] / 86400.0, 1e-15 * TimeUnitTable[u].days);
    }
    EXPECT_EQ(TimeUnitTable[0].shortName, "μs");
    EXPECT_EQ(TimeUnitTable[6].shortName, "");
    // Exact equality pins both constants bit for bit; ErrorDataValue is compared after widening to
    // double.
    EXPECT_EQ(static_cast<double>(ErrorDataValue), 3.0000000054977558E38);
    EXPECT_EQ(MissingPhysicalValue, 3.3000000060475316E38);
}

// From the cases, only a single burst (Iteration 1) whose interval is shorter than the burst, (NS
// + 1)·DT, is touched. Starting at BurstInterUnit, the length moves to the largest unit where it
// is within 0.1 % of a nonzero whole number: 6001 × 10 msec becomes 1 min, 24 × 1 hr becomes 1
// day. At 60.5 s the first unit already fails, so nothing changes; no samples or DT 0 also change
// nothing.
TEST(SdfDataSet, NormaliseBurstInterval) {
    struct {
        const char* what;
        int16_t iteration;
        int32_t dt;
        uint8_t su;
        int32_t ns, bi;
        uint8_t bu;
        int32_t biOut;
        uint8_t buOut;
    } cases[] = {
        // 60.01 s is within 0.1 % of 60 sec and 1 min; 0.01667 hr rounds to 0 and stops.
        {"10 msec x 6000", 1, 10, tuMsec, 6000, 1, tuSec, 1, tuMin},
        {"several bursts", 2, 10, tuMsec, 6000, 1, tuSec, 1, tuSec},
        {"burst interval long enough", 1, 10, tuMsec, 6000, 2, tuMin, 2, tuMin},
        {"60.5 s is no whole number of sec", 1, 500, tuMsec, 120, 0, tuSec, 0, tuSec},
        {"no samples", 1, 10, tuMsec, 0, 0, tuSec, 0, tuSec},
        {"zero interval", 1, 0, tuMsec, 100, -5, tuSec, -5, tuSec},
        {"one day of hours", 1, 1, tuHr, 23, 0, tuHr, 1, tuDays},
        // Counts beyond 32 bits in the small units are passed over, not an error.
        {"huge count", 1, 2147483647, tuUsec, 2147483647, 0, tuUsec, 146236, tuYr},
    };
    for (const auto& c : cases) {
        SdfDataSet ds;
        ds.Iteration = c.iteration;
        ds.DT = c.dt;
        ds.SampInterUnit = c.su;
        ds.NS = c.ns;
        ds.BurstInterval = c.bi;
        ds.BurstInterUnit = c.bu;
        ds.NormaliseBurstInterval();
        EXPECT_EQ(ds.BurstInterval, c.biOut) << c.what;
        EXPECT_EQ(ds.BurstInterUnit, c.buOut) << c.what;
    }
}

TEST(SdfDataSet, LastSampleTime) {
    SdfDataSet ds;
    ds.StartTime = 40000.0;
    ds.NS = 5;
    ds.DT = 6;
    ds.SampInterUnit = tuHr;
    ds.BurstInterval = 2;
    ds.BurstInterUnit = tuDays;
    ds.Iteration = 1;  // the burst interval does not count
    // StartTime is in days, and the last sample lies (NS − 1)·DT after the start of the last
    // burst: 4 × 6 hr = 1 day, so 40001 with one burst.
    EXPECT_NEAR(ds.LastSampleTime(), 40001.0, 1e-9);
    ds.Iteration = 3;
    // Three bursts add two burst intervals of 2 days: 40000 + 4 + 1 = 40005.
    EXPECT_NEAR(ds.LastSampleTime(), 40005.0, 1e-9);
}

TEST(SdfDataSet, SamplingIntervalInTheDisplayUnit) {
    SdfDataSet ds;
    ds.DT = 2;
    ds.SampInterUnit = tuSec;
    ds.SampleUnitBox = tuMsec;
    // DT is converted from SampInterUnit into SampleUnitBox, 2 sec = 2000 msec, and TimeScale
    // names that unit. DT and its unit stay as they were.
    ds.SetSamplingInterval();
    EXPECT_NEAR(ds.SamplingInterval, 2000.0, 1e-9);
    EXPECT_EQ(ds.TimeScale, "msec");
    EXPECT_EQ(ds.DT, 2);
    EXPECT_EQ(ds.SampInterUnit, tuSec);
}

TEST(SdfDataSet, MsecToLargestUnit) {
    struct {
        int32_t ms, value;
        uint8_t unit;
    } cases[] = {{500, 500, tuMsec},   {1500, 1500, tuMsec},  {2000, 2, tuSec},
                 {60000, 1, tuMin},    {90000, 90, tuSec},    {3600000, 1, tuHr},
                 {5400000, 90, tuMin}, {86400000, 1, tuDays}, {90000000, 25, tuHr},
                 {0, 0, tuDays}};
    for (const auto& c : cases) {
        // The largest unit, up to days, in which the count is whole wins. 90000 ms is 90 sec
        // because 1.5 min is not whole, 90000000 ms is 25 hr, and 0 is whole in every unit so it
        // ends at days.
        IntervalInUnit r = MsecToLargestUnit(c.ms);
        EXPECT_EQ(r.value, c.value) << c.ms;
        EXPECT_EQ(r.unit, c.unit) << c.ms;
    }
}

TEST(SdfDataSet, DateTimes) {
    // Date values are days since 1899-12-30 with the time of day as the fraction: noon on
    // 1900-01-01 is 2.5.
    EXPECT_EQ(EncodeDateTime(1899, 12, 30, 0, 0, 0, 0), 0.0);
    EXPECT_EQ(EncodeDateTime(1900, 1, 1, 12, 0, 0, 0), 2.5);
    EXPECT_EQ(FormatDateTimeMs(45000.5), "2023/03/15 12:00:00 000");
    EXPECT_EQ(FormatDateTimeMs(EncodeDateTime(2024, 2, 29, 23, 59, 59, 999)),
              "2024/02/29 23:59:59 999");
    EXPECT_EQ(FormatDateTimeMs(-1.0), "1899/12/29 00:00:00 000");
    // Before 1899-12-30 the fraction is the time of day taken away from the day count.
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    // -1.25 is day −1 with a quarter day, 6 hours, taken off. So it reads as 06:00 on 1899-12-29,
    // not as 18:00 the day before, which plain flooring would give.
    EXPECT_EQ(FormatDateTimeMs(-1.25), "1899/12/29 06:00:00 000");
    EXPECT_EQ(FormatDateTimeMs(EncodeDateTime(1850, 7, 1, 23, 59, 59, 500)),
              "1850/07/01 23:59:59 500");
    // A day count far outside any calendar throws instead of formatting.
    EXPECT_THROW(FormatDateTimeMs(1e300), std::exception);
    struct {
        const char* line;
        bool parses;
    } lines[] = {{"2024/01/02 03:04:05", true},
                 {"2024/1/2 3:04:05 678", true},
                 {"2024/01/02 03:04", true},
                 {"2024/01/02 03:04:05 7", true},
                 {"2024/02/30 00:00:00", false},
                 {"2024/01/02", false},
                 {"2024/01/02 25:00:00", false},
                 {"2024/01/02 03:04:05 x", false},
                 {"comment 2024/01/02 03:04:05", false},
                 {"", false}};
    // From the cases, a line must open with a real date and a time of at least hours and minutes,
    // hours below 24. Seconds and a millisecond field of digits are optional, and anything before
    // the date or after the milliseconds refuses the line.
    for (const auto& c : lines)
        EXPECT_EQ(ParseDateTimeLine(c.line).has_value(), c.parses) << c.line;
    EXPECT_NEAR(*ParseDateTimeLine("2024/01/02 03:04:05 678"),
                EncodeDateTime(2024, 1, 2, 3, 4, 5, 678), 1e-10);
}

TEST(SdfDataSet, KindFollowsTheExtension) {
    ScratchDir dir;
    writeBytes(dir.file("x.dat"), "nothing");
    ScriptPrompts prompts;
    SdfDataSet ds;
    ds.isFileKind = TFileKind::flkdTSD;
    EXPECT_EQ(testing::thrownMessage([&] { ds.ExecLoadHeader(dir.file("x.dat"), prompts); }),
              dir.file("x.dat") +
                  " の 1 行目（「Time Series Data Text Format Ver.1」か「Ver.2」が要ります）: "
                  "フォーマットが違います。");
    EXPECT_EQ(ds.isFileKind, TFileKind::flkdTSD);  // another extension keeps the kind
    EXPECT_TRUE(prompts.log.empty());
    ds.SDFfile = dir.file("x.dat");
    // With no header read from this file, LoadBlockData returns false instead of throwing.
    EXPECT_FALSE(ds.LoadBlockData(0, prompts));
    // The comparison ignores case and only looks at the last path component, so a directory named
    // a.sdf does not count.
    EXPECT_TRUE(HasExtension("a/b.Sdf", ".SDF"));
    EXPECT_FALSE(HasExtension("a.sdf/b", ".SDF"));
}

// An SDF data set of one channel and two bursts, ready to save.
void setTwoBursts(SdfDataSet& ds) {
    ds.Nch = 1;
    ds.NS = 2;
    ds.Iteration = 2;
    ds.ChItem[0] = "eta";
    ds.ReserveMemArea();
}

TEST(SafeSave, OverwritingNeedsYesAndKeepsTheOldFileUntilTheLastBurst) {
    ScratchDir dir;
    const std::string path = dir.file("old.sdf");
    writeBytes(path, "precious");
    {
        ScriptPrompts prompts;  // No
        SdfDataSet ds;
        setTwoBursts(ds);
        // Without a Yes the save is refused after one overwrite question, and nothing is written.
        EXPECT_FALSE(ds.SaveHeaderAs(path, prompts));
        EXPECT_EQ(prompts.log,
                  std::vector<std::string>{
                      "warning: 同名のファイルが存在します。上書きしてよろしいですか。"});
    }
    {
        ScriptPrompts prompts;
        prompts.answers = {true};
        SdfDataSet ds;
        setTwoBursts(ds);
        ASSERT_TRUE(ds.SaveHeaderAs(path, prompts));
        // Only burst 0 of 2 is written, so the new data stay in path + ".tmp~" and the target
        // keeps its bytes.
        ASSERT_TRUE(ds.WriteSDFData(0));
        EXPECT_EQ(readBytes(path), "precious");  // half a file is not put in its place
        EXPECT_TRUE(ds.SavePending());
        ds.AbandonSave();
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp~"));
    }
    EXPECT_EQ(readBytes(path), "precious");
    {
        ScriptPrompts prompts;
        prompts.answers = {true};
        SdfDataSet ds;
        setTwoBursts(ds);
        ASSERT_TRUE(ds.SaveHeaderAs(path, prompts));
        // Bursts may come in any order; the one that completes the set, here burst 0, moves the
        // temporary file over the target.
        ASSERT_TRUE(ds.WriteSDFData(1));
        ASSERT_TRUE(ds.WriteSDFData(0));
        EXPECT_FALSE(ds.SavePending());
        // 512 bytes of header and one item record, then 2 bursts × 2 samples × 2 bytes.
        EXPECT_EQ(readBytes(path).size(), 512u + 8);
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp~"));
    }
}

TEST(SafeSave, AnUnfinishedSaveIsDroppedWithTheDataSet) {
    ScratchDir dir;
    const std::string path = dir.file("old.tsd");
    writeBytes(path, "precious");
    {
        ScriptPrompts prompts;
        prompts.answers = {true};
        SdfDataSet ds;
        setTwoBursts(ds);
        ASSERT_TRUE(ds.SaveHeaderAs(path, prompts));
        // The data set goes out of scope with one of two bursts written, and its destructor
        // removes the temporary file.
        ASSERT_TRUE(ds.WriteTSDData(0));
    }
    EXPECT_EQ(readBytes(path), "precious");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp~"));
}

TEST(SafeSave, TheLoadedTsdFileCannotBeTheTarget) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    setTwoBursts(ds);
    ASSERT_TRUE(ds.SaveHeaderAs(dir.file("a.tsd"), prompts));
    ASSERT_TRUE(ds.WriteTSDData(0));
    ASSERT_TRUE(ds.WriteTSDData(1));
    ASSERT_TRUE(ds.ExecLoadHeader(dir.file("a.tsd"), prompts));
    const std::string before = readBytes(dir.file("a.tsd"));
    // The refusal is thrown before the file is opened for writing, so its bytes stay as read.
    EXPECT_EQ(testing::thrownMessage([&] { ds.SaveHeaderAs(dir.file("a.tsd"), prompts); }),
              "ロードしているTSDファイルは上書き出来ません。");
    EXPECT_EQ(readBytes(dir.file("a.tsd")), before);
}

TEST(SafeSave, OverwritingTheLoadedSdfFileReadsTheOldBurstsWhileWriting) {
    ScratchDir dir;
    const std::string path = dir.file("same.sdf");
    ScriptPrompts prompts;
    // otherwise = true answers Yes to every question.
    prompts.otherwise = true;
    SdfDataSet ds;
    setTwoBursts(ds);
    ASSERT_TRUE(ds.SaveHeaderAs(path, prompts));
    for (int k = 0; k < 2; ++k) {
        ds.DataInt[0] = {static_cast<int16_t>(k), static_cast<int16_t>(10 + k)};
        ASSERT_TRUE(ds.WriteSDFData(k));
    }
    ASSERT_TRUE(ds.ExecLoadHeader(path, prompts));
    ds.A[0] = 2.0f;
    // Saving over the loaded file asks a shorter question than saving over another file. The new
    // data go to the temporary file while LoadSDFData still reads the bursts of the old one.
    ASSERT_TRUE(ds.SaveHeaderAs(path, prompts));
    EXPECT_EQ(prompts.log, std::vector<std::string>{"warning: 上書きしてよろしいですか。"});
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(ds.LoadSDFData(k));  // still the old file
        ds.DataInt[0][0] = static_cast<int16_t>(ds.DataInt[0][0] + 100);
        ASSERT_TRUE(ds.WriteSDFData(k));
    }
    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(path, prompts));
    EXPECT_EQ(back.A[0], 2.0f);
    ASSERT_TRUE(back.LoadSDFData(1));
    // Burst 1 was written as {1, 11}; adding 100 to its first sample gives {101, 11}, and the new
    // A of 2 comes back with it.
    EXPECT_EQ(back.DataInt[0], (std::vector<int16_t>{101, 11}));
}

TEST(SafeSave, WriteFailuresAreReported) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    setTwoBursts(ds);
    const std::string missing = dir.file("no/such/folder/x.sdf");
    // A folder that does not exist makes SaveHeaderAs throw a message with the path.
    EXPECT_EQ(testing::thrownMessage([&] { ds.SaveHeaderAs(missing, prompts); }),
              missing + " に書き込めません");
    // A comment too long for its 16-bit length is refused before the file is created.
    ds.Comment = std::string(70000, 'c');
    // 70000 is beyond 65535, the most a 16-bit length holds.
    EXPECT_FALSE(ds.SaveSDFHeader(dir.file("long.sdf")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("long.sdf")));
    // Bursts need a header and buffers of NS samples.
    ds.Comment.clear();
    ds.SaveFileName = dir.file("never.sdf");
    EXPECT_FALSE(ds.WriteSDFData(0));
    ds.DataInt[0].resize(1);
    ASSERT_TRUE(ds.SaveSDFHeader(dir.file("never.sdf")));
    // DataInt[0] holds 1 sample while NS is 2, so the burst is refused even though a header is
    // saved; a negative burst index is refused too.
    EXPECT_FALSE(ds.WriteSDFData(0));
    EXPECT_FALSE(ds.WriteSDFData(-1));
}

// A header saved without bursts (Iteration 0) reads back in both formats, its burst buffer
// sized; only a burst beyond the bound for files without bursts is refused.
TEST(NoBursts, AHeaderSavedWithoutBurstsReadsBack) {
    ScratchDir dir;
    struct {
        const char* name;
        int32_t ns;
        std::string message;
    } cases[] = {
        {"a.sdf", 768, ""},
        {"a.tsd", 768, ""},
        {"big.sdf", 1 << 18, ""},                             // 1 MiB exactly
        {"huge.sdf", (1 << 18) + 1, "データが足りません。"},  // one sample more
        {"huge.tsd", (1 << 18) + 1,
         dir.file("huge.tsd") +
             ": データが足りません（1 ブロック 262145 行のデータがファイルに入りきりません）。"},
    };
    // 2 channels × 2^18 samples × 2 bytes is exactly 1 MiB, which passes; 2^18 + 1 samples is one
    // sample past that bound. SDF and TSD report it with different messages.
    for (const auto& c : cases) {
        ScriptPrompts prompts;
        SdfDataSet ds;
        ds.Nch = 2;
        ds.NS = c.ns;
        ds.Iteration = 0;
        ds.ChItem[1] = "u";
        ds.ReserveMemArea();
        ASSERT_TRUE(ds.SaveHeaderAs(dir.file(c.name), prompts)) << c.name;
        EXPECT_FALSE(ds.SavePending()) << c.name;
        SdfDataSet back;
        EXPECT_EQ(testing::thrownMessage([&] { back.ExecLoadHeader(dir.file(c.name), prompts); }),
                  c.message)
            << c.name;
        if (c.message.empty()) {
            EXPECT_EQ(back.Iteration, 0) << c.name;
            EXPECT_EQ(back.ChItem[1], "u") << c.name;
            EXPECT_EQ(back.DataInt[1].size(), static_cast<size_t>(c.ns)) << c.name;
        } else {
            // The refused read leaves NS at 0, so no buffer of the oversized burst is expected.
            EXPECT_EQ(back.NS, 0) << c.name;
        }
    }
}

}  // namespace
}  // namespace nagiro
