/*
 * Drives the TSD text reader and writers of SdfDataSet end to end against golden bytes, scratch
 * files and bytes held in memory. A header is set or loaded first (setExampleHeader with
 * SaveHeaderAs or SaveHeaderToMemory, or ExecLoadHeader or LoadHeaderFromBytes), and only then are
 * bursts written with WriteTSDData or read with LoadBlockData, LoadTSDData and LoadTSDChData; the
 * tests depend on that order. kExampleFile is the shared fixture: twelve header lines, then for
 * each burst a "No.n" line, NS sample lines of Nch values and one line of Nch2 burst values.
 * Refusals are checked through the CalcError text and through the ScriptPrompts log, which must
 * stay empty wherever nothing should be asked.
 */
#include "timeseries/tsd_format.h"

#include <gtest/gtest.h>

#include "common/calc_error.h"
#include "timeseries/date_time.h"
#include "timeseries/sdf_data_set.h"
#include "timeseries_test_support.h"

namespace nagiro {
namespace {

using testing::readBytes;
using testing::ScratchDir;
using testing::ScriptPrompts;
using testing::writeBytes;

// Nch = 2, Nch2 = 1, NS = 3, Iteration = 2, A = (0.01, 0.01, 0.1), B = (0, 5, 0).
void setExampleHeader(SdfDataSet& ds) {
    // Raw values are written as A·raw + B, so with these coefficients raw 150 of item "p" is
    // written as 150·0.01 + 5 = 6.5.
    ds.Comment = "sample";
    ds.Nch = 2;
    ds.Nch2 = 1;
    ds.NS = 3;
    ds.DT = 100;
    ds.SampInterUnit = tuMsec;
    ds.Iteration = 2;
    ds.BurstInterval = 1;
    ds.BurstInterUnit = tuHr;
    ds.StartTime = EncodeDateTime(2024, 1, 2, 3, 4, 5, 678);
    const char* items[] = {"eta", "p", "Hs"};
    const char* units[] = {"m", "kPa", "m"};
    const float a[] = {0.01f, 0.01f, 0.1f};
    const float b[] = {0.0f, 5.0f, 0.0f};
    for (int n = 0; n < 3; ++n) {
        ds.ChItem[n] = items[n];
        ds.ChScale[n] = units[n];
        ds.A[n] = a[n];
        ds.B[n] = b[n];
    }
    // Called after the counts are set, so the data buffers it prepares match Nch, Nch2 and NS.
    ds.ReserveMemArea();
}

void fillExampleBurst(SdfDataSet& ds, int k) {
    // Burst k differs from burst 0 in three raw values, so reading the wrong burst shows up: item
    // 0 sample 1 is 100 + k, item 1 sample 3 is -1 - k and the burst value is 25 + k. The value
    // -32768 is the missing sample, which the writer prints as "=".
    ds.DataInt[0] = {static_cast<int16_t>(100 + k), -32768, 0};
    ds.DataInt[1] = {150, 0, static_cast<int16_t>(-1 - k)};
    ds.DataInt2 = {static_cast<int16_t>(25 + k)};
}

const char* kExampleFile =
    "Time Series Data Text Format Ver.2\r\n"
    "sample\r\n"
    "2024/01/02 03:04:05 678\r\n"
    "100 msec\r\n"
    "2\r\n"
    "1 hr\r\n"
    "2,1\r\n"
    "3\r\n"
    "0.01,0.01,0.1\r\n"
    "0,5,0\r\n"
    "eta,p,Hs\r\n"
    "m,kPa,m\r\n"
    "No.1\r\n"
    "1,6.5\r\n"
    "=,5\r\n"
    "0,4.99\r\n"
    "2.5\r\n"
    "No.2\r\n"
    "1.01,6.5\r\n"
    "=,5\r\n"
    "0,4.98\r\n"
    "2.6\r\n";

// ASSERT_TRUE in a void helper returns only from the helper, so after a failure the calling test
// goes on and its own later checks fail instead.
void writeExample(SdfDataSet& ds, const std::string& path, Prompts& prompts) {
    setExampleHeader(ds);
    ASSERT_TRUE(ds.SaveHeaderAs(path, prompts));
    for (int k = 0; k < 2; ++k) {
        fillExampleBurst(ds, k);
        ASSERT_TRUE(ds.WriteTSDData(k));
    }
}

// SaveHeaderAs writes the header and each WriteTSDData(k) appends burst k, so after both bursts
// the file must equal kExampleFile byte for byte, CR LF endings included.
TEST(TsdWrite, ExampleFileHasTwelveHeaderLinesThenTheBursts) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    writeExample(ds, dir.file("ex.tsd"), prompts);
    EXPECT_EQ(readBytes(dir.file("ex.tsd")), kExampleFile);
    EXPECT_TRUE(prompts.log.empty());
}

TEST(TsdWrite, BurstsMustBeAppendedInOrder) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    setExampleHeader(ds);
    ASSERT_TRUE(ds.SaveHeaderAs(dir.file("order.tsd"), prompts));
    fillExampleBurst(ds, 0);
    // Burst 1 before burst 0 is refused: only the next burst in sequence is appended.
    EXPECT_FALSE(ds.WriteTSDData(1));
    EXPECT_TRUE(ds.WriteTSDData(0));
    // Burst 0 again after it was appended is refused too, so no burst is written twice.
    EXPECT_FALSE(ds.WriteTSDData(0));
}

