#include "max_velocity_waveform_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "main_window.h"
#include "recording_prompts.h"
#include "settings/ini_file.h"
#include "temp_settings.h"

namespace nagiro::gui {
namespace {

using nagiro::testing::RecordingPrompts;
using nagiro::testing::TempSettings;
using F = MaxVelocityWaveformFields;

class MaxVelocityWaveformDialogTest : public ::testing::Test {
  protected:
    MaxVelocityWaveformDialogTest()
        : recording(&log), prompts(&recording), dialog(&editor, &prompts, nullptr) {
        dialog.setSettingsPath(settings.path());
    }
    QString text(std::string F::*member) { return dialog.field(member)->text(); }

    TempSettings settings;
    std::vector<std::string> log;
    RecordingPrompts recording;
    Prompts* prompts;
    CoefficientEditor editor;
    MaxVelocityWaveformDialog dialog;
};

TEST_F(MaxVelocityWaveformDialogTest, DesignDefaultsAndTheCalculation) {
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "最大波動流速波形の計算");
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(text(&F::depth), "10");
    EXPECT_EQ(text(&F::hs), "9");
    EXPECT_EQ(text(&F::z), "0");
    EXPECT_EQ(text(&F::ts), "14");
    EXPECT_EQ(text(&F::hmax), "9");
    EXPECT_EQ(dialog.calculateButton()->text(), "計算");
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(dialog.resultField(i)->isReadOnly());
        EXPECT_EQ(dialog.resultField(i)->text(), "");
    }
    dialog.calculateButton()->click();
    // The same texts as the command line's max-velocity at the defaults.
    EXPECT_EQ(dialog.resultField(0)->text(), "4.149");
    EXPECT_EQ(dialog.resultField(1)->text(), "2.988");
    EXPECT_EQ(dialog.resultField(2)->text(), "4.40");
    EXPECT_EQ(dialog.resultField(3)->text(), "1.29");
    EXPECT_TRUE(log.empty());
}

TEST_F(MaxVelocityWaveformDialogTest, AFieldThatIsNotANumberKeepsTheResults) {
    dialog.show();
    dialog.calculateButton()->click();
    dialog.field(&F::ts)->setText("long");
    dialog.calculateButton()->click();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "error: 'long' は浮動小数点数ではありません");
    EXPECT_EQ(dialog.resultField(0)->text(), "4.149");
}

TEST_F(MaxVelocityWaveformDialogTest, SettingsReadOnShowAndWrittenOnClose) {
    settings.write("[Maximum Velocity Waveform]\r\nDepth=12\r\nHmax=7.5\r\n");
    dialog.show();
    EXPECT_EQ(text(&F::depth), "12");
    EXPECT_EQ(text(&F::hmax), "7.5");
    EXPECT_EQ(text(&F::ts), "14");  // missing: the text on screen stays
    dialog.field(&F::z)->setText("1.5");
    dialog.field(&F::hs)->setText("4");
    dialog.close();
    const IniFile ini = IniFile::load(settings.path());
    const std::string s = "Maximum Velocity Waveform";
    EXPECT_EQ(ini.readString(s, "Depth", ""), "12");
    EXPECT_EQ(ini.readString(s, "Hs", ""), "4");
    EXPECT_EQ(ini.readString(s, "Level above the bottom", ""), "1.5");
    EXPECT_EQ(ini.readString(s, "Ts", ""), "14");
    EXPECT_EQ(ini.readString(s, "Hmax", ""), "7.5");
    // Shown again, the file wins over what was typed since.
    dialog.field(&F::z)->setText("3");
    updateIniFile(settings.path(),
                  [&](IniFile& f) { f.writeString(s, "Level above the bottom", "2"); });
    dialog.show();
    EXPECT_EQ(text(&F::z), "2");
}

TEST(MaxVelocityWaveformMenu, ToolsEntryOpensTheWindowWithoutBlocking) {
    TempSettings settings;
    std::vector<std::string> log;
    MainWindow window(MainWindowOptions{settings.path()});
    window.setPrompts(std::make_unique<RecordingPrompts>(&log));
    window.show();
    QAction* entry = window.findAction("最大流速波形の計算(&U)");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    MaxVelocityWaveformDialog* dialog = window.maxVelocityWaveformDialog();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    dialog->field(&F::hs)->setText("5");
    window.close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(IniFile::load(settings.path()).readString("Maximum Velocity Waveform", "Hs", ""),
              "5");
}

}  // namespace
}  // namespace nagiro::gui
