#include "controllers/main_window_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "settings/ini_file.h"

namespace nagiro {
namespace {

IniFile iniFromText(const std::string& text) {
    auto path = std::filesystem::temp_directory_path() /
                ("nagiro_mws_" + std::to_string(getpid()) + ".ini");
    std::ofstream(path, std::ios::binary) << text;
    IniFile ini = IniFile::load(path.string());
    std::filesystem::remove(path);
    return ini;
}

TEST(MainWindowSettings, WritesTheNineSectionsInOrder) {
    IniFile ini;
    writeMainWindowSettings(ini, MainWindowSettings{});
    std::string text = ini.text();
    size_t previous = 0;
    for (const char* section : kMainWindowSections) {
        size_t at = text.find("[" + std::string(section) + "]");
        ASSERT_NE(at, std::string::npos) << section;
        EXPECT_GT(at + 1, previous) << section;
        previous = at;
    }
    // Keys in the order of the table, values as typed.
    EXPECT_NE(text.find("[Main]\nWidth=900\nHeight=640\nLeft=80\nTop=60\n"), std::string::npos);
    EXPECT_NE(text.find("[Steady Wave]\ndepth=10\nperiod=8\nheight=3\ncal depth=0\nN SFW=20\n"
                        "theta0=0.5\nnumber of points=500\n"),
              std::string::npos);
    EXPECT_NE(text.find("[Bottom Velocity]\ndepth=10\nwave height=2\nslope=0\nwave period=8\n"
                        "WaveForm Model=0\nVelocityForm Model=1\nFitting Item for Abreu Model=1\n"),
              std::string::npos);
    const char* sections[] = {
        "[Graph Axis Title]\nFont Name=Noto Sans CJK JP\nFont Size=10\nFont Color=0\n",
        "[Wave Height Distribution]\nT0=8\nTmean=8\ndepth=5\nslope=0.02\nstandard=1\n"
        "probability=0.1\n",
        "[Wave Breaking]\ndepth=5\nslope=0.01\ngamma=0.8\nH0=1\nT0=8\n",
        "[Wind Wave]\ndepth=50\nwind velocity=20\nfetch=100\nlevel of observetory=10\n"
        "duration=10\n",
        "[Energy Distribution]\nTs=8\nU10=10\nSmax=10\nthetamin=-90\nthetamax=90\n"
        "thetacalmin=-15\nthetacalmax=15\nfp=\nRerg=\n"};
    for (const char* section : sections)
        EXPECT_NE(text.find(section), std::string::npos) << section;
}

TEST(MainWindowSettings, RoundTripKeepsTextsAsTyped) {
    MainWindowSettings edited;
    edited.steadyWave.depth = "12.50";  // not reformatted
    edited.steadyWave.height = "abc";   // loaded unchanged; fails only when read by a run
    edited.waveHeightDistribution.t0 = "9";
    edited.waveBreaking.gamma = "0.78";
    edited.bottomVelocity.fitTarget = AbreuFitTarget::TroughTime;
    edited.windWave.duration = "24";
    edited.energyDistribution.fp = "0.1136";
    edited.graphTitle = {"IPAGothic", 14, 255};
    edited.window = {10, 20, 1000, 700};
    IniFile ini;
    writeMainWindowSettings(ini, edited);

    MainWindowSettings read;
    readMainWindowSettings(iniFromText(ini.text()), read);
    EXPECT_EQ(read.steadyWave.depth, "12.50");
    EXPECT_EQ(read.steadyWave.height, "abc");
    EXPECT_EQ(read.waveHeightDistribution.t0, "9");
    EXPECT_EQ(read.waveBreaking.gamma, "0.78");
    EXPECT_EQ(read.bottomVelocity.fitTarget, AbreuFitTarget::TroughTime);
    EXPECT_EQ(read.windWave.duration, "24");
    EXPECT_EQ(read.energyDistribution.fp, "0.1136");
    EXPECT_EQ(read.graphTitle.name, "IPAGothic");
    EXPECT_EQ(read.graphTitle.size, 14);
    EXPECT_EQ(read.graphTitle.color, 255);
    EXPECT_EQ(read.window.left, 10);
    EXPECT_EQ(read.window.top, 20);
    EXPECT_EQ(read.window.width, 1000);
    EXPECT_EQ(read.window.height, 700);
}

TEST(MainWindowSettings, ReadRulesKeepCurrentValues) {
    struct Case {
        const char* text;
        int width, height, left, waveFormModel;
    };
    const Case cases[] = {
        // a smaller stored size leaves the design size; position is applied as stored
        {"[Main]\nWidth=300\nHeight=200\nLeft=-5\n", 900, 640, -5, 0},
        {"[main]\nwidth=1200\nHEIGHT=641\n", 1200, 641, 80, 0},  // names ignore case
        {"[Main]\nWidth=wide\nLeft=\n[Bottom Velocity]\nWaveForm Model=7\n", 900, 640, 80, 0},
        {"[Bottom Velocity]\nWaveForm Model=1\n", 900, 640, 80, 1},
        {"", 900, 640, 80, 0},
    };
    for (const Case& c : cases) {
        MainWindowSettings s;
        readMainWindowSettings(iniFromText(c.text), s);
        EXPECT_EQ(s.window.width, c.width) << c.text;
        EXPECT_EQ(s.window.height, c.height) << c.text;
        EXPECT_EQ(s.window.left, c.left) << c.text;
        EXPECT_EQ(static_cast<int>(s.bottomVelocity.waveFormModel), c.waveFormModel) << c.text;
        EXPECT_EQ(s.steadyWave.depth, "10") << c.text;
    }
}

// The three model selectors of "Bottom Velocity" are entry numbers; one the selector does not
// have, or a text that is not a number, keeps the held entry.
TEST(MainWindowSettings, BottomVelocitySelectorsReadAsEntries) {
    struct Case {
        const char* text;
        WaveFormModelChoice parameters;
        VelocityFormChoice form;
        AbreuFitTarget fit;
    };
    const Case cases[] = {
        {"", WaveFormModelChoice::Elfrink2006, VelocityFormChoice::Abreu2010,
         AbreuFitTarget::CrestTime},
        {"WaveForm Model=1\nVelocityForm Model=0\nFitting Item for Abreu Model=0\n",
         WaveFormModelChoice::AiryElfrink, VelocityFormChoice::Elfrink2006, AbreuFitTarget::Series},
        {"fitting item for abreu model=2\n", WaveFormModelChoice::Elfrink2006,
         VelocityFormChoice::Abreu2010, AbreuFitTarget::TroughTime},
        {"WaveForm Model=2\nVelocityForm Model=-1\nFitting Item for Abreu Model=3\n",
         WaveFormModelChoice::Elfrink2006, VelocityFormChoice::Abreu2010,
         AbreuFitTarget::CrestTime},
        {"WaveForm Model=one\nVelocityForm Model=\n", WaveFormModelChoice::Elfrink2006,
         VelocityFormChoice::Abreu2010, AbreuFitTarget::CrestTime},
    };
    for (const Case& c : cases) {
        MainWindowSettings s;
        readMainWindowSettings(iniFromText(std::string("[Bottom Velocity]\n") + c.text), s);
        EXPECT_EQ(s.bottomVelocity.waveFormModel, c.parameters) << c.text;
        EXPECT_EQ(s.bottomVelocity.velocityFormModel, c.form) << c.text;
        EXPECT_EQ(s.bottomVelocity.fitTarget, c.fit) << c.text;
    }
}

TEST(MainWindowSettings, SaveKeepsOtherSectionsAndMissingFileLeavesDefaults) {
    auto dir =
        std::filesystem::temp_directory_path() / ("nagiro_mws_dir_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto path = (dir / "nagiro.ini").string();
    MainWindowSettings s;
    loadMainWindowSettings(path, s);  // no file: nothing changes, no message
    EXPECT_EQ(s.windWave.fetch, "100");

    std::ofstream(path, std::ios::binary) << "[Parameters]\nGoda model=1\n[Steady Wave]\ndepth=7\n";
    s.steadyWave.depth = "15";
    saveMainWindowSettings(path, s);
    IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.readString("Parameters", "Goda model", ""), "1");
    EXPECT_EQ(ini.readString("Steady Wave", "depth", ""), "15");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace nagiro