TEST(TsdRead, ExampleFileRoundTrip) {
    ScratchDir dir;
    ScriptPrompts prompts;
    // With an upper-case extension the file must still load as TSD, as the isFileKind check
    // requires.
    writeBytes(dir.file("ex.TSD"), kExampleFile);
    SdfDataSet ds;
    ASSERT_TRUE(ds.ExecLoadHeader(dir.file("ex.TSD"), prompts));
    EXPECT_EQ(ds.isFileKind, TFileKind::flkdTSD);
    EXPECT_EQ(ds.Comment, "sample");
    EXPECT_EQ(ds.Nch, 2);
    EXPECT_EQ(ds.Nch2, 1);
    EXPECT_EQ(ds.NS, 3);
    EXPECT_EQ(ds.DT, 100);
    EXPECT_EQ(ds.SampInterUnit, tuMsec);
    EXPECT_EQ(ds.Iteration, 2);
    EXPECT_EQ(ds.BurstInterval, 1);
    EXPECT_EQ(ds.BurstInterUnit, tuHr);
    // StartTime keeps the milliseconds read from the "678" after the seconds.
    EXPECT_EQ(FormatDateTimeMs(ds.StartTime), "2024/01/02 03:04:05 678");
    EXPECT_EQ(ds.A[1], 0.01f);
    EXPECT_EQ(ds.B[1], 5.0f);
    EXPECT_EQ(ds.ChItem[2], "Hs");
    EXPECT_EQ(ds.ChScale[1], "kPa");
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(ds.LoadBlockData(k, prompts));
        EXPECT_EQ(ds.DataInt[0], (std::vector<int16_t>{static_cast<int16_t>(100 + k), -32768, 0}));
        EXPECT_EQ(ds.DataInt[1], (std::vector<int16_t>{150, 0, static_cast<int16_t>(-1 - k)}));
        EXPECT_EQ(ds.DataInt2[0], 25 + k);
    }
    // A channel buffer released by a caller since the header was read is sized again.
    ds.DataInt[1].clear();
    ASSERT_TRUE(ds.LoadBlockData(0, prompts));
    EXPECT_EQ(ds.DataInt[1], (std::vector<int16_t>{150, 0, -1}));
    std::vector<double> ch;
    // LoadTSDChData(burst, item, out) gives one item of one burst as the numbers in the file; item
    // 0 of burst 2 holds 1.01, "=" and 0.
    ASSERT_TRUE(ds.LoadTSDChData(1, 0, ch));
    ASSERT_EQ(ch.size(), 3u);
    EXPECT_EQ(ch[0], 1.01);  // as written, not rounded to a raw value
    // The "=" written for raw -32768 comes back as this fixed value, not as A·(-32768) + B.
    EXPECT_EQ(ch[1], 3.3000000060475316E38);
    EXPECT_EQ(ch[2], 0.0);
    EXPECT_TRUE(prompts.log.empty());
}

TEST(TsdRead, CommentOfThreeLinesIsJoinedByCrAndBurstsAreStillFound) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    setExampleHeader(ds);
    ds.Comment = "first\r\n'second'\r\nthird";
    ASSERT_TRUE(ds.SaveHeaderAs(dir.file("c3.tsd"), prompts));
    for (int k = 0; k < 2; ++k) {
        fillExampleBurst(ds, k);
        ASSERT_TRUE(ds.WriteTSDData(k));
    }
    const std::string text = readBytes(dir.file("c3.tsd"));
    // 65 bytes run just past the comment: 36 for the format line, 7, 10 and 7 for the three
    // comment lines, then "2024/" of the start time. The quotes around 'second' are written as
    // given.
    EXPECT_EQ(text.substr(0, 65),
              "Time Series Data Text Format Ver.2\r\nfirst\r\n'second'\r\nthird\r\n2024/");
    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(dir.file("c3.tsd"), prompts));
    // On reading, the quotes are stripped and the three lines are joined by a lone CR, so the
    // comment does not come back byte for byte.
    EXPECT_EQ(back.Comment, "first\rsecond\rthird");
    // Burst 2 must be found past the three comment lines; 101 in DataInt[0][0] shows burst 2 was
    // read and not burst 1.
    ASSERT_TRUE(back.LoadTSDData(1, prompts));
    EXPECT_EQ(back.DataInt[0][0], 101);
}

// Lines longer than the reader's 1 MiB block, ending inside later blocks.
TEST(TsdRead, LinesLongerThanTheReadBlock) {
    ScratchDir dir;
    // 2.5 MiB + 7 bytes: the line runs through two whole 1 MiB blocks and ends inside the third.
    const std::string longLine((5u << 20) / 2 + 7, 'c');
    std::string text = kExampleFile;
    // Adding 8 skips "sample\r\n", so the long line becomes the second comment line and every
    // later line moves down by one.
    text.insert(text.find("sample\r\n") + 8, longLine + "\r\n");
    writeBytes(dir.file("long.tsd"), text);
    ScriptPrompts prompts;
    SdfDataSet ds;
    ASSERT_TRUE(ds.ExecLoadHeader(dir.file("long.tsd"), prompts));
    EXPECT_EQ(ds.Comment, "sample\r" + longLine);
    EXPECT_EQ(ds.NS, 3);
    // DataInt2[0] of 26 comes from burst 2's "2.6" over A 0.1, found after the long line.
    ASSERT_TRUE(ds.LoadTSDData(1, prompts));
    EXPECT_EQ(ds.DataInt[0][0], 101);
    EXPECT_EQ(ds.DataInt2[0], 26);
}

