#include "settings/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/calc_error.h"

namespace nagiro {
namespace {

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("nagiro_ini_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    static void writeBytes(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string readBytes(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
};

TEST_F(IniFileTest, MissingFileKeepsEveryCurrentValue) {
    IniFile ini = IniFile::load(path("none.ini"));
    EXPECT_EQ(ini.readString("Steady Wave", "depth", "10"), "10");
    EXPECT_EQ(ini.readInteger("Main", "Width", 800), 800);
    EXPECT_TRUE(ini.readBool("Parameters", "Is Tp Auto set", true));
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCase) {
    writeBytes(path("a.ini"), "[Wave shoaling]\nDEPTH=12.5\n");
    IniFile ini = IniFile::load(path("a.ini"));
    EXPECT_EQ(ini.readString("Wave Shoaling", "depth", "x"), "12.5");
}

TEST_F(IniFileTest, IntegersAndBooleans) {
    writeBytes(path("b.ini"), "[Main]\nWidth=abc\nHeight=600\nFlag=2\nOff=0\n");
    IniFile ini = IniFile::load(path("b.ini"));
    EXPECT_EQ(ini.readInteger("Main", "Width", 800), 800);  // not an integer: the default
    EXPECT_EQ(ini.readInteger("Main", "Height", 1), 600);
    EXPECT_TRUE(ini.readBool("Main", "Flag", false));
    EXPECT_FALSE(ini.readBool("Main", "Off", true));
}

TEST_F(IniFileTest, SaveKeepsUnknownSectionsAndWritesShiftJis) {
    writeBytes(path("c.ini"), "[Other]\nkeep=me\n[Main]\nLeft=5\n");
    IniFile ini = IniFile::load(path("c.ini"));
    ini.writeInteger("main", "Left", 7);
    ini.writeString("Wave Height Distribution", "depth", "１０");
    ini.writeBool("Parameters", "Is Tp Auto set", true);
    ini.save(path("c.ini"));
    const std::string bytes = readBytes(path("c.ini"));
    EXPECT_NE(bytes.find("keep=me"), std::string::npos);
    EXPECT_NE(bytes.find("Left=7"), std::string::npos);
    EXPECT_NE(bytes.find("Is Tp Auto set=1"), std::string::npos);
    EXPECT_NE(bytes.find("depth=\x82\x50\x82\x4F"), std::string::npos);  // "１０" in Shift_JIS
    EXPECT_EQ(IniFile::load(path("c.ini")).readString("Wave Height Distribution", "depth", ""),
              "１０");
}

TEST_F(IniFileTest, FailedWriteReportsThePathAndKeepsTheOldFile) {
    IniFile ini;
    ini.writeString("Main", "Left", "1");
    const std::string target = path("missing/dir/n.ini");
    try {
        ini.save(target);
        FAIL() << "saved into a missing folder";
    } catch (const CalcError& e) {
        EXPECT_EQ(e.what(), target + " に書き込めません");
    }
    // A file marked read-only is refused, also for root, and stays as it was.
    writeBytes(path("d.ini"), "[Main]\nLeft=5\n");
    fs::permissions(path("d.ini"), fs::perms::owner_read | fs::perms::group_read);
    IniFile edit = IniFile::load(path("d.ini"));
    edit.writeString("Main", "Left", "9");
    EXPECT_THROW(edit.save(path("d.ini")), CalcError);
    EXPECT_EQ(readBytes(path("d.ini")), "[Main]\nLeft=5\n");
    EXPECT_EQ(fs::status(path("d.ini")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read);
    // A user's own file of the old temporary name is neither used nor removed.
    writeBytes(path("e.ini.tmp"), "mine");
    IniFile fresh;
    fresh.writeString("Main", "Left", "3");
    fresh.save(path("e.ini"));
    EXPECT_EQ(readBytes(path("e.ini.tmp")), "mine");
}

// Files as users and other programs leave them: whatever the program does not write survives a
// load and a save byte for byte, and the program's own keys are edited in place.
TEST_F(IniFileTest, SaveKeepsEveryLineItDoesNotWrite) {
    const std::string longValue(40000, 'v');
    const struct {
        const char* what;
        std::string bytes;
        std::string expected;  // after writing [Main] Left=7
    } cases[] = {
        {"lines without =", "[Main]\nLeft=5\njust words\n; comment\n",
         "[Main]\nLeft=7\njust words\n; comment\n"},
        {"bytes that are no Shift_JIS", "[X]\nk=\xFF\xFE\x80\n[Main]\nLeft=5\n",
         "[X]\nk=\xFF\xFE\x80\n[Main]\nLeft=7\n"},
        {"CR LF line ends", "[Main]\r\nTop=1\r\nLeft=5\r\n", "[Main]\r\nTop=1\r\nLeft=7\r\n"},
        {"a value longer than 32767", "[Other]\nlong=" + longValue + "\n[Main]\nLeft=5\n",
         "[Other]\nlong=" + longValue + "\n[Main]\nLeft=7\n"},
        {"a header without its ]", "[Broken\nk=v\n[Main]\nLeft=5\n",
         "[Broken\nk=v\n[Main]\nLeft=7\n"},
        {"new key after the section's last key", "[Main]\nTop=1\n\n[Other]\nx=1\n",
         "[Main]\nTop=1\nLeft=7\n\n[Other]\nx=1\n"},
        {"new section at the end, last line without its end", "[Other]\nx=1",
         "[Other]\nx=1\n\n[Main]\nLeft=7\n"},
        {"spelling and blanks of the key kept", "[MAIN]\n  left = 5\n", "[MAIN]\n  left =7\n"},
    };
    for (const auto& c : cases) {
        writeBytes(path("k.ini"), c.bytes);
        IniFile ini = IniFile::load(path("k.ini"));
        ini.save(path("k.ini"));
        EXPECT_EQ(readBytes(path("k.ini")), c.bytes) << c.what << ": a save without writes";
        ini.writeInteger("Main", "Left", 7);
        ini.save(path("k.ini"));
        EXPECT_EQ(readBytes(path("k.ini")), c.expected) << c.what;
        EXPECT_EQ(IniFile::load(path("k.ini")).readInteger("Main", "Left", 0), 7) << c.what;
    }
}

TEST_F(IniFileTest, SaveKeepsPermissionsAndLinks) {
    writeBytes(path("p.ini"), "[Main]\nLeft=5\n");
    fs::permissions(path("p.ini"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("p.ini", path("link.ini"));
    IniFile ini = IniFile::load(path("link.ini"));
    ini.writeInteger("Main", "Left", 6);
    ini.save(path("link.ini"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("link.ini"))));
    EXPECT_EQ(readBytes(path("p.ini")), "[Main]\nLeft=6\n");
    EXPECT_EQ(fs::status(path("p.ini")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverReplaced) {
    // Saving what little was written over a file whose other sections could not be read would
    // lose them; the save is refused instead and the file stays as it was. The read failure is
    // a directory at the settings path: unlike a missing permission, root cannot read past it.
    fs::create_directory(path("e.ini"));
    writeBytes(path("e.ini/inside"), "[Wave Shoaling]\nkeep=me\n");
    IniFile ini = IniFile::load(path("e.ini"));
    EXPECT_TRUE(ini.unreadable());
    EXPECT_EQ(ini.readString("Wave Shoaling", "keep", "default"), "default");
    ini.writeString("Main", "Left", "9");
    try {
        ini.save(path("e.ini"));
        FAIL() << "replaced a file it could not read";
    } catch (const CalcError& e) {
        EXPECT_EQ(e.what(), path("e.ini") + " に書き込めません");
    }
    EXPECT_TRUE(fs::is_directory(path("e.ini")));
    EXPECT_EQ(readBytes(path("e.ini/inside")), "[Wave Shoaling]\nkeep=me\n");
    EXPECT_FALSE(fs::exists(path("e.ini.tmp")));

    writeBytes(path("f.ini"), "[Wave Shoaling]\nkeep=me\n");
    EXPECT_FALSE(IniFile::load(path("f.ini")).unreadable());
    EXPECT_FALSE(IniFile::load(path("none.ini")).unreadable());  // missing: written afresh
}

// Edits that must leave every other key as it reads: a last line whose bytes end in CR (no LF)
// keeps the CR when a line end is added behind it; Japanese names are not folded like ASCII.
TEST_F(IniFileTest, WritingAKeyLeavesEveryOtherValueAsItReads) {
    const struct {
        const char* what;
        std::string bytes;
        const char *section, *key;
        std::string expected;  // after writing section/key = 1
        const char *otherSection, *otherKey, *otherValue;
    } cases[] = {
        {"new section after a last line ending in CR", "[A]\nk=v\r", "B", "x",
         "[A]\nk=v\r\r\n\n[B]\nx=1\n", "A", "k", "v\r"},
        {"new key after a last line ending in CR", "[A]\nk=v\r", "A", "x", "[A]\nk=v\r\r\nx=1\n",
         "A", "k", "v\r"},
        // 値 is 0x92 0x6C and 鱈 0x92 0x4C: their second bytes are the codes of "l" and "L".
        {"a Japanese key that differs only in a second byte", "[A]\n\x92\x4C=2\n", "A", "値",
         "[A]\n\x92\x4C=2\n\x92\x6C=1\n", "A", "鱈", "2"},
        {"a section likewise", "[\x83\x41]\nk=2\n", "ヂ", "k",
         "[\x83\x41]\nk=2\n\n[\x83\x61]\nk=1\n", "ア", "k", "2"},
    };
    for (const auto& c : cases) {
        IniFile ini = IniFile::fromBytes(c.bytes);
        EXPECT_EQ(ini.readString(c.otherSection, c.otherKey, "-"), c.otherValue) << c.what;
        ini.writeString(c.section, c.key, "1");
        EXPECT_EQ(ini.bytes(), c.expected) << c.what;
        const IniFile back = IniFile::fromBytes(ini.bytes());
        EXPECT_EQ(back.readString(c.section, c.key, "-"), "1") << c.what;
        EXPECT_EQ(back.readString(c.otherSection, c.otherKey, "-"), c.otherValue) << c.what;
    }
}

}  // namespace
}  // namespace nagiro
