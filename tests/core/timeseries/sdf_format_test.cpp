/*
 * Byte-level tests of the SDF format. Writers are checked against files built field by field with
 * headerRecord and itemRecord, and readers against such files, against versions 1 and 2, and
 * against damaged or hostile bytes. A version 4 file is a 256-byte header and 32-byte item records
 * padded to the next 256-byte boundary, then bursts packed back to back, all little-endian. Each
 * burst holds sample 0 of every interval channel, then sample 1 and so on, then one value per
 * burst channel. Old versions are rewritten as version 4 after a question, on disk or in memory,
 * and a failed or declined load leaves the previous header in place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <span>

#include "common/calc_error.h"
#include "timeseries/sdf_data_set.h"
#include "timeseries_test_support.h"

namespace nagiro {
namespace {

using testing::le;
using testing::padded;
using testing::readBytes;
using testing::ScratchDir;
using testing::ScriptPrompts;
using testing::writeBytes;

// The magic has the version digit as its 41st character and is blank-filled to 50 bytes.
const std::string kMagic4 = "Standard Burst-Interval Data Format Ver.4         ";

// One interval channel "eta" in cm, NS = 4, two bursts 10 sec apart, DT = 100 msec.
void setSmallHeader(SdfDataSet& ds) {
    ds.Comment = "test";
    ds.Nch = 1;
    ds.Nch2 = 0;
    ds.NS = 4;
    ds.DT = 100;
    ds.SampInterUnit = tuMsec;
    ds.Iteration = 2;
    ds.BurstInterval = 10;
    ds.BurstInterUnit = tuSec;
    ds.StartTime = 45000.5;
    ds.ChItem[0] = "eta";
    ds.ChScale[0] = "cm";
    ds.A[0] = 0.01f;
    ds.B[0] = 0.0f;
    ds.ReserveMemArea();
}

const int16_t kBurst0[] = {1, 2, 3, 4};
// Burst 1 holds both int16 extremes: in version 4, -32768 reads back as missing while 32767 is an
// ordinary value.
const int16_t kBurst1[] = {-32768, 32767, 0, -1};

// Writes the header and both bursts in order, so the file is complete on return. An ASSERT failing
// inside this void helper returns only from the helper, not from the calling test.
void writeSmallFile(SdfDataSet& ds, const std::string& path, Prompts& prompts) {
    setSmallHeader(ds);
    ASSERT_TRUE(ds.SaveHeaderAs(path, prompts));
    std::copy(std::begin(kBurst0), std::end(kBurst0), ds.DataInt[0].begin());
    ASSERT_TRUE(ds.WriteSDFData(0));
    std::copy(std::begin(kBurst1), std::end(kBurst1), ds.DataInt[0].begin());
    ASSERT_TRUE(ds.WriteSDFData(1));
}

// The header record of version v (2..4) built field by field.
std::string headerRecord(char version, const std::string& comment, int16_t nch, int16_t nch2,
                         int32_t ns, int32_t dt, uint8_t su, int16_t it, int32_t bi, uint8_t bu,
                         double start, const std::string& tail18) {
    // Offsets: magic 0–49, comment 50–209, Nch 210, Nch2 212, NS 214, DT 218, sampling unit 222,
    // Iteration 223, burst interval 225, its unit 229, StartTime 230. tail18 fills 238–255, and in
    // version 4 it opens with the 8-byte AddrExt.
    std::string h = "Standard Burst-Interval Data Format Ver.";
    h += version;
    h += std::string(9, ' ');
    h += padded(comment, 160);
    le(h, nch);
    le(h, nch2);
    le(h, ns);
    le(h, dt);
    le(h, su);
    le(h, it);
    le(h, bi);
    le(h, bu);
    le(h, start);
    h += tail18;
    return h;
}

// 16 bytes of name and 8 of unit, then A and B as 4-byte floats: 32 bytes, so eight items share a
// 256-byte record.
std::string itemRecord(const std::string& name, const std::string& unit, float a, float b) {
    std::string r = padded(name, 16) + padded(unit, 8);
    le(r, a);
    le(r, b);
    return r;
}

TEST(SdfWrite, SmallFileIsByteForByte528Bytes) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    writeSmallFile(ds, dir.file("small.sdf"), prompts);
    EXPECT_EQ(ds.NRecPm, 2u);
    EXPECT_EQ(ds.LRecBlock, 8u);

    std::string tail;
    // The tail is AddrExt 0 followed by ten blanks.
    le(tail, int64_t{0});
    tail += std::string(10, ' ');
    std::string expected = headerRecord('4', "test", 1, 0, 4, 100, 1, 2, 10, 2, 45000.5, tail);
    ASSERT_EQ(expected.size(), 256u);
    expected += itemRecord("eta", "cm", 0.01f, 0.0f);
    // 224 blanks pad the single 32-byte item record out to byte 512, where burst 0 starts.
    expected += std::string(224, ' ');
    for (int16_t v : kBurst0)
        le(expected, v);
    // Burst 1 follows burst 0 with no gap, each 4 samples × 2 bytes.
    for (int16_t v : kBurst1)
        le(expected, v);
    ASSERT_EQ(expected.size(), 528u);
    EXPECT_EQ(readBytes(dir.file("small.sdf")), expected);
    EXPECT_TRUE(prompts.log.empty());
}

TEST(SdfWrite, NineItemsPutTheDataAreaAt768) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    setSmallHeader(ds);
    ds.Nch = 9;
    ds.Iteration = 1;
    for (int j = 0; j < 9; ++j)
        ds.ChItem[j] = "ch" + std::to_string(j);
    ds.ReserveMemArea();
    for (int j = 0; j < 9; ++j)
        ds.DataInt[j].assign(4, static_cast<int16_t>(j));
    ASSERT_TRUE(ds.SaveHeaderAs(dir.file("nine.sdf"), prompts));
    ASSERT_TRUE(ds.WriteSDFData(0));
    const std::string bytes = readBytes(dir.file("nine.sdf"));
    // Nine items take 288 bytes, one more than a record holds, so the data start at 3 × 256 = 768.
    // One burst is 9 × 4 × 2 = 72 bytes.
    ASSERT_EQ(bytes.size(), 768u + 72u);
    EXPECT_EQ(bytes.substr(256 + 288, 224), std::string(224, ' '));
    // Item 8 starts at 256 + 8·32.
    EXPECT_EQ(bytes.substr(256 + 32 * 8, 16), padded("ch8", 16));
    // Sample 0 of channels 0..8, then sample 1.
    EXPECT_EQ(bytes[768], 0);
    // Byte 768 + 2·8 is the low byte of channel 8's sample 0, and 768 + 2·9 begins sample 1 of
    // channel 0.
    EXPECT_EQ(bytes[768 + 2 * 8], 8);
    EXPECT_EQ(bytes[768 + 2 * 9], 0);
}

TEST(SdfWrite, CommentOf160BytesStaysInTheHeaderAnd161GoesBehindTheData) {
    ScratchDir dir;
    for (size_t len : {size_t{160}, size_t{161}}) {
        ScriptPrompts prompts;
        SdfDataSet ds;
        setSmallHeader(ds);
        std::string comment(len, 'c');
        comment.back() = 'z';
        ds.Comment = comment;
        const std::string path = dir.file("c" + std::to_string(len) + ".sdf");
        ASSERT_TRUE(ds.SaveHeaderAs(path, prompts));
        ASSERT_TRUE(ds.WriteSDFData(0));
        ASSERT_TRUE(ds.WriteSDFData(1));
        const std::string bytes = readBytes(path);
        std::string addr;
        if (len == 160) {
            EXPECT_EQ(ds.AddrExt, 0);
            EXPECT_EQ(bytes.size(), 528u);
            le(addr, int64_t{0});
        } else {
            // A 161-byte comment goes behind the last burst, at 528, as a 16-bit length (161)
            // followed by the full text. AddrExt at 238 points there, while the header holds the
            // first 160 bytes.
            EXPECT_EQ(ds.AddrExt, 528);
            ASSERT_EQ(bytes.size(), 528u + 2 + 161);
            EXPECT_EQ(bytes.substr(528, 2), std::string("\xA1\x00", 2));
            EXPECT_EQ(bytes.substr(530), comment);
            le(addr, int64_t{528});
        }
        EXPECT_EQ(bytes.substr(50, 160), comment.substr(0, 160));
        EXPECT_EQ(bytes.substr(238, 8), addr);

        SdfDataSet back;
        ASSERT_TRUE(back.ExecLoadHeader(path, prompts));
        // Reading joins the two places: the full extended comment replaces the header's 160 bytes.
        EXPECT_EQ(back.Comment, comment);
        EXPECT_EQ(back.AddrExt, len == 160 ? 0 : 528);
    }
}

TEST(SdfWrite, ItemNamesAreCutAndReadBackWithoutTrailingBlanks) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    setSmallHeader(ds);
    ds.ChItem[0] = "abcdefghijklmnopqrst";  // 20 bytes
    ds.ChScale[0] = "m/s/long/unit";
    writeSmallFile(ds, dir.file("names.sdf"), prompts);  // resets the names
    ds.ChItem[0] = "abcdefghijklmnopqrst";
    ds.ChScale[0] = "m/s/long/unit";
    // SaveSDFHeader rewrites the header of the existing file and leaves the bursts after it.
    ASSERT_TRUE(ds.SaveSDFHeader(dir.file("names.sdf")));
    const std::string bytes = readBytes(dir.file("names.sdf"));
    // The name is cut to 16 bytes and the unit to 8, so no blank separates them.
    EXPECT_EQ(bytes.substr(256, 24), "abcdefghijklmnopm/s/long");
    EXPECT_EQ(bytes.size(), 528u);  // the bursts behind the header are kept

    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(dir.file("names.sdf"), prompts));
    // Reading strips trailing blanks only, so the cut names come back as written.
    EXPECT_EQ(back.ChItem[0], "abcdefghijklmnop");
    EXPECT_EQ(back.ChScale[0], "m/s/long");
    ASSERT_TRUE(back.LoadSDFData(1));
    EXPECT_EQ(back.DataInt[0], std::vector<int16_t>(std::begin(kBurst1), std::end(kBurst1)));
}

TEST(SdfWrite, JapaneseNamesAreShiftJisAndNeverCutInsideACharacter) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    setSmallHeader(ds);
    ds.Iteration = 1;
    ds.ChItem[0] = "水位水位水位水位x";             // 17 bytes in Shift_JIS
    ds.ChScale[0] = "x" + std::string("水位水位");  // 9 bytes: the last character does not fit
    ASSERT_TRUE(ds.SaveHeaderAs(dir.file("jp.sdf"), prompts));
    ASSERT_TRUE(ds.WriteSDFData(0));
    const std::string bytes = readBytes(dir.file("jp.sdf"));
    // Sixteen bytes hold exactly the first eight characters; the trailing "x" is dropped.
    EXPECT_EQ(bytes.substr(256, 16),
              "\x90\x85\x88\xca\x90\x85\x88\xca\x90\x85\x88\xca\x90\x85\x88\xca");
    // The unit field takes "x" and three characters. The fourth would end on a ninth byte, so a
    // blank fills byte 8 instead of half a character.
    EXPECT_EQ(bytes.substr(272, 8), "x\x90\x85\x88\xca\x90\x85 ");
    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(dir.file("jp.sdf"), prompts));
    // Reading converts the fields back, so they compare equal to the source literals less what was
    // cut.
    EXPECT_EQ(back.ChItem[0], "水位水位水位水位");
    EXPECT_EQ(back.ChScale[0], "x水位水");
}

TEST(SdfRead, RoundTripOfHeaderAndBursts) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    writeSmallFile(ds, dir.file("rt.sdf"), prompts);
    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(dir.file("rt.sdf"), prompts));
    EXPECT_EQ(back.isFileKind, TFileKind::flkdSDF);
    EXPECT_EQ(back.SDFfile, dir.file("rt.sdf"));
    EXPECT_EQ(back.Comment, padded("test", 160));  // the header keeps its blanks
    EXPECT_EQ(back.Nch, 1);
    EXPECT_EQ(back.NS, 4);
    EXPECT_EQ(back.DT, 100);
    EXPECT_EQ(back.SampInterUnit, tuMsec);
    EXPECT_EQ(back.Iteration, 2);
    EXPECT_EQ(back.BurstInterval, 10);
    EXPECT_EQ(back.BurstInterUnit, tuSec);
    EXPECT_EQ(back.StartTime, 45000.5);
    EXPECT_EQ(back.A[0], 0.01f);
    ASSERT_TRUE(back.LoadBlockData(0, prompts));
    EXPECT_EQ(back.DataInt[0], std::vector<int16_t>(std::begin(kBurst0), std::end(kBurst0)));
    ASSERT_TRUE(back.LoadBlockData(1, prompts));
    EXPECT_EQ(back.DataInt[0], std::vector<int16_t>(std::begin(kBurst1), std::end(kBurst1)));

    std::vector<double> ch;
    // Channel 0 of burst 1 scaled with A 0.01: -32768 becomes MissingPhysicalValue, 32767 gives
    // 327.67, and -1 gives -0.01.
    ASSERT_TRUE(back.LoadSDFChData(1, 0, ch));
    ASSERT_EQ(ch.size(), 4u);
    EXPECT_EQ(ch[0], 3.3000000060475316E38);
    EXPECT_NEAR(ch[1], 327.67, 1e-5);  // 32767 is an ordinary value in version 4
    EXPECT_EQ(ch[2], 0.0);
    EXPECT_NEAR(ch[3], -0.01, 1e-9);
    // A channel index beyond Nch returns false, whereas a burst index beyond Iteration throws.
    EXPECT_FALSE(back.LoadSDFChData(0, 1, ch));  // no such channel
    // A burst beyond the data area is a file error.
    EXPECT_THROW(back.LoadSDFData(2), CalcError);
}

TEST(SdfRead, AChannelOfABurstLargerThanOneReadBlock) {
    // Three channels of 200 001 samples: 1.2 MB a burst, read in more than one block, the
    // last one partial; the second burst checks the burst offset of every block.
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    setSmallHeader(ds);
    ds.Nch = 3;
    ds.NS = 200001;
    for (int j = 0; j < 3; ++j) {
        ds.ChItem[j] = "ch" + std::to_string(j);
        ds.A[j] = 0.5f * (j + 1);
        ds.B[j] = static_cast<float>(j);
    }
    ds.ReserveMemArea();
    // The burst must span more than one read block of kChannelReadBlock bytes, or the block loop
    // is not exercised.
    ASSERT_GT(3u * 2 * 200001, kChannelReadBlock);
    ASSERT_TRUE(ds.SaveHeaderAs(dir.file("big.sdf"), prompts));
    // Raw values stay within ±15000 and the scales are 0.5, 1 and 1.5 with offsets 0 to 2. So
    // a·raw + b is exact in float and double alike, and the samples can be compared with ==.
    const auto raw = [](int k, int j, int i) {
        return static_cast<int16_t>((i * 7 + j * 1000 + k * 3) % 30000 - 15000);
    };
    for (int k = 0; k < 2; ++k) {
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 200001; ++i)
                ds.DataInt[j][i] = raw(k, j, i);
        }
        ds.DataInt[2][199999] = ErrorDataCode;
        ASSERT_TRUE(ds.WriteSDFData(k));
    }
    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(dir.file("big.sdf"), prompts));
    std::vector<double> ch;
    // Burst 1 starts 3 × 2 × 200001 = 1200006 bytes after burst 0, so each block's file offset
    // must add the burst's start.
    for (int k = 0; k < 2; ++k) {
        for (int j = 0; j < 3; ++j) {
            ASSERT_TRUE(back.LoadSDFChData(k, j, ch));
            ASSERT_EQ(ch.size(), 200001u);
            for (int i = 0; i < 200001; ++i) {
                const double want = j == 2 && i == 199999
                                        ? MissingPhysicalValue
                                        : 0.5f * (j + 1) * raw(k, j, i) + static_cast<float>(j);
                ASSERT_EQ(ch[i], want) << k << " " << j << " " << i;
            }
        }
    }
}

TEST(SdfRead, BurstChannelsAndBurstsWrittenOutOfOrder) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    setSmallHeader(ds);
    ds.Nch = 2;
    ds.Nch2 = 1;
    ds.NS = 3;
    ds.Iteration = 3;
    ds.ReserveMemArea();
    ASSERT_TRUE(ds.SaveHeaderAs(dir.file("b.sdf"), prompts));
    // Each burst is 2·(2·3 + 1) = 14 bytes and lands at 512 + k·14 whatever order the bursts
    // arrive in.
    for (int k : {2, 0, 1}) {
        for (int i = 0; i < 3; ++i) {
            ds.DataInt[0][i] = static_cast<int16_t>(100 * k + i);
            ds.DataInt[1][i] = static_cast<int16_t>(-100 * k - i);
        }
        ds.DataInt2[0] = static_cast<int16_t>(7 + k);
        ASSERT_TRUE(ds.WriteSDFData(k));
    }
    EXPECT_EQ(readBytes(dir.file("b.sdf")).size(), 512u + 3 * 14);
    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(dir.file("b.sdf"), prompts));
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(back.LoadSDFData(k));
        EXPECT_EQ(back.DataInt[0][2], 100 * k + 2);
        EXPECT_EQ(back.DataInt[1][1], -100 * k - 1);
        EXPECT_EQ(back.DataInt2[0], 7 + k);
    }
}

// Burst channels only: NS counts nothing that is stored, however large it is.
// What the reader takes the writer writes: a record of burst channels only (Nch 0), also
// without samples (NS 0), byte for byte the layout the reader is shown below.
TEST(SdfWrite, BurstChannelsOnlyAreWrittenAsTheyAreRead) {
    // With Nch 0 a record is Nch2 × 2 = 2 bytes. NS, even 2^29, appears only in the header field,
    // and no sample bytes are written for it.
    for (int32_t ns : {0, 1 << 29}) {
        ScratchDir dir;
        ScriptPrompts prompts;
        SdfDataSet ds;
        setSmallHeader(ds);
        ds.Nch = 0;
        ds.Nch2 = 1;
        ds.NS = ns;
        ds.ChItem[0] = "Hs";
        ds.ChScale[0] = "m";
        ds.ReserveMemArea();
        ASSERT_TRUE(ds.SaveHeaderAs(dir.file("b.sdf"), prompts)) << ns;
        for (int16_t k : {0, 1}) {
            ds.DataInt2[0] = k == 0 ? 150 : -32768;
            ASSERT_TRUE(ds.WriteSDFData(k)) << ns;
        }
        std::string tail;
        le(tail, int64_t{0});
        tail += std::string(10, ' ');
        std::string expected =
            headerRecord('4', "test", 0, 1, ns, 100, tuMsec, 2, 10, tuSec, 45000.5, tail);
        expected += itemRecord("Hs", "m", 0.01f, 0.0f) + std::string(224, ' ');
        le(expected, int16_t{150});
        le(expected, int16_t{-32768});
        // The whole file: 512 bytes of header and item record, then 2 bursts of 2 bytes.
        EXPECT_EQ(readBytes(dir.file("b.sdf")), expected) << ns;
    }
}

TEST(SdfRead, BurstChannelsOnlyWithAHugeSampleCount) {
    ScratchDir dir;
    std::string tail;
    le(tail, int64_t{0});
    tail += std::string(10, ' ');
    std::string file = headerRecord('4', "", 0, 1, 1 << 29, 1, 2, 2, 1, 4, 0.0, tail);
    file += itemRecord("Hs", "m", 0.01f, 0.0f) + std::string(224, ' ');
    le(file, int16_t{150});
    le(file, int16_t{-32768});
    writeBytes(dir.file("b.sdf"), file);
    ScriptPrompts prompts;
    SdfDataSet ds;
    ASSERT_TRUE(ds.ExecLoadHeader(dir.file("b.sdf"), prompts));
    // LRecBlock of 2 shows that the reader, too, leaves the huge NS out of the record size.
    EXPECT_EQ(ds.LRecBlock, 2u);
    ASSERT_TRUE(ds.LoadSDFData(1));
    EXPECT_EQ(ds.DataInt2[0], -32768);
    ASSERT_TRUE(ds.LoadSDFData(0));
    EXPECT_EQ(ds.DataInt2[0], 150);
}

TEST(SdfRead, BlankAddrExtMeansNoExtendedComment) {
    ScratchDir dir;
    ScriptPrompts prompts;
    // Eighteen blanks where AddrExt would be; the reader takes blanks as no extended comment
    // rather than as an address.
    std::string file =
        headerRecord('4', "blank", 1, 0, 1, 1, 2, 1, 0, 2, 0.0, std::string(18, ' '));
    file += itemRecord("x", "m", 1.0f, 0.0f) + std::string(224, ' ');
    le(file, int16_t{5});
    writeBytes(dir.file("blank.sdf"), file);
    SdfDataSet ds;
    ASSERT_TRUE(ds.ExecLoadHeader(dir.file("blank.sdf"), prompts));
    EXPECT_EQ(ds.AddrExt, 0);
    EXPECT_EQ(ds.Comment, padded("blank", 160));
    ASSERT_TRUE(ds.LoadSDFData(0));
    EXPECT_EQ(ds.DataInt[0][0], 5);
}

// A version 2 file: NS = 2 of one channel plus one burst channel, two bursts on 256-byte
// boundaries, 32767 marking missing samples.
std::string version2File() {
    // Version 2 has unit bytes but a zero tail. Two item records take 64 bytes and 192 blanks pad
    // to 512, and NS 2 with one burst channel makes 3 samples a burst.
    std::string file =
        headerRecord('2', "old", 1, 1, 2, 500, 1, 2, 1, 4, 40000.0, std::string(18, '\0'));
    file += itemRecord("eta", "cm", 0.5f, 1.0f) + itemRecord("Hs", "m", 0.01f, 0.0f);
    file += std::string(192, ' ');
    std::string burst0, burst1;
    for (int16_t v : {int16_t{10}, int16_t{32767}, int16_t{-5}})
        le(burst0, v);
    for (int16_t v : {int16_t{32767}, int16_t{20}, int16_t{30}})
        le(burst1, v);
    // Each 6-byte burst is zero-padded to 256 bytes, unlike the packed bursts of version 4.
    file += padded(burst0, 256, '\0') + padded(burst1, 256, '\0');
    return file;
}

TEST(SdfUpdate, Version2IsRewrittenAsVersion4WithMissingSamplesRecoded) {
    ScratchDir dir;
    ScriptPrompts prompts;
    prompts.answers = {true};
    writeBytes(dir.file("v2.sdf"), version2File());
    std::vector<int> progress;
    SdfDataSet ds;
    // The callback reports progress once per burst, 0 and then 50 for two bursts; returning true
    // lets the update go on.
    ASSERT_TRUE(ds.ExecLoadHeader(dir.file("v2.sdf"), prompts, [&](int p) {
        progress.push_back(p);
        return true;
    }));
    EXPECT_EQ(prompts.log, std::vector<std::string>{
                               "warning: データの形式が旧式です。更新してよろしいですか。"});
    EXPECT_EQ(progress, (std::vector<int>{0, 50}));
    // The update copies through a temporary file of this name, which must be gone afterwards.
    EXPECT_FALSE(std::filesystem::exists(dir.file("Qr~temp1234!")));
    const std::string bytes = readBytes(dir.file("v2.sdf"));
    EXPECT_EQ(bytes.substr(0, 50), kMagic4);
    // The rewrite packs the bursts: 512 + 2 × 6 bytes, with the 256-byte padding gone.
    ASSERT_EQ(bytes.size(), 512u + 2 * 6);
    EXPECT_EQ(ds.BurstInterval, 1);
    EXPECT_EQ(ds.BurstInterUnit, tuHr);
    ASSERT_TRUE(ds.LoadSDFData(0));
    // 32767, the missing mark of version 2, is recoded as -32768.
    EXPECT_EQ(ds.DataInt[0], (std::vector<int16_t>{10, -32768}));
    EXPECT_EQ(ds.DataInt2[0], -5);
    ASSERT_TRUE(ds.LoadSDFData(1));
    EXPECT_EQ(ds.DataInt[0], (std::vector<int16_t>{-32768, 20}));
    EXPECT_EQ(ds.DataInt2[0], 30);
}

TEST(SdfUpdate, DeclinedOrCancelledUpdateLeavesTheFileAsItWas) {
    ScratchDir dir;
    const std::string original = version2File();
    writeBytes(dir.file("v2.sdf"), original);
    {
        ScriptPrompts prompts;  // answers No
        SdfDataSet ds;
        // Without a Yes the update is declined, the load returns false and no header is taken.
        EXPECT_FALSE(ds.ExecLoadHeader(dir.file("v2.sdf"), prompts));
        EXPECT_EQ(ds.Nch, 0);
    }
    {
        ScriptPrompts prompts;
        prompts.answers = {true};
        SdfDataSet ds;
        int calls = 0;
        // The callback allows the first burst and cancels at the second, so the load fails with
        // the file untouched.
        EXPECT_FALSE(
            ds.ExecLoadHeader(dir.file("v2.sdf"), prompts, [&](int) { return ++calls < 2; }));
        EXPECT_EQ(calls, 2);
    }
    EXPECT_EQ(readBytes(dir.file("v2.sdf")), original);
    EXPECT_FALSE(std::filesystem::exists(dir.file("Qr~temp1234!")));
}

TEST(SdfUpdate, OldFileShorterThanItsHeaderIsAFileErrorAndStaysAsItWas) {
    ScratchDir dir;
    // 768 + 4 bytes keep the header, burst 0 and 4 of burst 1's 6 bytes.
    const std::string cut = version2File().substr(0, 768 + 4);  // burst 1 is cut short
    writeBytes(dir.file("v2.sdf"), cut);
    ScriptPrompts prompts;
    prompts.answers = {true};
    SdfDataSet ds;
    ds.Nch = 3;  // a previous header, kept when the update fails
    try {
        ds.ExecLoadHeader(dir.file("v2.sdf"), prompts);
        FAIL();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "データが足りません。");
    }
    EXPECT_EQ(readBytes(dir.file("v2.sdf")), cut);
    EXPECT_FALSE(std::filesystem::exists(dir.file("Qr~temp1234!")));
    // After the failed update SDFfile is empty, while Nch keeps its previous 3 and NS reads 0.
    EXPECT_TRUE(ds.SDFfile.empty());
    EXPECT_EQ(ds.Nch, 3);
    EXPECT_EQ(ds.NS, 0);
}

// The writers refuse what the readers would refuse, in both formats, before anything is
// written: a scale factor that is not finite, a sampling interval that is not positive, A = 0.
TEST(SdfWrite, AnUnreadableHeaderIsRefusedBeforeAnythingIsWritten) {
    // Messages number items from 1 across both kinds, so item 2 here is the burst channel (Nch2
    // 1).
    struct {
        const char* what;
        int32_t dt;
        float a0, a1;
        const char* message;
    } cases[] = {
        {"A infinite", 1, INFINITY, 1.0f, "項目 1 の係数 A が有限の数ではありません。"},
        {"DT 0", 0, 1.0f, 1.0f, "サンプリング間隔 DT = 0 は使えません（正の整数が要ります）。"},
        {"DT negative", -1, 1.0f, 1.0f,
         "サンプリング間隔 DT = -1 は使えません（正の整数が要ります）。"},
        {"A 0", 1, 1.0f, 0.0f, "項目 2 の係数 A = 0 は使えません（0 以外の数が要ります）。"},
    };
    for (const auto& c : cases) {
        for (const char* kind : {"x.sdf", "x.tsd"}) {
            ScratchDir dir;
            ScriptPrompts prompts;
            SdfDataSet ds;
            ds.Nch = 1;
            ds.Nch2 = 1;
            ds.NS = 1;
            ds.Iteration = 1;
            ds.DT = c.dt;
            ds.A[0] = c.a0;
            ds.A[1] = c.a1;
            ds.ReserveMemArea();
            EXPECT_EQ(testing::thrownMessage([&] { ds.SaveHeaderAs(dir.file(kind), prompts); }),
                      c.message)
                << c.what << " " << kind;
            // The refusal comes before the file is created, so not even an empty file is left.
            EXPECT_FALSE(std::filesystem::exists(dir.file(kind))) << c.what << " " << kind;
        }
    }
}

TEST(SdfUpdate, AFileThatCannotBeReplacedIsAFileError) {
    ScratchDir dir;
    const std::string original = version2File();
    writeBytes(dir.file("v2.sdf"), original);
    // Marked read-only: the update in place is refused before anything is written, also for
    // root; a user's file of the temporary name of old is left alone.
    std::filesystem::permissions(dir.file("v2.sdf"), std::filesystem::perms::owner_read);
    writeBytes(dir.file("Qr~temp1234!"), "mine");
    ScriptPrompts prompts;
    prompts.answers = {true};
    SdfDataSet ds;
    EXPECT_EQ(testing::thrownMessage([&] { ds.ExecLoadHeader(dir.file("v2.sdf"), prompts); }),
              dir.file("v2.sdf") + " に書き込めません");
    EXPECT_EQ(readBytes(dir.file("v2.sdf")), original);
    EXPECT_EQ(readBytes(dir.file("Qr~temp1234!")), "mine");
    // Nch 0: the header of the file that could not be updated is not taken.
    EXPECT_EQ(ds.Nch, 0);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.file("")))
        ++entries;
    // The two entries are v2.sdf and the user's own file of the temporary name.
    EXPECT_EQ(entries, 2);  // no temporary file left
}

TEST(SdfUpdate, Version1IntervalsInMillisecondsGetTheirLargestUnits) {
    struct Case {
        int32_t dt, bi;
        int16_t iteration;
        int32_t dtOut;
        uint8_t dtUnit;
        int32_t biOut;
        uint8_t biUnit;
    } cases[] = {{500, 3600000, 2, 500, tuMsec, 1, tuHr},
                 {60000, 3600000, 2, 1, tuMin, 1, tuHr},
                 {2000, 86400000, 2, 2, tuSec, 1, tuDays},
                 // One burst of 2 samples 20 s apart lasts (NS + 1)·DT = 1 min.
                 {20000, 0, 1, 20, tuSec, 1, tuMin}};
    for (const Case& c : cases) {
        ScratchDir dir;
        ScriptPrompts prompts;
        prompts.otherwise = true;
        // A version 1 header has no unit bytes: magic, comment, Nch, Nch2, NS, DT, Iteration,
        // burst interval, StartTime, then 20 zero bytes reach 256.
        std::string file = "Standard Burst-Interval Data Format Ver.1" + std::string(9, ' ');
        file += padded("v1", 160);
        le(file, int16_t{1});
        le(file, int16_t{0});
        le(file, int32_t{2});
        le(file, c.dt);
        le(file, c.iteration);
        le(file, c.bi);
        le(file, 40000.25);
        file += std::string(20, '\0');
        file += itemRecord("eta", "cm", 1.0f, 0.0f) + std::string(224, ' ');
        for (int k = 0; k < c.iteration; ++k) {
            std::string burst;
            le(burst, int16_t{32767});
            le(burst, static_cast<int16_t>(k));
            file += padded(burst, 256, '\0');
        }
        writeBytes(dir.file("v1.SDF"), file);
        SdfDataSet ds;
        ASSERT_TRUE(ds.ExecLoadHeader(dir.file("v1.SDF"), prompts)) << c.dt;
        EXPECT_EQ(ds.DT, c.dtOut);
        EXPECT_EQ(ds.SampInterUnit, c.dtUnit);
        EXPECT_EQ(ds.BurstInterval, c.biOut) << c.dt;
        EXPECT_EQ(ds.BurstInterUnit, c.biUnit) << c.dt;
        // SampleUnitBox follows the converted sampling unit.
        EXPECT_EQ(ds.SampleUnitBox, c.dtUnit);
        EXPECT_EQ(ds.StartTime, 40000.25);

        // The file on disk is now version 4 with the same header.
        SdfDataSet again;
        ScriptPrompts silent;
        // A second load asks nothing, because the file on disk is already version 4.
        ASSERT_TRUE(again.ExecLoadHeader(dir.file("v1.SDF"), silent));
        EXPECT_TRUE(silent.log.empty());
        EXPECT_EQ(again.DT, c.dtOut);
        EXPECT_EQ(again.SampInterUnit, c.dtUnit);
        ASSERT_TRUE(again.LoadSDFData(c.iteration - 1));
        EXPECT_EQ(again.DataInt[0],
                  (std::vector<int16_t>{-32768, static_cast<int16_t>(c.iteration - 1)}));
    }
}

struct HostileCase {
    const char* what;
    std::string bytes;
    const char* message;  // shown through Prompts::error; empty when a CalcError is thrown
};

std::vector<HostileCase> hostileFiles() {
    std::string tail;
    le(tail, int64_t{0});
    tail += std::string(10, ' ');
    // A version 4 header with DT 1, no burst interval and, unless given, unit 2 (sec).
    auto header = [&](int16_t nch, int16_t nch2, int32_t ns, int16_t it, uint8_t su = 2) {
        return headerRecord('4', "", nch, nch2, ns, 1, su, it, 0, 2, 0.0, tail);
    };
    const std::string item = itemRecord("x", "m", 1.0f, 0.0f) + std::string(224, ' ');
    std::string goodData;
    le(goodData, int16_t{1});
    // From the cases: Nch must lie in 0..999 and Nch + Nch2 may not exceed 1000 (999 + 2 fails). A
    // unit beyond the nine-entry table fails, as do negative NS or Iteration. A missing burst
    // fails even with Iteration 0. A version letter or a zero byte in place of the digit throws a
    // conversion error instead, checked below.
    return {
        {"empty file", "", "フォーマットが違います。"},
        {"wrong magic", "Standard Burst-Interval Data Format ver.4" + std::string(300, ' '),
         "フォーマットが違います。"},
        {"zero byte inside the magic", std::string("Standard Burst\0", 15) + std::string(300, ' '),
         "フォーマットが違います。"},
        {"version 7", "Standard Burst-Interval Data Format Ver.7" + std::string(300, ' '),
         "フォーマットが違います。"},
        {"version letter", "Standard Burst-Interval Data Format Ver.X" + std::string(300, ' '), ""},
        {"no version digit", "Standard Burst-Interval Data Format Ver." + std::string(300, '\0'),
         ""},
        {"header cut short", header(1, 0, 1, 1).substr(0, 230), "データが足りません。"},
        {"negative Nch", header(-1, 0, 1, 1) + item + goodData, "フォーマットが違います。"},
        {"Nch 1000", header(1000, 0, 1, 1) + item + goodData, "フォーマットが違います。"},
        {"Nch + Nch2 over 1000", header(999, 2, 1, 1) + item + goodData,
         "フォーマットが違います。"},
        {"negative NS", header(1, 0, -1, 1) + item + goodData, "フォーマットが違います。"},
        {"negative Iteration", header(1, 0, 1, -3) + item + goodData, "フォーマットが違います。"},
        {"unit 9", header(1, 0, 1, 1, 9) + item + goodData, "フォーマットが違います。"},
        {"huge NS", header(999, 0, 2147483647, 1) + item + goodData, "フォーマットが違います。"},
        {"NS beyond the file", header(1, 0, 100000000, 1) + item + goodData,
         "データが足りません。"},
        {"no bursts but NS beyond the file", header(1, 0, 100000000, 0) + item + goodData,
         "データが足りません。"},
        {"item records missing", header(8, 0, 1, 1) + item, "データが足りません。"},
        {"no data area", header(1, 0, 4, 1) + item, "データが足りません。"},
        {"scale factor NaN",
         header(1, 0, 1, 1) + itemRecord("x", "m", std::nanf(""), 0.0f) + std::string(224, ' ') +
             goodData,
         "項目 1 の係数 A が有限の数ではありません。"},
        {"offset infinite",
         header(1, 0, 1, 1) + itemRecord("x", "m", 1.0f, INFINITY) + std::string(224, ' ') +
             goodData,
         "項目 1 の係数 B が有限の数ではありません。"},
        // Records that would read as samples 0 s apart, or every sample the same value.
        {"DT 0", headerRecord('4', "", 1, 0, 1, 0, 2, 1, 0, 2, 0.0, tail) + item + goodData,
         "サンプリング間隔 DT = 0 は使えません（正の整数が要ります）。"},
        {"DT negative", headerRecord('4', "", 1, 0, 1, -5, 2, 1, 0, 2, 0.0, tail) + item + goodData,
         "サンプリング間隔 DT = -5 は使えません（正の整数が要ります）。"},
        {"A 0 of the burst item",
         header(1, 1, 1, 1) + itemRecord("x", "m", 1.0f, 0.0f) + itemRecord("h", "m", 0.0f, 2.0f) +
             std::string(192, ' ') + goodData + goodData,
         "項目 2 の係数 A = 0 は使えません（0 以外の数が要ります）。"},
    };
}

TEST(SdfRead, HostileHeadersGiveAMessageAndLeaveTheHeaderAlone) {
    ScratchDir dir;
    for (const HostileCase& c : hostileFiles()) {
        writeBytes(dir.file("bad.sdf"), c.bytes);
        ScriptPrompts prompts;
        prompts.otherwise = true;
        SdfDataSet ds;
        ds.Nch = 3;  // a previous header, kept on failure
        const std::string message =
            testing::thrownMessage([&] { ds.ExecLoadHeader(dir.file("bad.sdf"), prompts); });
        // An empty expected message accepts any non-empty text, for the conversion errors whose
        // wording is checked elsewhere.
        if (std::string(c.message).empty())
            EXPECT_FALSE(message.empty()) << c.what;
        else
            EXPECT_EQ(message, c.message) << c.what;
        EXPECT_EQ(ds.Nch, 3) << c.what;
        // A failed read does not record the path either.
        EXPECT_TRUE(ds.SDFfile.empty()) << c.what;
    }
}

// The header command shows an unusable header as it is; its data stay refused by the writers.
TEST(SdfRead, AnUnusableHeaderIsReadOnlyWhenAskedForDisplay) {
    ScratchDir dir;
    std::string tail;
    le(tail, int64_t{0});
    tail += std::string(10, ' ');
    std::string data;
    le(data, int16_t{7});
    writeBytes(dir.file("dt0.sdf"), headerRecord('4', "", 1, 0, 1, 0, 2, 1, 0, 2, 0.0, tail) +
                                        itemRecord("x", "m", 0.0f, 1.5f) + std::string(224, ' ') +
                                        data);
    ScriptPrompts prompts;
    SdfDataSet ds;
    // AcceptUnusableHeader lets a header with DT 0 or A 0 be read for display, values as they are.
    ds.AcceptUnusableHeader = true;
    ASSERT_TRUE(ds.ExecLoadHeader(dir.file("dt0.sdf"), prompts));
    EXPECT_EQ(ds.DT, 0);
    EXPECT_EQ(ds.A[0], 0.0f);
    // UnusableHeader reports DT first, then the first zero A by its 1-based item number. With DT 1
    // and no items it returns nullopt.
    EXPECT_EQ(UnusableHeader(ds.DT, std::span<const float>(ds.A).first(1)),
              "サンプリング間隔 DT = 0 は使えません（正の整数が要ります）。");
    EXPECT_EQ(UnusableHeader(1, std::span<const float>(ds.A).first(1)),
              "項目 1 の係数 A = 0 は使えません（0 以外の数が要ります）。");
    EXPECT_EQ(UnusableHeader(1, std::span<const float>(ds.A).first(0)), std::nullopt);
    // The writers still refuse the data of such a header, and no copy is created.
    EXPECT_EQ(testing::thrownMessage([&] { ds.SaveHeaderAs(dir.file("copy.sdf"), prompts); }),
              "サンプリング間隔 DT = 0 は使えません（正の整数が要ります）。");
    EXPECT_FALSE(std::filesystem::exists(dir.file("copy.sdf")));
}

TEST(SdfRead, VersionThatIsNoDigitIsAConversionError) {
    ScratchDir dir;
    // The offending character is quoted in the message; a zero byte shows as empty quotes.
    for (const auto& [digit, message] :
         {std::pair<std::string, std::string>{"X", "'X' は整数ではありません"},
          {std::string(1, '\0'), "'' は整数ではありません"}}) {
        writeBytes(dir.file("v.sdf"),
                   "Standard Burst-Interval Data Format Ver." + digit + std::string(300, ' '));
        ScriptPrompts prompts;
        SdfDataSet ds;
        try {
            ds.ExecLoadHeader(dir.file("v.sdf"), prompts);
            ADD_FAILURE() << message;
        } catch (const CalcError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(SdfRead, BrokenExtendedCommentKeepsTheHeaderComment) {
    ScratchDir dir;
    std::string item = itemRecord("x", "m", 1.0f, 0.0f) + std::string(224, ' ');
    std::string data;
    le(data, int16_t{1});
    // AddrExt lies far past the end, is negative, or is 514 = 256 + 256 + 2, right after the one
    // sample. There the stored length claims 60000 bytes though five follow; the read succeeds in
    // every case.
    for (int64_t addr : {int64_t{1} << 40, int64_t{-5}, int64_t{514}}) {
        std::string file = headerRecord('4', "head", 1, 0, 1, 1, 2, 1, 0, 2, 0.0, "");
        le(file, addr);
        file += std::string(10, ' ') + item + data;
        le(file, uint16_t{60000});  // a length that runs past the end
        file += "short";
        writeBytes(dir.file("ext.sdf"), file);
        ScriptPrompts prompts;
        SdfDataSet ds;
        ASSERT_TRUE(ds.ExecLoadHeader(dir.file("ext.sdf"), prompts)) << addr;
        EXPECT_EQ(ds.Comment, padded("head", 160)) << addr;
    }
}

TEST(SdfRead, MissingFileIsAFileError) {
    ScriptPrompts prompts;
    SdfDataSet ds;
    try {
        ds.ExecLoadHeader("/nonexistent/none.sdf", prompts);
        FAIL();
    } catch (const CalcError& e) {
        // The message carries the path that failed to open.
        EXPECT_STREQ(e.what(), "/nonexistent/none.sdf を開けません");
    }
}

// The bytes of a file read in memory give what the file gives, and the memory writers write
// the bytes the file writers write.
TEST(SdfMemory, BytesReadAndWriteLikeTheFile) {
    ScratchDir dir;
    ScriptPrompts prompts;
    SdfDataSet ds;
    writeSmallFile(ds, dir.file("m.sdf"), prompts);
    const std::string file = readBytes(dir.file("m.sdf"));
    SdfDataSet mem;
    mem.SDFfile = "stale.sdf";
    // A load from bytes clears the stale SDFfile and switches later burst reads to memory.
    ASSERT_TRUE(mem.LoadHeaderFromBytes(file, TFileKind::flkdSDF, prompts));
    EXPECT_TRUE(mem.LoadsFromMemory());
    EXPECT_EQ(mem.SDFfile, "");
    EXPECT_EQ(mem.Comment, padded("test", 160));
    EXPECT_EQ(mem.NS, 4);
    EXPECT_EQ(mem.Iteration, 2);
    EXPECT_EQ(mem.StartTime, 45000.5);
    ASSERT_TRUE(mem.LoadBlockData(1, prompts));
    EXPECT_EQ(mem.DataInt[0], std::vector<int16_t>(std::begin(kBurst1), std::end(kBurst1)));
    std::vector<double> ch;
    ASSERT_TRUE(mem.LoadSDFChData(0, 0, ch));
    // Sample 3 of burst 0 is 4 × 0.01.
    EXPECT_NEAR(ch[3], 0.04, 1e-9);
    // A burst beyond the bytes throws the same message as a short file.
    EXPECT_EQ(testing::thrownMessage([&] { mem.LoadSDFData(2); }), "データが足りません。");

    // After SaveHeaderToMemory, each WriteSDFData adds a burst to SavedBytes. Bursts read and
    // written back in order rebuild the file byte for byte.
    ASSERT_TRUE(mem.SaveHeaderToMemory(TFileKind::flkdSDF));
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(mem.LoadBlockData(k, prompts));
        ASSERT_TRUE(mem.WriteSDFData(k));
    }
    EXPECT_EQ(mem.SavedBytes(), file);
    EXPECT_TRUE(prompts.log.empty());

    // A header read from a path ends the reading from memory.
    ASSERT_TRUE(mem.ExecLoadHeader(dir.file("m.sdf"), prompts));
    EXPECT_FALSE(mem.LoadsFromMemory());
}

TEST(SdfMemory, DamagedBytesThrowTheFileMessagesAndKeepTheHeader) {
    // small holds the header and item record, 512 bytes, but none of the 4 samples NS asks for.
    const std::string small =
        headerRecord('4', "c", 1, 0, 4, 1, 1, 1, 1, 2, 0.0, std::string(18, ' ')) +
        itemRecord("eta", "cm", 1.0f, 0.0f) + std::string(224, ' ');
    struct {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"no bytes", "", "フォーマットが違います。"},
        {"a TSD file", "Time Series Data Text Format Ver.2\r\n", "フォーマットが違います。"},
        {"first burst missing", small, "データが足りません。"},
        {"header cut short", small.substr(0, 220), "データが足りません。"},
    };
    for (const auto& c : cases) {
        ScriptPrompts prompts;
        SdfDataSet ds;
        ds.Comment = "kept";
        EXPECT_EQ(testing::thrownMessage(
                      [&] { ds.LoadHeaderFromBytes(c.bytes, TFileKind::flkdSDF, prompts); }),
                  c.message)
            << c.what;
        // The header of before stays and memory mode stays off.
        EXPECT_EQ(ds.Comment, "kept") << c.what;
        EXPECT_FALSE(ds.LoadsFromMemory()) << c.what;
    }
}

// An old version is updated in memory after the same question; No leaves everything as it was.
TEST(SdfMemory, OldVersionIsUpdatedInMemory) {
    ScriptPrompts prompts;
    // The first load is answered No, the second Yes.
    prompts.answers = {false, true};
    SdfDataSet ds;
    // Declined: false, no memory mode and no header taken.
    EXPECT_FALSE(ds.LoadHeaderFromBytes(version2File(), TFileKind::flkdSDF, prompts));
    EXPECT_FALSE(ds.LoadsFromMemory());
    EXPECT_EQ(ds.Nch, 0);
    std::vector<int> progress;
    ASSERT_TRUE(ds.LoadHeaderFromBytes(version2File(), TFileKind::flkdSDF, prompts, [&](int p) {
        progress.push_back(p);
        return true;
    }));
    EXPECT_EQ(prompts.log, std::vector<std::string>(
                               2, "warning: データの形式が旧式です。更新してよろしいですか。"));
    EXPECT_EQ(progress, (std::vector<int>{0, 50}));
    EXPECT_EQ(ds.BurstInterval, 1);
    EXPECT_EQ(ds.BurstInterUnit, tuHr);
    ASSERT_TRUE(ds.LoadSDFData(0));
    EXPECT_EQ(ds.DataInt[0], (std::vector<int16_t>{10, -32768}));
    EXPECT_EQ(ds.DataInt2[0], -5);
    ASSERT_TRUE(ds.LoadSDFData(1));
    EXPECT_EQ(ds.DataInt[0], (std::vector<int16_t>{-32768, 20}));
    EXPECT_EQ(ds.DataInt2[0], 30);
    // The bytes held are the version 4 file: packed bursts, no 256-byte boundaries.
    ASSERT_TRUE(ds.SaveHeaderToMemory(TFileKind::flkdSDF));
    // SavedBytes begins with the version 4 magic.
    EXPECT_EQ(ds.SavedBytes().substr(0, 50), kMagic4);
}

}  // namespace
}  // namespace nagiro