// A one-item file with A and B given and the sample lines given.
std::string oneItemFile(const std::string& a, const std::string& b, const std::string& samples,
                        int ns) {
    // Lines in order: format, empty comment, start time without milliseconds, DT "1 sec",
    // Iteration 1, burst interval "0 sec", counts "1,0", NS, A, B, item "x", unit "m", "No.1".
    // With Nch2 0 a burst has no burst-value line, so the NS sample lines end the file.
    return "Time Series Data Text Format Ver.2\r\n\r\n2020/05/06 07:08:09\r\n1 sec\r\n1\r\n"
           "0 sec\r\n1,0\r\n" +
           std::to_string(ns) + "\r\n" + a + "\r\n" + b + "\r\nx\r\nm\r\nNo.1\r\n" + samples;
}

TEST(TsdRead, OutOfRangeValuesAskOnceAndBecomeMissingSamples) {
    ScratchDir dir;
    // With A 0.001 and B 0 the raw values are 40/0.001 = 40000, 1000 and 50000; the first and last
    // do not fit int16.
    writeBytes(dir.file("big.tsd"), oneItemFile("0.001", "0", "40\r\n1\r\n50\r\n", 3));
    {
        ScriptPrompts prompts;
        // One Yes covers the single question asked for the load; both out-of-range samples become
        // -32768.
        prompts.answers = {true};
        SdfDataSet ds;
        ASSERT_TRUE(ds.ExecLoadHeader(dir.file("big.tsd"), prompts));
        ASSERT_TRUE(ds.LoadTSDData(0, prompts));
        EXPECT_EQ(prompts.log,
                  std::vector<std::string>{"warning: 単精度整数を超えるデータを発見しました。\n"
                                           "エラーデータに変換してよろしいですか。"});
        EXPECT_EQ(ds.DataInt[0], (std::vector<int16_t>{-32768, 1000, -32768}));
    }
    {
        // With no scripted answers, otherwise (false) stands for No, and the load is refused after
        // its one question.
        ScriptPrompts prompts;  // No
        SdfDataSet ds;
        ASSERT_TRUE(ds.ExecLoadHeader(dir.file("big.tsd"), prompts));
        EXPECT_FALSE(ds.LoadTSDData(0, prompts));
        EXPECT_EQ(prompts.log.size(), 1u);
    }
}

TEST(TsdRead, RawValuesRoundHalfToEvenAndStayInsideTheSampleRange) {
    ScratchDir dir;
    // With A 1 and B 0 the raw value is the number rounded half to even: 2.5 → 2, 3.5 → 4, -2.5 →
    // -2. 32767.5 rounds to 32768, beyond int16, and -32767.6 rounds to -32768; both end as
    // -32768, as do the empty line and "=".
    writeBytes(dir.file("r.tsd"),
               oneItemFile("1", "0",
                           "2.5\r\n3.5\r\n-2.5\r\n32767.4\r\n-32767.4\r\n32767.5\r\n"
                           "-32767.6\r\n\r\n=\r\n",
                           9));
    ScriptPrompts prompts;
    // otherwise true answers Yes to every question; the log count below allows exactly one.
    prompts.otherwise = true;
    SdfDataSet ds;
    ASSERT_TRUE(ds.ExecLoadHeader(dir.file("r.tsd"), prompts));
    ASSERT_TRUE(ds.LoadTSDData(0, prompts));
    EXPECT_EQ(ds.DataInt[0],
              (std::vector<int16_t>{2, 4, -2, 32767, -32767, -32768, -32768, -32768, -32768}));
    EXPECT_EQ(prompts.log.size(), 1u);
}

TEST(TsdRead, BurstLocationErrors) {
    ScratchDir dir;
    std::string relabelled = kExampleFile;
    relabelled.replace(relabelled.find("No.2"), 4, "No.3");
    const std::string path = dir.file("ex.tsd");
    struct {
        const char* what;
        std::string text;
        int burst;
        std::string message;
    } cases[] = {
        {"third burst of two", kExampleFile, 2,
         path + " の 23 行目（「No.3」が要ります）: ブロックデータ異常"},
        {"far beyond the end", kExampleFile, 32000,
         path + " の 23 行目（「No.32001」が要ります）: ブロックデータ異常"},
        {"second burst labelled No.3", relabelled, 1,
         path + " の 18 行目（「No.2」が要ります）: ブロックデータ異常"},
        {"foreign first line",
         "Time Series Data Text Format Ver.3\r\n" + std::string(kExampleFile).substr(36), 0,
         path + " の 1 行目（「Time Series Data Text Format Ver.1」か「Ver.2」が要ります）: "
                "データがありません。"},
        {"no start time", "Time Series Data Text Format Ver.2\r\nc\r\n", 0,
         path + " の 3 行目（日時「yyyy/mm/dd hh:nn:ss」の行が要ります）: データが足りません。"},
        {"burst cut short",
         std::string(kExampleFile).substr(0, std::string(kExampleFile).size() - 18), 1,
         path + " の 20 行目のデータが足りません（値 2 個と改行が要ります）。"},
    };
    for (const auto& c : cases) {
        ScriptPrompts prompts;
        SdfDataSet ds;
        // The header always comes from the intact example; only then is the file replaced by the
        // case text, so each case checks what the burst loaders find in the file as it now stands.
        writeBytes(path, kExampleFile);
        ASSERT_TRUE(ds.ExecLoadHeader(path, prompts));
        writeBytes(path, c.text);
        EXPECT_EQ(testing::thrownMessage([&] { ds.LoadTSDData(c.burst, prompts); }), c.message)
            << c.what;
        std::vector<double> ch;
        EXPECT_EQ(testing::thrownMessage([&] { ds.LoadTSDChData(c.burst, 0, ch); }), c.message)
            << c.what;
        // Location errors are thrown and never put to the user as a question.
        EXPECT_TRUE(prompts.log.empty()) << c.what;
    }
}

