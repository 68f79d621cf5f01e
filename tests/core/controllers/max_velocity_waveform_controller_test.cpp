#include "controllers/max_velocity_waveform_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/number_format.h"
#include "gui/recording_prompts.h"

namespace nagiro {
namespace {

MaxVelocityWaveformResult run(const MaxVelocityWaveformFields& f) {
    std::vector<std::string> log;
    testing::RecordingPrompts prompts(&log);
    return runMaxVelocityWaveform(f, CoefficientSet{}, prompts);
}

TEST(MaxVelocityWaveformController, RowsAtTheDefaults) {
    const MaxVelocityWaveformResult r = run({});
    ASSERT_EQ(r.failure, "");
    const MaxVelocityWaveform w = MaxVelocityWaveformParameters({}, CoefficientSet{});
    ASSERT_EQ(r.grid.rows.size(), 4u);
    EXPECT_EQ(r.grid.rows[0],
              (std::vector<std::string>{"UAiry (m/s) = ", formatPattern(w.UAiry, "0.000")}));
    EXPECT_EQ(r.grid.rows[1][0], "Ua (m/s) = ");
    EXPECT_EQ(r.grid.rows[2],
              (std::vector<std::string>{"Tpp (s) = ", formatPattern(w.Tpp, "0.00")}));
    EXPECT_EQ(r.grid.rows[3],
              (std::vector<std::string>{"Tzp (s) = ", formatPattern(w.Tzp, "0.00")}));
    EXPECT_EQ(r.values[0].value, w.UAiry);
}

TEST(MaxVelocityWaveformController, ReadsHsFirstAndStopsOnText) {
    MaxVelocityWaveformFields f;
    f.depth = "deep";
    f.hs = "big";
    const MaxVelocityWaveformResult r = run(f);
    EXPECT_EQ(r.failure, "'big' は浮動小数点数ではありません");
    EXPECT_EQ(r.failure.input, "hs");
    EXPECT_TRUE(r.grid.rows.empty());
}

TEST(MaxVelocityWaveformController, ZeroPeriodIsAFault) {
    MaxVelocityWaveformFields f;
    f.ts = "0";
    EXPECT_FALSE(run(f).failure.empty());
}

TEST(MaxVelocityWaveformController, SettingsRoundTrip) {
    MaxVelocityWaveformFields f;
    f.depth = "12.5";
    f.hs = "4";
    f.z = "1";
    f.ts = "11";
    f.hmax = "7";
    IniFile ini = IniFile::fromBytes("");
    writeMaxVelocityWaveformSettings(ini, f);
    EXPECT_NE(ini.text().find("[Maximum Velocity Waveform]"), std::string::npos);
    EXPECT_NE(ini.text().find("Level above the bottom=1"), std::string::npos);
    MaxVelocityWaveformFields back;
    readMaxVelocityWaveformSettings(ini, back);
    EXPECT_EQ(back.depth, "12.5");
    EXPECT_EQ(back.hs, "4");
    EXPECT_EQ(back.z, "1");
    EXPECT_EQ(back.ts, "11");
    EXPECT_EQ(back.hmax, "7");
    // Missing keys keep the text held.
    MaxVelocityWaveformFields held;
    held.ts = "9";
    readMaxVelocityWaveformSettings(IniFile::fromBytes("[Maximum Velocity Waveform]\nHs=3\n"),
                                    held);
    EXPECT_EQ(held.hs, "3");
    EXPECT_EQ(held.ts, "9");
}

}  // namespace
}  // namespace nagiro
