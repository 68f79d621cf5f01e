#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "cli_run.h"
#include "commands.h"
#include "timeseries/date_time.h"
#include "timeseries/sdf_data_set.h"

namespace nagiro::cli {
namespace {

class SilentPrompts : public Prompts {
  public:
    void error(const std::string&) override {}
    bool warningYesNo(const std::string&) override { return true; }
    void question(const std::string&) override {}
    void information(const std::string&) override {}
};

class TimeSeriesCli : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nagiro_cli_ts_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string file(const char* name) { return (dir / name).string(); }

    // Two items (one interval channel, one burst channel), NS = 3, two bursts.
    void writeSdf(const std::string& path) {
        SilentPrompts prompts;
        SdfDataSet ds;
        ds.Comment = "波浪観測\r\nline 2";
        ds.Nch = 1;
        ds.Nch2 = 1;
        ds.NS = 3;
        ds.DT = 500;
        ds.SampInterUnit = tuMsec;
        ds.Iteration = 2;
        ds.BurstInterval = 2;
        ds.BurstInterUnit = tuHr;
        ds.StartTime = EncodeDateTime(2025, 7, 1, 6, 0, 0, 0);
        ds.ChItem[0] = "水位";
        ds.ChScale[0] = "cm";
        ds.A[0] = 0.1f;
        ds.ChItem[1] = "Hs";
        ds.ChScale[1] = "m";
        ds.A[1] = 0.01f;
        ds.ReserveMemArea();
        ASSERT_TRUE(ds.SaveHeaderAs(path, prompts));
        for (int k = 0; k < 2; ++k) {
            ds.DataInt[0] = {static_cast<int16_t>(k), -32768, 7};
            ds.DataInt2 = {static_cast<int16_t>(150 + k)};
            ASSERT_TRUE(ds.WriteSDFData(k));
        }
    }
};

// header prints the item table and the timing of the file.
TEST_F(TimeSeriesCli, HeaderPrintsItemsAndTiming) {
    writeSdf(file("a.sdf"));
    CliRun r = run({"header", file("a.sdf").c_str()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "No.\tItem\tUnit\tA\tB\n"
              "1\t水位\tcm\t0.1\t0\n"
              "2\tHs\tm\t0.01\t0\n"
              "Kind\tSDF\n"
              "Comment\t波浪観測\n"
              "Comment\tline 2\n"
              "StartTime\t2025/07/01 06:00:00 000\n"
              "LastSampleTime\t2025/07/01 08:00:01 000\n"
              "DT\t500 msec\n"
              "NS\t3\n"
              "Nch\t1\n"
              "Nch2\t1\n"
              "Iteration\t2\n"
              "BurstInterval\t2 hr\n"
              "AddrExt\t0\n");
}

// A foreign or missing file: the reader's message once on stderr (no second, generic one) and
// status 1.
TEST_F(TimeSeriesCli, HeaderOfAForeignFileFails) {
    std::ofstream(file("x.sdf")) << "not a time series";
    CliRun r = run({"header", file("x.sdf").c_str()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "フォーマットが違います。\n");
    EXPECT_EQ(r.out, "");
    CliRun missing = run({"header", file("none.sdf").c_str()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, file("none.sdf") + " を開けません\n");
}

// A record sampled 0 s apart: header shows it marked as unusable, the commands that read
// its samples refuse it naming the field (waves reported every period as 0.000 s).
TEST_F(TimeSeriesCli, AZeroSamplingIntervalIsShownButNeverRead) {
    std::ofstream(file("dt0.tsd"), std::ios::binary)
        << "Time Series Data Text Format Ver.2\r\n\r\n2020/01/01 00:00:00\r\n0 sec\r\n1\r\n"
           "0 sec\r\n1,0\r\n6\r\n0.1\r\n0\r\neta\r\nm\r\nNo.1\r\n1\r\n-1\r\n2\r\n-2\r\n1\r\n"
           "-1\r\n";
    CliRun h = run({"header", file("dt0.tsd").c_str()});
    EXPECT_EQ(h.status, 0) << h.err;
    EXPECT_NE(h.out.find("DT\t0 sec\n"), std::string::npos) << h.out;
    EXPECT_NE(
        h.out.find("Unusable\tサンプリング間隔 DT = 0 は使えません（正の整数が要ります）。\n"),
        std::string::npos)
        << h.out;
    const std::string message = "サンプリング間隔 DT = 0 は使えません（正の整数が要ります）。";
    CliRun w = run({"waves", file("dt0.tsd").c_str(), "--item", "1"});
    EXPECT_EQ(w.status, 1);
    EXPECT_NE(w.err.find(message), std::string::npos) << w.err;
    CliRun c = run({"convert", file("dt0.tsd").c_str(), file("out.sdf").c_str()});
    EXPECT_EQ(c.status, 1);
    EXPECT_NE(c.err.find(message), std::string::npos) << c.err;
    EXPECT_FALSE(std::filesystem::exists(file("out.sdf")));
    // A usable header has no such line.
    writeSdf(file("a.sdf"));
    EXPECT_EQ(run({"header", file("a.sdf").c_str()}).out.find("Unusable"), std::string::npos);
}

// convert SDF -> TSD -> SDF gives back the same samples and header.
TEST_F(TimeSeriesCli, ConvertRoundTrip) {
    writeSdf(file("a.sdf"));
    CliRun toTsd = run({"convert", file("a.sdf").c_str(), file("b.tsd").c_str()});
    ASSERT_EQ(toTsd.status, 0) << toTsd.err;
    EXPECT_EQ(toTsd.out, "2 bursts written to " + file("b.tsd") + "\n");
    std::ifstream in(file("b.tsd"), std::ios::binary);
    const std::string tsd{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(tsd.find("No.2\r\n0.1\r\n=\r\n0.7\r\n1.51\r\n"), std::string::npos) << tsd;

    CliRun toSdf = run({"convert", file("b.tsd").c_str(), file("c.sdf").c_str()});
    ASSERT_EQ(toSdf.status, 0) << toSdf.err;
    SilentPrompts prompts;
    SdfDataSet a, c;
    ASSERT_TRUE(a.ExecLoadHeader(file("a.sdf"), prompts));
    ASSERT_TRUE(c.ExecLoadHeader(file("c.sdf"), prompts));
    // TSD joins comment lines with CR; the SDF header pads the comment with blanks.
    EXPECT_EQ(c.Comment.substr(0, c.Comment.find_last_not_of(' ') + 1), "波浪観測\rline 2");
    EXPECT_EQ(c.ChItem[0], "水位");
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(a.LoadBlockData(k, prompts));
        ASSERT_TRUE(c.LoadBlockData(k, prompts));
        EXPECT_EQ(a.DataInt[0], c.DataInt[0]);
        EXPECT_EQ(a.DataInt2, c.DataInt2);
    }
}

// An existing target is kept unless --answer yes.
TEST_F(TimeSeriesCli, ConvertKeepsAnExistingFileWithoutYes) {
    writeSdf(file("a.sdf"));
    std::ofstream(file("b.tsd")) << "keep me";
    CliRun r = run({"convert", file("a.sdf").c_str(), file("b.tsd").c_str()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("同名のファイルが存在します。上書きしてよろしいですか。 -> No"),
              std::string::npos);
    std::ifstream in(file("b.tsd"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
    CliRun yes = run({"--answer", "yes", "convert", file("a.sdf").c_str(), file("b.tsd").c_str()});
    EXPECT_EQ(yes.status, 0) << yes.err;
}

// Only the files in the test's folder, by name.
std::vector<std::string> folderEntries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A conversion that fails half-way leaves neither the new file nor a temporary one.
TEST_F(TimeSeriesCli, AFailedConvertToANewFileLeavesNothing) {
    writeSdf(file("a.sdf"));
    std::filesystem::resize_file(file("a.sdf"), std::filesystem::file_size(file("a.sdf")) - 8);
    for (const char* out : {"b.tsd", "c.sdf"}) {
        CliRun r = run({"convert", file("a.sdf").c_str(), file(out).c_str()});
        EXPECT_EQ(r.status, 1) << out;
        EXPECT_EQ(r.err, "データが足りません。\n") << out;
    }
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"a.sdf"});
}

// A conversion completes or leaves nothing: values beyond the 16-bit range are made missing
// only after a Yes; a No leaves no file and one message saying why, not a stop at a burst.
TEST_F(TimeSeriesCli, AConvertDeclinedForValuesOutOfRangeLeavesNothingAndSaysWhy) {
    std::ofstream(file("big.tsd"), std::ios::binary)
        << "Time Series Data Text Format Ver.2\r\n\r\n2020/01/01 00:00:00\r\n1 sec\r\n2\r\n"
           "1 hr\r\n1,0\r\n2\r\n0.001\r\n0\r\neta\r\nm\r\nNo.1\r\n1\r\n2\r\nNo.2\r\n3\r\n40\r\n";
    CliRun no = run({"convert", file("big.tsd").c_str(), file("out.sdf").c_str()});
    EXPECT_EQ(no.status, 1);
    EXPECT_EQ(no.err,
              "単精度整数を超えるデータを発見しました。\nエラーデータに変換してよろしいですか。 -> "
              "No\n" +
                  file("out.sdf") +
                  " は書きませんでした。入力に 16 ビットの範囲を超える値があり、欠測値にしなかった"
                  "ためです。\n");
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"big.tsd"});
    CliRun yes =
        run({"--answer", "yes", "convert", file("big.tsd").c_str(), file("out.sdf").c_str()});
    ASSERT_EQ(yes.status, 0) << yes.err;
    SilentPrompts prompts;
    SdfDataSet ds;
    ASSERT_TRUE(ds.ExecLoadHeader(file("out.sdf"), prompts));
    ASSERT_TRUE(ds.LoadBlockData(1, prompts));
    EXPECT_EQ(ds.DataInt[0], (std::vector<int16_t>{3000, -32768}));
}

// Both directions take a record of burst channels only (Nch 0): the SDF was refused.
TEST_F(TimeSeriesCli, ARecordWithoutIntervalChannelsConvertsBothWays) {
    const std::string tsd =
        "Time Series Data Text Format Ver.2\r\n\r\n2020/01/01 00:00:00 000\r\n1 sec\r\n2\r\n"
        "1 hr\r\n0,1\r\n2\r\n0.01\r\n0\r\nHs\r\nm\r\nNo.1\r\n\r\n\r\n1.5\r\nNo.2\r\n\r\n\r\n=\r\n";
    std::ofstream(file("n.tsd"), std::ios::binary) << tsd;
    CliRun toSdf = run({"convert", file("n.tsd").c_str(), file("n.sdf").c_str()});
    ASSERT_EQ(toSdf.status, 0) << toSdf.err;
    CliRun sdfToSdf = run({"convert", file("n.sdf").c_str(), file("m.sdf").c_str()});
    ASSERT_EQ(sdfToSdf.status, 0) << sdfToSdf.err;
    CliRun back = run({"convert", file("m.sdf").c_str(), file("back.tsd").c_str()});
    ASSERT_EQ(back.status, 0) << back.err;
    std::ifstream in(file("back.tsd"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), tsd);
}

// Replacing a file keeps what protects it: its permissions, its link, a read-only mark.
TEST_F(TimeSeriesCli, ConvertKeepsPermissionsLinksAndReadOnlyTargets) {
    namespace fs = std::filesystem;
    writeSdf(file("a.sdf"));
    std::ofstream(file("private.tsd")) << "old";
    fs::permissions(file("private.tsd"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(file("real"));
    std::ofstream(file("real/t.tsd")) << "old";
    fs::create_symlink("real/t.tsd", file("link.tsd"));
    std::ofstream(file("ro.tsd")) << "old";
    fs::permissions(file("ro.tsd"), fs::perms::owner_read | fs::perms::group_read);

    for (const char* out : {"private.tsd", "link.tsd"}) {
        CliRun r = run({"--answer", "yes", "convert", file("a.sdf").c_str(), file(out).c_str()});
        EXPECT_EQ(r.status, 0) << out << r.err;
    }
    EXPECT_EQ(fs::status(file("private.tsd")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file("link.tsd"))));
    std::ifstream real(file("real/t.tsd"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(real), {}).substr(0, 4), "Time");

    CliRun ro = run({"--answer", "yes", "convert", file("a.sdf").c_str(), file("ro.tsd").c_str()});
    EXPECT_EQ(ro.status, 1);
    EXPECT_NE(ro.err.find(file("ro.tsd") + " に書き込めません"), std::string::npos) << ro.err;
    std::ifstream kept(file("ro.tsd"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
}

// --answer yes answers the program's questions, but rewriting an input in place takes its own
// option.
TEST_F(TimeSeriesCli, AnOldVersionInputIsUpdatedOnlyWithItsOwnOption) {
    writeSdf(file("v3.sdf"));
    {
        std::fstream f(file("v3.sdf"), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(40);
        f.put('3');  // an older version of the same layout
    }
    std::ifstream before(file("v3.sdf"), std::ios::binary);
    const std::string original{std::istreambuf_iterator<char>(before), {}};
    CliRun r = run({"--answer", "yes", "convert", file("v3.sdf").c_str(), file("o.tsd").c_str()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("データの形式が旧式です。更新してよろしいですか。 -> No"),
              std::string::npos)
        << r.err;
    std::ifstream after(file("v3.sdf"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), original);
    EXPECT_FALSE(std::filesystem::exists(file("o.tsd")));

    // With the option the update is tried; this file's bursts are too short for the old
    // layout, so the update fails and the input stays whole.
    CliRun u = run({"convert", "--update-in-place", file("v3.sdf").c_str(), file("o.tsd").c_str()});
    EXPECT_EQ(u.err,
              "データの形式が旧式です。更新してよろしいですか。 -> Yes\nデータが足りません。\n");
    EXPECT_EQ(u.status, 1);
    std::ifstream updated(file("v3.sdf"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(updated), {}), original);
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"v3.sdf"});
}

// kill -9 during a conversion: the target is either absent or whole, never truncated; the next
// run to the same target succeeds and clears the temporary file the killed one left.
TEST_F(TimeSeriesCli, AKilledConvertLeavesNoTruncatedFileAndNoTemporaryAfterTheNextRun) {
    {
        SilentPrompts prompts;
        SdfDataSet ds;
        ds.Nch = 2;
        ds.NS = 20000;
        ds.DT = 1;
        ds.SampInterUnit = tuSec;
        ds.Iteration = 30;
        ds.BurstInterval = 1;
        ds.BurstInterUnit = tuDays;
        ds.A[0] = ds.A[1] = 0.01f;
        ds.ReserveMemArea();
        ASSERT_TRUE(ds.SaveHeaderAs(file("big.sdf"), prompts));
        for (int k = 0; k < ds.Iteration; ++k) {
            for (int i = 0; i < ds.NS; ++i)
                ds.DataInt[0][i] = ds.DataInt[1][i] = static_cast<int16_t>((i * 7 + k) % 3000);
            ASSERT_TRUE(ds.WriteSDFData(k));
        }
    }
    const std::string in = file("big.sdf"), out = file("big.tsd");
    for (int delayMs : {5, 20, 60}) {
        std::filesystem::remove(out);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const char* args[] = {"nagiro-cli", "convert", in.c_str(), out.c_str()};
            std::ostringstream o, e;
            ::_exit(runCli(4, args, o, e));
        }
        ::usleep(static_cast<useconds_t>(delayMs) * 1000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (std::filesystem::exists(out)) {
            // Finished before the kill: then it is whole.
            SilentPrompts prompts;
            SdfDataSet back;
            ASSERT_TRUE(back.ExecLoadHeader(out, prompts)) << delayMs;
            EXPECT_EQ(back.Iteration, 30);
            EXPECT_TRUE(back.LoadBlockData(29, prompts)) << delayMs;
        }
        CliRun again = run({"--answer", "yes", "convert", in.c_str(), out.c_str()});
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(folderEntries(dir), (std::vector<std::string>{"big.sdf", "big.tsd"})) << delayMs;
    }
}

}  // namespace
}  // namespace nagiro::cli