// A data line must hold every value and end with its line break: a file cut anywhere in its
// last burst, or a line short of a field, is refused naming the line, never read as a
// shortened value or a missing sample. Lines 19-21 are the samples of burst 2, line 22 its
// burst value.
TEST(TsdRead, ShortOrUnterminatedDataLinesAreRefusedNamingTheLine) {
    ScratchDir dir;
    const std::string path = dir.file("cut.tsd");
    const std::string whole = kExampleFile;
    // cut(n) drops the last n bytes. Traced from the tail "0,4.98\r\n2.6\r\n": cut(2) leaves "2.6"
    // without its line break, cut(4) leaves "2", cut(5) removes the burst line, cut(10) leaves
    // "0,4" and cut(11) leaves "0,".
    auto cut = [&whole](size_t bytes) { return whole.substr(0, whole.size() - bytes); };
    std::string shortLine = whole;
    // Sample 2 of burst 1 keeps only "=", one field where Nch is 2.
    shortLine.replace(shortLine.find("=,5\r\n"), 5, "=\r\n");  // line 15, burst 1
    struct {
        const char* what;
        std::string text;
        int burst;
        std::string line;
        int values;
    } cases[] = {
        {"last line break cut", cut(2), 1, "22", 1},
        {"4.98 cut to 4", cut(5 + 5), 1, "21", 2},
        {"last value 2.6 cut to 2", cut(4), 1, "22", 1},
        {"burst line missing", cut(5), 1, "22", 1},
        {"a sample line cut after its comma", cut(5 + 6), 1, "21", 2},
        {"one field fewer than items", shortLine, 0, "15", 2},
    };
    for (const auto& c : cases) {
        writeBytes(path, c.text);
        ScriptPrompts prompts;
        SdfDataSet ds;
        // The header is intact in every case and only data lines are damaged, so the header load
        // must succeed.
        ASSERT_TRUE(ds.ExecLoadHeader(path, prompts)) << c.what;
        // The value count is Nch (2) for a sample line and Nch2 (1) for the burst-value line.
        const std::string expected = path + " の " + c.line + " 行目のデータが足りません（値 " +
                                     std::to_string(c.values) + " 個と改行が要ります）。";
        EXPECT_EQ(testing::thrownMessage([&] { ds.LoadTSDData(c.burst, prompts); }), expected)
            << c.what;
        std::vector<double> ch;
        EXPECT_EQ(testing::thrownMessage([&] { ds.LoadTSDChData(c.burst, 0, ch); }), expected)
            << c.what;
        // The other burst is whole and still reads.
        EXPECT_TRUE(ds.LoadTSDData(1 - c.burst, prompts)) << c.what;
        EXPECT_TRUE(prompts.log.empty()) << c.what;
    }
    // A file held in memory has no name: the message names the line alone.
    SdfDataSet ds;
    ScriptPrompts prompts;
    ASSERT_TRUE(ds.LoadHeaderFromBytes(cut(4), TFileKind::flkdTSD, prompts));
    EXPECT_EQ(testing::thrownMessage([&] { ds.LoadTSDData(1, prompts); }),
              "22 行目のデータが足りません（値 1 個と改行が要ります）。");
    // Missing samples written as "=" and empty fields stay missing samples.
    std::string blanks = whole;
    // Sample 3 of burst 1 becomes ",", two empty fields, so both items lose that sample; the "="
    // of sample 2 stays missing as before.
    blanks.replace(blanks.find("0,4.99\r\n"), 8, ",\r\n");
    writeBytes(path, blanks);
    SdfDataSet ok;
    ASSERT_TRUE(ok.ExecLoadHeader(path, prompts));
    ASSERT_TRUE(ok.LoadTSDData(0, prompts));
    EXPECT_EQ(ok.DataInt[0], (std::vector<int16_t>{100, -32768, -32768}));
    EXPECT_EQ(ok.DataInt[1], (std::vector<int16_t>{150, 0, -32768}));
}

