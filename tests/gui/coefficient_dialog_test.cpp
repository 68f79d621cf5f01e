#include "coefficient_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "recording_prompts.h"
#include "settings/ini_file.h"
#include "temp_settings.h"

namespace nagiro::gui {
namespace {

using nagiro::testing::RecordingPrompts;
using nagiro::testing::TempSettings;

// The dialog over its own editor, shown non-modally so that tests can type and click.
class CoefficientDialogTest : public ::testing::Test {
  protected:
    CoefficientDialogTest()
        : recording(&log), prompts(&recording), dialog(&editor, &prompts, nullptr) {
        dialog.setSettingsPath(settings.path());
        dialog.prepare(0);
        dialog.show();
    }
    QLineEdit* edit(const char* name) { return dialog.findChild<QLineEdit*>(name); }
    RadioGroup* spectrum() { return dialog.findChild<RadioGroup*>("RadioGroupSpectrumForm"); }
    QCheckBox* autoSet() { return dialog.findChild<QCheckBox*>("CheckBoxTpAutoSet"); }
    const CoefficientSet& set() const { return editor.coefficients(); }

    TempSettings settings;
    std::vector<std::string> log;
    RecordingPrompts recording;
    Prompts* prompts;
    CoefficientEditor editor;
    CoefficientDialog dialog;
};

TEST_F(CoefficientDialogTest, ShowsTheDesignDefaults) {
    EXPECT_EQ(dialog.windowTitle(), "係数の定義");
    EXPECT_EQ(dialog.pages()->count(), 4);
    EXPECT_EQ(dialog.pages()->tabText(3), "砕波流速");
    EXPECT_EQ(edit("Editgra")->text(), "9.80665");
    EXPECT_EQ(edit("EditSGFluid")->text(), "1.025");
    EXPECT_EQ(spectrum()->itemIndex(), 2);
    EXPECT_EQ(edit("Editgam_JONSWAP")->text(), "3.3");
    EXPECT_FALSE(edit("Editgam_JONSWAP")->isHidden());
    EXPECT_TRUE(edit("Editm_Wallops")->parentWidget()->isHidden());
    EXPECT_EQ(edit("EditK_gHw")->text(), "0.4");
    EXPECT_EQ(edit("Editm_GodaModel")->text(), "50");
    EXPECT_EQ(edit("EditRoughness")->text(), "2");
    EXPECT_TRUE(dialog.okButton()->isDefault());
    EXPECT_EQ(dialog.okButton()->text(), "設　定");
}

TEST_F(CoefficientDialogTest, OkAppliesAndWritesParameters) {
    edit("Editgra")->setText("9.8");
    edit("EditSGFluid")->setText("1.03");
    edit("EditRoughness")->setText("5");
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_DOUBLE_EQ(set().Gravity, 9.8);
    EXPECT_DOUBLE_EQ(set().Rho, 1030.0);
    EXPECT_DOUBLE_EQ(set().RoughnessKs, 0.05);
    IniFile ini = IniFile::load(settings.path());
    EXPECT_EQ(ini.readString("Parameters", "Gravitational Acceleration", ""), "9.8");
    EXPECT_EQ(ini.readString("Parameters", "Roughness", ""), "5");
    EXPECT_EQ(ini.readString("Parameters", "Wave spectrum ID", ""), "2");
    EXPECT_TRUE(log.empty());
}

TEST_F(CoefficientDialogTest, OkWithATextThatIsNotANumberStaysOpen) {
    edit("Editgra")->setText("9.81");
    edit("LabeledEditgamma_TG")->setText("x");
    edit("EditK_gd")->setText("0.5");
    dialog.okButton()->click();
    EXPECT_EQ(log, std::vector<std::string>{"error: 'x' は浮動小数点数ではありません"});
    EXPECT_FALSE(dialog.isHidden());
    EXPECT_DOUBLE_EQ(set().Gravity, 9.81);  // applied before the failing step
    EXPECT_DOUBLE_EQ(set().K_gd, 0.4);      // after it: unchanged
    EXPECT_FALSE(settings.exists());
}

TEST_F(CoefficientDialogTest, GodaDivisionsOutOfRangeNamesTheField) {
    edit("Editm_GodaModel")->setText("70000");
    dialog.okButton()->click();
    EXPECT_EQ(log, std::vector<std::string>{
                       "error: 波高の確率密度を計算するための区間数は1～65535で指定して下さい。"});
    EXPECT_FALSE(dialog.isHidden());
}

TEST_F(CoefficientDialogTest, TypingGammaOrMTakesEffectAtOnce) {
    EXPECT_NEAR(set().BetaJONSWAP, 0.2189, 5e-5);
    EXPECT_NEAR(set().BetaWallops, 0.3418, 5e-5);
    edit("Editgam_JONSWAP")->setText("1");
    EXPECT_NEAR(set().BetaJONSWAP, 0.3417, 5e-5);
    spectrum()->setItemIndex(3);
    edit("Editm_Wallops")->setText("1.5");  // ignored: m and βW stay
    EXPECT_DOUBLE_EQ(set().mWallops, 5.0);
    EXPECT_NEAR(set().BetaWallops, 0.3418, 5e-5);
    EXPECT_EQ(edit("Editm_Wallops")->text(), "1.5");
    edit("Editm_Wallops")->setText("4");
    EXPECT_DOUBLE_EQ(set().mWallops, 4.0);
}

TEST_F(CoefficientDialogTest, CancelRestoresFromTheSettingsFile) {
    settings.write("[Parameters]\ngamma of JONSWAP=3.3\nGravitational Acceleration=9.80665\n");
    edit("Editgam_JONSWAP")->setText("1");
    edit("Editgra")->setText("9.7");
    ASSERT_NEAR(set().BetaJONSWAP, 0.3417, 5e-5);
    dialog.cancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(set().GammaJONSWAP, 3.3);
    EXPECT_NEAR(set().BetaJONSWAP, 0.2189, 5e-5);
    EXPECT_DOUBLE_EQ(set().Gravity, 9.80665);
    EXPECT_EQ(edit("Editgam_JONSWAP")->text(), "3.3");
    EXPECT_EQ(edit("Editgra")->text(), "9.80665");
    EXPECT_EQ(settings.read(),
              "[Parameters]\ngamma of JONSWAP=3.3\nGravitational Acceleration=9.80665\n");
}

TEST_F(CoefficientDialogTest, CancelWithoutASettingsFileRestoresTheDialogAsOpened) {
    edit("Editgam_JONSWAP")->setText("1");
    spectrum()->setItemIndex(3);  // takes the typed texts into the editor
    edit("Editgra")->setText("9.7");
    dialog.cancelButton()->click();
    EXPECT_DOUBLE_EQ(set().GammaJONSWAP, 3.3);
    EXPECT_NEAR(set().BetaJONSWAP, 0.2189, 5e-5);
    EXPECT_EQ(set().SpectrumForm, 2);
    EXPECT_DOUBLE_EQ(set().Gravity, 9.80665);
    EXPECT_EQ(spectrum()->itemIndex(), 2);
    EXPECT_FALSE(settings.exists());
}

TEST_F(CoefficientDialogTest, AutoSetRatioFollowsTheSpectrum) {
    QLineEdit* rtp = edit("EditRTp");
    EXPECT_FALSE(rtp->isReadOnly());
    autoSet()->click();
    EXPECT_EQ(rtp->text(), "1.070");
    EXPECT_TRUE(rtp->isReadOnly());
    spectrum()->setItemIndex(3);
    EXPECT_EQ(rtp->text(), "1.137");
    EXPECT_TRUE(edit("Editgam_JONSWAP")->parentWidget()->isHidden());
    EXPECT_FALSE(edit("Editm_Wallops")->parentWidget()->isHidden());
    autoSet()->click();  // unchecked: editable, keeps its text
    EXPECT_FALSE(rtp->isReadOnly());
    EXPECT_EQ(rtp->text(), "1.137");
}

TEST_F(CoefficientDialogTest, ModifiedBretschneiderFixesTheRatio) {
    spectrum()->setItemIndex(1);
    EXPECT_EQ(edit("EditRTp")->text(), "1.1365");
    EXPECT_TRUE(edit("EditRTp")->isReadOnly());
    EXPECT_TRUE(autoSet()->isHidden());
    EXPECT_TRUE(edit("Editgam_JONSWAP")->parentWidget()->isHidden());
    dialog.okButton()->click();
    EXPECT_DOUBLE_EQ(set().RTp, 1.1365);
    EXPECT_EQ(set().SpectrumForm, 1);
}

TEST_F(CoefficientDialogTest, ShowingWritesTheAppliedValuesBack) {
    edit("Editgra")->setText("abc");       // never applied
    edit("EditK_gHw_d")->setText("0.25");  // keeps its text
    dialog.hide();
    dialog.prepare(-1);
    EXPECT_EQ(edit("Editgra")->text(), "9.80665");
    EXPECT_EQ(edit("EditRTp")->text(), "1.05");
    EXPECT_EQ(edit("EditK_gHw_d")->text(), "0.25");
}

TEST_F(CoefficientDialogTest, StandardValuesAndHelpTopicsByPage) {
    edit("EditK_gHw")->setText("1");
    dialog.standardButton(3)->click();
    EXPECT_EQ(edit("EditK_gHw")->text(), "0.36");
    edit("EditUr_cnoidal")->setText("30");
    dialog.standardButton(1)->click();
    EXPECT_EQ(edit("EditUr_cnoidal")->text(), "40");
    EXPECT_EQ(dialog.standardButton(2), nullptr);

    QStringList topics;
    QObject::connect(&dialog, &CoefficientDialog::helpRequested,
                     [&](const QString& t) { topics << t; });
    auto* help = dialog.findChildren<QPushButton*>().last();
    ASSERT_EQ(help->text(), "ヘルプ");
    for (int page = 0; page < 4; ++page) {
        dialog.pages()->setCurrentIndex(page);
        help->click();
    }
    EXPECT_EQ(topics,
              (QStringList{"Constant", "ShoalingConstant", "bedfriction", "BottomVelocityCal_4"}));
}

}  // namespace
}  // namespace nagiro::gui
