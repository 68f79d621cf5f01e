#include "common/replacement_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/calc_error.h"

namespace nagiro {
namespace {

namespace fs = std::filesystem;

class ReplacementFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("nagiro_replace_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    static void write(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    int entries() const {
        return static_cast<int>(std::distance(fs::directory_iterator(dir_), {}));
    }
    fs::path dir_;
};

TEST_F(ReplacementFileTest, CommitPutsTheNewBytesInPlaceAndAbandonLeavesNothing) {
    write(path("a.dat"), "old");
    {
        ReplacementFile f(path("a.dat"));
        EXPECT_EQ(fs::path(f.tempPath()).parent_path(), dir_);
        write(f.tempPath(), "new");
        EXPECT_EQ(read(path("a.dat")), "old");  // nothing visible before the commit
        f.commit();
    }
    EXPECT_EQ(read(path("a.dat")), "new");
    {
        ReplacementFile f(path("a.dat"));
        write(f.tempPath(), "half");
    }  // gone without commit: a failure or a cancel
    EXPECT_EQ(read(path("a.dat")), "new");
    EXPECT_EQ(entries(), 1);
}

TEST_F(ReplacementFileTest, NewFilesGetTheUsualPermissionsAndOldOnesKeepTheirs) {
    ReplacementFile fresh(path("n.dat"));
    fresh.commit();
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(static_cast<unsigned>(fs::status(path("n.dat")).permissions() & fs::perms::all),
              0666u & ~mask);
    fs::permissions(path("n.dat"), fs::perms::owner_read | fs::perms::owner_write);
    ReplacementFile again(path("n.dat"));
    again.commit();
    EXPECT_EQ(fs::status(path("n.dat")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ReplacementFileTest, ALinkIsFollowedAndStays) {
    fs::create_directory(path("real"));
    write(path("real/t.dat"), "old");
    fs::create_symlink("real/t.dat", path("l.dat"));
    ReplacementFile f(path("l.dat"));
    EXPECT_EQ(f.resolvedTarget(), (dir_ / "real/t.dat").string());
    write(f.tempPath(), "new");
    f.commit();
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("l.dat"))));
    EXPECT_EQ(read(path("real/t.dat")), "new");
}

TEST_F(ReplacementFileTest, ReadOnlyTargetsDirectoriesAndLinkLoopsAreRefused) {
    write(path("ro.dat"), "keep");
    fs::permissions(path("ro.dat"), fs::perms::owner_read | fs::perms::others_read);
    fs::create_directory(path("dir.dat"));
    fs::create_symlink("loop2.dat", path("loop1.dat"));
    fs::create_symlink("loop1.dat", path("loop2.dat"));
    for (const char* name : {"ro.dat", "dir.dat", "loop1.dat", "no/such/folder.dat"}) {
        try {
            ReplacementFile f(path(name));
            FAIL() << name;
        } catch (const CalcError& e) {
            EXPECT_EQ(e.what(), path(name) + " に書き込めません");
        }
    }
    EXPECT_EQ(read(path("ro.dat")), "keep");
}

TEST_F(ReplacementFileTest, TemporariesOfDeadWritersAreRemovedOthersAreLeft) {
    write(path("t.dat"), "x");
    // pid 999999999 runs nowhere; our own pid runs; the user's look-alike has no pid.
    const std::string stale = path(".t.dat.999999999.AbC123.nagiro-tmp");
    const std::string live =
        path((".t.dat." + std::to_string(::getpid()) + ".Zz9.nagiro-tmp").c_str());
    const std::string users = path(".t.dat.mine.nagiro-tmp");
    for (const std::string& p : {stale, live, users})
        write(p, "tmp");
    ReplacementFile f(path("t.dat"));
    f.commit();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(users));
}

// A killed run leaves the temporary of whatever it wrote; the next replacement of any file in
// that folder clears it, while names that are not a dead writer's temporary stay.
TEST_F(ReplacementFileTest, TemporariesOfAnyTargetOfDeadWritersInTheFolderAreRemoved) {
    const std::string own = std::to_string(::getpid());
    struct {
        const char* name;
        bool removed;
    } cases[] = {
        {".other.csv.999999999.AbC123.nagiro-tmp", true},
        {".name.with.dots.tsd.999999998.x1Y2z3.nagiro-tmp", true},
        {".settings.ini.999999997.q.nagiro-tmp", true},
        {"no-dot.csv.999999999.AbC123.nagiro-tmp", false},  // not hidden: not ours
        {".other.csv.99999x999.AbC123.nagiro-tmp", false},  // no pid
        {".other.csv..AbC123.nagiro-tmp", false},
        {".999999999.AbC123.nagiro-tmp", false},  // no target name
        {".other.csv.999999999.nagiro-tmp", false},
        {".other.csv.999999999.AbC123.nagiro-tmp.bak", false},
    };
    for (const auto& c : cases)
        write(path(c.name), "tmp");
    const std::string live = path((".other.csv." + own + ".Zz9.nagiro-tmp").c_str());
    write(live, "tmp");
    writeWholeFile(path("new.dat"), "new");
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(path(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(fs::exists(live));
    EXPECT_EQ(read(path("new.dat")), "new");
}

// A replacement is a new file: another hard link to the old one keeps the old content (the
// help says so).
TEST_F(ReplacementFileTest, AReplaceBreaksAHardLink) {
    write(path("a.dat"), "old");
    fs::create_hard_link(path("a.dat"), path("b.dat"));
    writeWholeFile(path("a.dat"), "new");
    EXPECT_EQ(read(path("a.dat")), "new");
    EXPECT_EQ(read(path("b.dat")), "old");
    EXPECT_EQ(fs::hard_link_count(path("a.dat")), 1u);
}

}  // namespace
}  // namespace nagiro