// The loaders remember where the bursts begin; any order, and a file that changed, must
// still give the right burst.
TEST(TsdRead, BurstsInAnyOrderAndAfterTheFileChanged) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet writer;
    setExampleHeader(writer);
    writer.Iteration = 5;
    ASSERT_TRUE(writer.SaveHeaderAs(dir.file("many.tsd"), prompts));
    for (int k = 0; k < 5; ++k) {
        fillExampleBurst(writer, k);
        ASSERT_TRUE(writer.WriteTSDData(k));
    }
    SdfDataSet ds;
    ASSERT_TRUE(ds.ExecLoadHeader(dir.file("many.tsd"), prompts));
    std::vector<double> ch;
    // The order jumps back and repeats bursts, so a remembered position must serve an earlier
    // burst as well as a later one.
    for (int k : {3, 0, 1, 2, 4, 1, 4}) {
        ASSERT_TRUE(ds.LoadTSDData(k, prompts)) << k;
        EXPECT_EQ(ds.DataInt[0][0], 100 + k);
        EXPECT_EQ(ds.DataInt2[0], 25 + k);
        ASSERT_TRUE(ds.LoadTSDChData(k, 1, ch)) << k;
        // Item 1 sample 3 is raw -1 - k, so the value is (-1 - k)·0.01 + 5 = 5 - 0.01·(1 + k); for
        // k = 3 that is 4.96.
        EXPECT_NEAR(ch[2], 5 - 0.01 * (1 + k), 1e-6);
    }
    EXPECT_EQ(testing::thrownMessage([&] { ds.LoadTSDData(5, prompts); }),
              dir.file("many.tsd") + " の 38 行目（「No.6」が要ります）: ブロックデータ異常");

    // The same name with a longer comment: every burst moves.
    writer.Comment = "a comment\r\nof two lines";
    writer.Iteration = 2;
    // Queues one Yes in case saving over the existing name asks first; this test does not check
    // the log.
    prompts.answers = {true};
    ASSERT_TRUE(writer.SaveHeaderAs(dir.file("many.tsd"), prompts));
    for (int k = 0; k < 2; ++k) {
        fillExampleBurst(writer, 10 + k);
        ASSERT_TRUE(writer.WriteTSDData(k));
    }
    // ds read its header from the old file. The two-line comment moves each burst down one line
    // and burst k now holds 10 + k values, so 111 shows burst 2 was found again in the changed
    // file.
    ASSERT_TRUE(ds.LoadTSDData(1, prompts));
    EXPECT_EQ(ds.DataInt[0][0], 111);
}

TEST(TsdRead, Version1IsOneBurstInMilliseconds) {
    ScratchDir dir;
    writeBytes(dir.file("v1.tsd"),
               "Time Series Data Text Format Ver.1\r\nold file\r\n1999/12/31 23:59:59\r\n500\r\n"
               "3\r\n0.1,1\r\n0,0\r\n'eta',u\r\ncm,cm/s\r\n1,2\r\n=,4\r\n5,6\r\n");
    ScriptPrompts prompts;
    SdfDataSet ds;
    // A Ver.1 file gives DT without a unit, then NS, A, B, items and units, and its samples follow
    // with no "No." label and no burst-value line; Nch comes out as the field count of these
    // lines.
    ASSERT_TRUE(ds.ExecLoadHeader(dir.file("v1.tsd"), prompts));
    EXPECT_EQ(ds.Iteration, 1);
    EXPECT_EQ(ds.Nch, 2);
    EXPECT_EQ(ds.Nch2, 0);
    EXPECT_EQ(ds.DT, 500);
    EXPECT_EQ(ds.SampInterUnit, tuMsec);
    // (NS + 1)·DT = 2 s, within 0.1 % of 2 sec; 0.033 min rounds to 0 and stops.
    EXPECT_EQ(ds.BurstInterval, 2);
    EXPECT_EQ(ds.BurstInterUnit, tuSec);
    EXPECT_EQ(ds.ChItem[0], "eta");
    ASSERT_TRUE(ds.LoadTSDData(3, prompts));  // a version 1 file holds one burst
    // Item 0 has A 0.1, so 1 → 10 and 5 → 50 while "=" stays missing; item 1 with A 1 keeps 2, 4
    // and 6.
    EXPECT_EQ(ds.DataInt[0], (std::vector<int16_t>{10, -32768, 50}));
    EXPECT_EQ(ds.DataInt[1], (std::vector<int16_t>{2, 4, 6}));
}

std::string fields999(const std::string& field) {
    std::string line = field;
    // 998 more fields after the first give 999, the largest Nch the counts line allows.
    for (int i = 1; i < 999; ++i)
        line += "," + field;
    return line + "\r\n";
}

// Every refused header names the file, the line and what the line must hold, then why.
TEST(TsdRead, HostileHeaders) {
    const std::string head = "Time Series Data Text Format Ver.2\r\nc\r\n2020/01/01 00:00:00\r\n";
    const std::string format = "「Time Series Data Text Format Ver.1」か「Ver.2」";
    const std::string startTime = "日時「yyyy/mm/dd hh:nn:ss」の行";
    const std::string dt = "サンプリング間隔 DT と単位、例えば「100 msec」";
    const std::string iteration = "ブロック数、0 以上の整数";
    const std::string counts = "項目数「Nch,Nch2」、Nch ≦ 999 かつ Nch + Nch2 ≦ 1000";
    const std::string a = "項目ごとの係数 A、カンマ区切りの 0 以外の数";
    const std::string mismatch = "フォーマットが違います。";
    const std::string beyond =
        "データが足りません（1 ブロック 2000000000 行のデータがファイルに入りきりません）。";
    struct {
        const char* what;
        std::string text;
        int line;              // 0: the file as a whole
        std::string expected;  // what the line must hold
        std::string message;   // the reader's reason
    } cases[] = {
        {"foreign file", "hello\r\n", 1, format, mismatch},
        {"version 3", "Time Series Data Text Format Ver.3\r\n", 1, format, mismatch},
        {"version letter", "Time Series Data Text Format Ver.x\r\n", 1, format,
         "'x' は整数ではありません"},
        {"no version digit", "Time Series Data Text Format Ver.\r\n", 1, format,
         "'' は整数ではありません"},
        {"no start time", "Time Series Data Text Format Ver.2\r\nc\r\nd\r\ne\r\n", 5, startTime,
         mismatch},
        {"ends after the start time", head, 4, dt, "'' は整数ではありません"},
        {"unknown unit", head + "1 fortnight\r\n1\r\n0 sec\r\n1,0\r\n1\r\n1\r\n0\r\nx\r\nm\r\n", 4,
         dt, mismatch},
        {"negative Nch", head + "1 sec\r\n1\r\n0 sec\r\n-1,0\r\n1\r\n1\r\n0\r\nx\r\nm\r\n", 7,
         counts, mismatch},
        {"Nch 1000", head + "1 sec\r\n1\r\n0 sec\r\n1000,0\r\n1\r\n1\r\n0\r\nx\r\nm\r\n", 7, counts,
         mismatch},
        {"Nch2 missing", head + "1 sec\r\n1\r\n0 sec\r\n1\r\n1\r\n1\r\n0\r\nx\r\nm\r\n", 7, counts,
         "'' は整数ではありません"},
        {"Iteration too large", head + "1 sec\r\n40000\r\n", 5, iteration, "範囲チェックエラー"},
        {"negative Iteration", head + "1 sec\r\n-1\r\n", 5, iteration, mismatch},
        {"A not a number", head + "1 sec\r\n1\r\n0 sec\r\n1,0\r\n1\r\nabc\r\n0\r\nx\r\nm\r\n", 9, a,
         "'abc' は浮動小数点数ではありません"},
        {"A beyond the float range",
         head + "1 sec\r\n1\r\n0 sec\r\n2,0\r\n1\r\n1,1e39\r\n0,0\r\nx,y\r\nm,m\r\n", 9, a,
         "項目 2 の係数 A が有限の数ではありません。"},
        {"A line too short", head + "1 sec\r\n1\r\n0 sec\r\n2,0\r\n1\r\n1\r\n0,0\r\nx\r\nm\r\n", 9,
         a, "'' は浮動小数点数ではありません"},
        {"999 items, NS beyond the file",
         head + "1 sec\r\n1\r\n0 sec\r\n999,0\r\n2000000000\r\n" + fields999("1") + fields999("0") +
             fields999("x") + fields999("m") + "No.1\r\n",
         0, "", beyond},
        {"no bursts but NS beyond the file",
         head + "1 sec\r\n0\r\n0 sec\r\n1,0\r\n2000000000\r\n1\r\n0\r\nx\r\nm\r\n", 0, "", beyond},
        {"DT 0", head + "0 sec\r\n1\r\n0 sec\r\n1,0\r\n1\r\n1\r\n0\r\nx\r\nm\r\nNo.1\r\n1\r\n", 4,
         dt, "サンプリング間隔 DT = 0 は使えません（正の整数が要ります）。"},
        {"DT negative",
         head + "-3 msec\r\n1\r\n0 sec\r\n1,0\r\n1\r\n1\r\n0\r\nx\r\nm\r\nNo.1\r\n1\r\n", 4, dt,
         "サンプリング間隔 DT = -3 は使えません（正の整数が要ります）。"},
        {"A 0",
         head + "1 sec\r\n1\r\n0 sec\r\n2,0\r\n1\r\n1,0\r\n0,7\r\nx,y\r\nm,m\r\nNo.1\r\n1,2\r\n", 9,
         a, "項目 2 の係数 A = 0 は使えません（0 以外の数が要ります）。"},
        {"version 1 DT 0",
         "Time Series Data Text Format Ver.1\r\nc\r\n2020/01/01 00:00:00\r\n0\r\n1\r\n1\r\n0\r\n"
         "x\r\nm\r\n1\r\n",
         4, "サンプリング間隔 DT、ミリ秒の正の整数",
         "サンプリング間隔 DT = 0 は使えません（正の整数が要ります）。"},
        {"NS beyond the data",
         head + "1 sec\r\n1\r\n0 sec\r\n1,0\r\n2000000000\r\n1\r\n0\r\nx\r\nm\r\nNo.1\r\n1\r\n", 0,
         "", beyond},
    };
    ScratchDir dir;
    const std::string path = dir.file("bad.tsd");
    for (const auto& c : cases) {
        writeBytes(path, c.text);
        ScriptPrompts prompts;
        SdfDataSet ds;
        // Nch is set before each load and checked after it: a refused header must leave Nch as it
        // was.
        ds.Nch = 4;
        std::string got;
        try {
            // A refusal may be thrown as CalcError or shown as a prompt; the last prompt entry
            // replaces "accepted", so either way the same text is compared.
            if (ds.ExecLoadHeader(path, prompts))
                got = "accepted";
            if (!prompts.log.empty())
                got = prompts.log.back();
        } catch (const CalcError& e) {
            got = e.what();
        }
        const std::string expected = c.line == 0
                                         ? path + ": " + c.message
                                         : path + " の " + std::to_string(c.line) + " 行目（" +
                                               c.expected + "が要ります）: " + c.message;
        EXPECT_EQ(got, expected) << c.what;
        EXPECT_EQ(ds.Nch, 4) << c.what;
    }
    // Bytes in memory have no file name: the line alone.
    SdfDataSet ds;
    ScriptPrompts prompts;
    EXPECT_EQ(testing::thrownMessage([&] {
                  ds.LoadHeaderFromBytes(head + "1 sec\r\n-1\r\n", TFileKind::flkdTSD, prompts);
              }),
              "5 行目（" + iteration + "が要ります）: " + mismatch);
}

TEST(TsdHelpers, DataTransSplitsAtMostAThousandFields) {
    // Empty input gives one empty field; fields are not trimmed, so " b" keeps its space, and a
    // trailing comma adds a final empty field.
    EXPECT_EQ(DataTrans(""), std::vector<std::string>{""});
    EXPECT_EQ(DataTrans("a, b"), (std::vector<std::string>{"a", " b"}));
    EXPECT_EQ(DataTrans("a,"), (std::vector<std::string>{"a", ""}));
    std::string line999;  // 999 commas: 1000 fields
    for (int i = 0; i < 999; ++i)
        line999 += std::to_string(i) + ",";
    line999 += "last";
    auto f = DataTrans(line999);
    ASSERT_EQ(f.size(), 1000u);
    EXPECT_EQ(f[999], "last");
    // Past the 1000th field the rest of the line is dropped, so the last field stays "last" and
    // not "last,dropped,too".
    auto g = DataTrans(line999 + ",dropped,too");
    ASSERT_EQ(g.size(), 1000u);
    EXPECT_EQ(g[999], "last");
}

TEST(TsdHelpers, StripQuotesAndUnitIndexOf) {
    // StripQuotes drops an opening quote and a closing one if present; a quote inside the text
    // stays.
    EXPECT_EQ(StripQuotes("'abc'"), "abc");
    EXPECT_EQ(StripQuotes("'abc"), "abc");
    EXPECT_EQ(StripQuotes("'"), "");
    EXPECT_EQ(StripQuotes("a'b"), "a'b");
    const std::pair<const char*, int> units[] = {
        {"100 usec", 0}, {"100 msec", 1}, {"1 sec", 2}, {"5 min", 3},    {"1 hr", 4}, {"2 days", 5},
        {"1 wk", 6},     {"1 mo", 7},     {"1 yr", 8},  {"3 hours", 10}, {"", 10}};
    // UnitIndexOf gives the index of the unit word after the number, from usec at 0 to yr at 8; an
    // unknown word such as "hours", or an empty line, gives 10.
    for (auto [line, index] : units)
        EXPECT_EQ(UnitIndexOf(line), index) << line;
}

TEST(TsdRoundTrip, SdfToTsdAndBackKeepsTheRawValues) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    setExampleHeader(ds);
    // Item 0 gets A 0.001 and B -3.5, so raw 32767 is written as 32767·0.001 - 3.5 = 29.267 and
    // must read back as 32767.
    ds.A[0] = 0.001f;
    ds.B[0] = -3.5f;
    ASSERT_TRUE(ds.SaveHeaderAs(dir.file("a.sdf"), prompts));
    for (int k = 0; k < 2; ++k) {
        fillExampleBurst(ds, k);
        // Sample 3 of item 0 goes to the top of the int16 range (32767, then 32766) to catch
        // rounding loss at the edge.
        ds.DataInt[0][2] = static_cast<int16_t>(32767 - k);
        ASSERT_TRUE(ds.WriteSDFData(k));
    }
    SdfDataSet in;
    ASSERT_TRUE(in.ExecLoadHeader(dir.file("a.sdf"), prompts));
    // The header read from the SDF file is saved under a .tsd name; each burst is then loaded from
    // the SDF and appended with WriteTSDData.
    ASSERT_TRUE(in.SaveHeaderAs(dir.file("b.tsd"), prompts));
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(in.LoadBlockData(k, prompts));
        ASSERT_TRUE(in.WriteTSDData(k));
    }
    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(dir.file("b.tsd"), prompts));
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(back.LoadBlockData(k, prompts));
        ASSERT_TRUE(in.LoadBlockData(k, prompts));
        // Both data sets reload burst k, so the raw values are compared as each file gives them.
        EXPECT_EQ(back.DataInt[0], in.DataInt[0]);
        EXPECT_EQ(back.DataInt[1], in.DataInt[1]);
        EXPECT_EQ(back.DataInt2, in.DataInt2);
    }
    EXPECT_TRUE(prompts.log.empty());
}

// The bytes of a file read in memory give what the file gives, and the memory writers write
// the bytes the file writers write.
TEST(TsdMemory, BytesReadAndWriteLikeTheFile) {
    ScriptPrompts prompts;
    SdfDataSet ds;
    // The kind is given by the caller, since bytes in memory have no name.
    ASSERT_TRUE(ds.LoadHeaderFromBytes(kExampleFile, TFileKind::flkdTSD, prompts));
    EXPECT_EQ(ds.isFileKind, TFileKind::flkdTSD);
    EXPECT_EQ(ds.Comment, "sample");
    EXPECT_EQ(ds.Nch, 2);
    EXPECT_EQ(ds.Nch2, 1);
    EXPECT_EQ(ds.ChScale[1], "kPa");
    ASSERT_TRUE(ds.LoadBlockData(1, prompts));
    EXPECT_EQ(ds.DataInt[0], (std::vector<int16_t>{101, -32768, 0}));
    EXPECT_EQ(ds.DataInt2[0], 26);
    std::vector<double> ch;
    ASSERT_TRUE(ds.LoadTSDChData(0, 1, ch));
    // Item 1 of burst 1: 150·0.01 + 5 = 6.5, 0·0.01 + 5 = 5 and -1·0.01 + 5 = 4.99.
    EXPECT_EQ(ch, (std::vector<double>{6.5, 5, 4.99}));
    // Without a file name the message begins at the line number.
    EXPECT_EQ(testing::thrownMessage([&] { ds.LoadTSDData(2, prompts); }),
              "23 行目（「No.3」が要ります）: ブロックデータ異常");

    ASSERT_TRUE(ds.SaveHeaderToMemory(TFileKind::flkdTSD));
    EXPECT_FALSE(ds.WriteTSDData(1));  // bursts are appended in order
    // ds still reads its bursts from the bytes it loaded while writing a new copy to memory; each
    // burst is reloaded and appended, and the result must equal the original bytes.
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(ds.LoadBlockData(k, prompts));
        ASSERT_TRUE(ds.WriteTSDData(k));
    }
    EXPECT_EQ(ds.SavedBytes(), kExampleFile);
    EXPECT_TRUE(prompts.log.empty());
}

// A name is one field of one line: a comma or a line break in it (possible in names read from
// SDF) must not shift the items behind it.
TEST(TsdWrite, CommasAndLineBreaksInNamesKeepTheItemsInPlace) {
    ScriptPrompts prompts;
    SdfDataSet ds;
    setExampleHeader(ds);
    // "u,v" would split the item line, and "m\r\n/s" and "p\n" would end lines early.
    ds.ChItem[0] = "u,v";
    ds.ChScale[0] = "m\r\n/s";
    ds.ChItem[1] = "p\n";
    ASSERT_TRUE(ds.SaveHeaderToMemory(TFileKind::flkdTSD));
    for (int k = 0; k < 2; ++k) {
        fillExampleBurst(ds, k);
        ASSERT_TRUE(ds.WriteTSDData(k));
    }
    const std::string& text = ds.SavedBytes();
    // The comma is written as the bytes \x81\x43 and each CR or LF as a space, so the items stay
    // three fields on one line; what reads back are these replaced names.
    EXPECT_NE(text.find("\r\nu\x81\x43v,p ,Hs\r\nm  /s,kPa,m\r\nNo.1\r\n"), std::string::npos);
    SdfDataSet back;
    ASSERT_TRUE(back.LoadHeaderFromBytes(text, TFileKind::flkdTSD, prompts));
    EXPECT_EQ(back.ChItem[0], "u，v");
    // Two spaces, one each for the CR and the LF.
    EXPECT_EQ(back.ChScale[0], "m  /s");
    EXPECT_EQ(back.ChItem[1], "p ");
    EXPECT_EQ(back.ChItem[2], "Hs");
    EXPECT_EQ(back.ChScale[2], "m");
    ASSERT_TRUE(back.LoadBlockData(1, prompts));
    EXPECT_EQ(back.DataInt2[0], 26);
}

// The comment ends at its first line that reads as a date and time: such a line of the
// comment is written in quotes, so the start time and the bursts are still found.
TEST(TsdWrite, CommentLinesThatReadAsTheStartTimeAreQuoted) {
    ScriptPrompts prompts;
    SdfDataSet ds;
    setExampleHeader(ds);
    // Two comment lines read as a date and time; the second ends at a bare LF, not CR LF.
    ds.Comment = "2023/12/31 23:59:59 999\r\nmeasured\r\n2024/05/06 07:08:09\nend";
    ASSERT_TRUE(ds.SaveHeaderToMemory(TFileKind::flkdTSD));
    fillExampleBurst(ds, 0);
    ASSERT_TRUE(ds.WriteTSDData(0));
    // Only the lines that read as a date get quotes, closed before the bare LF; "measured" and
    // "end" are left alone, and the real start time follows unquoted.
    const std::string head =
        "Time Series Data Text Format Ver.2\r\n'2023/12/31 23:59:59 999'\r\nmeasured\r\n"
        "'2024/05/06 07:08:09'\nend\r\n2024/01/02 03:04:05 678\r\n";
    EXPECT_EQ(ds.SavedBytes().substr(0, head.size()), head);
    SdfDataSet back;
    ASSERT_TRUE(back.LoadHeaderFromBytes(ds.SavedBytes(), TFileKind::flkdTSD, prompts));
    // Read back, the quotes go and every line break, CR LF or bare LF, becomes a lone CR.
    EXPECT_EQ(back.Comment, "2023/12/31 23:59:59 999\rmeasured\r2024/05/06 07:08:09\rend");
    EXPECT_EQ(back.StartTime, ds.StartTime);
    // NS of 3 and burst value 25 show that the lines after the comment kept their places.
    EXPECT_EQ(back.NS, 3);
    ASSERT_TRUE(back.LoadBlockData(0, prompts));
    EXPECT_EQ(back.DataInt2[0], 25);
}

}  // namespace
}  // namespace nagiro
