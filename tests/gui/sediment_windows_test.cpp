// The sediment window and the quarry-rock dialog offscreen: what each page shows, the
// calculation written into the panel, fields and table, the coupled fields while typing, the
// mass unit, the menus that open them and the settings they keep.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "main_window.h"
#include "quarry_rock_dialog.h"
#include "radio_group.h"
#include "recording_prompts.h"
#include "sediment_window.h"
#include "settings/ini_file.h"
#include "table_menu.h"
#include "temp_settings.h"

namespace nagiro::gui {
namespace {

using nagiro::testing::RecordingPrompts;
using nagiro::testing::TempSettings;

template <typename T>
T* find(QWidget& w, const char* name) {
    T* widget = w.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

class SedimentWindowTest : public ::testing::Test {
  protected:
    SedimentWindowTest() : recording(&log), prompts(&recording) {
        context.prompts = &recording;
        context.coefficients = &editor;
    }
    std::vector<std::string> log;
    RecordingPrompts recording;
    Prompts* prompts;
    CoefficientEditor editor;
    TabContext context;
};

TEST_F(SedimentWindowTest, PagesShowTheirFieldsAndStatus) {
    SedimentWindow w(&context, nullptr);
    EXPECT_EQ(w.windowTitle(), "底質粒子の移動");
    auto* hs = find<QCheckBox>(w, "CheckBoxHs");
    auto* excursion = find<QLineEdit>(w, "EditSemiExcursion");
    auto* depth = find<QLineEdit>(w, "EditDepth");
    auto* method = find<RadioGroup>(w, "RadioGroupMethodCalExcursion");
    auto* basis = find<RadioGroup>(w, "RadioGroupCalUm");
    w.openPage(1);
    EXPECT_EQ(find<QLabel>(w, "StatusText")->text(), "平坦な砂面上の砂粒の移動");
    EXPECT_FALSE(hs->isVisibleTo(&w));
    EXPECT_FALSE(excursion->isEnabled());
    method->setItemIndex(1);
    EXPECT_TRUE(hs->isVisibleTo(&w));
    EXPECT_TRUE(basis->isVisibleTo(&w));
    hs->setChecked(true);
    auto* heightLabel = find<QLabel>(w, "LabelHw");
    EXPECT_EQ(heightLabel->text(), "有義波高 Hs(m):");
    EXPECT_EQ(find<QLabel>(w, "LabelT")->text(), "ｽﾍﾟｸﾄﾙﾋﾟｰｸ周期 Tp(s)：");
    basis->setItemIndex(1);
    EXPECT_FALSE(find<QPushButton>(w, "ButtonSpectrum")->isVisibleTo(&w));
    method->setItemIndex(2);
    EXPECT_TRUE(excursion->isEnabled());
    EXPECT_FALSE(depth->isEnabled());
    EXPECT_FALSE(hs->isVisibleTo(&w));

    w.openPage(0);
    EXPECT_EQ(w.pages()->currentIndex(), 0);
    find<RadioGroup>(w, "RadioGroupMethodCDepth")->setItemIndex(0);
    EXPECT_EQ(find<QLabel>(w, "StatusText")->text(), "表面の突出した砂粒がいくつか動き始める限界");
    EXPECT_EQ(heightLabel->text(), "波高 H(m)：");
}

TEST_F(SedimentWindowTest, CalculateWritesThePanelAndStopsWithItsMessage) {
    SedimentWindow w(&context, nullptr);
    w.openPage(0);
    find<QLineEdit>(w, "EditHw")->setText("10");
    find<QLineEdit>(w, "EditT")->setText("20");
    find<RadioGroup>(w, "RadioGroupMethodCDepth")->setItemIndex(0);
    QTest::mouseClick(find<QPushButton>(w, "ButtonCalculate"), Qt::LeftButton);
    EXPECT_EQ(w.memo()->toPlainText(), "計算結果\n初期移動(石原・椹木1960)限界水深：200.254 m");
    EXPECT_TRUE(log.empty());

    find<QLineEdit>(w, "EditT")->setText("0");
    w.calculate();
    EXPECT_EQ(w.memo()->toPlainText(), "計算結果");
    EXPECT_EQ(log, std::vector<std::string>{"error: 波周期T(s)は0より大きくして下さい。"});

    find<QLineEdit>(w, "EditT")->setText("8");
    w.openPage(1);
    QTest::keyClick(find<QLineEdit>(w, "EditDepth"), Qt::Key_Return);
    EXPECT_TRUE(w.memo()->toPlainText().startsWith("計算結果\n軌道振幅 A = "));
}

TEST_F(SedimentWindowTest, SettingsSectionRoundTrip) {
    SedimentWindow w(&context, nullptr);
    find<QLineEdit>(w, "EditDia")->setText("0.3");
    find<RadioGroup>(w, "RadioGroupMethodCalExcursion")->setItemIndex(2);
    find<QCheckBox>(w, "CheckBoxTs")->setChecked(true);
    IniFile ini;
    w.writeSettings(ini);
    EXPECT_EQ(ini.readString("Sand Drift", "Sand Diameter", ""), "0.3");
    EXPECT_EQ(ini.readInteger("Sand Drift", "Method for calculating excursion", -1), 2);

    SedimentWindow other(&context, nullptr);
    other.readSettings(ini);
    EXPECT_EQ(find<QLineEdit>(other, "EditDia")->text(), "0.3");
    EXPECT_EQ(find<RadioGroup>(other, "RadioGroupMethodCalExcursion")->itemIndex(), 2);
    EXPECT_TRUE(find<QCheckBox>(other, "CheckBoxTs")->isChecked());
}

class QuarryRockDialogTest : public SedimentWindowTest {};

TEST_F(QuarryRockDialogTest, StableMassFillsFieldsAndTable) {
    QuarryRockDialog d(&editor, &prompts, nullptr);
    d.show();
    d.calculate();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(find<QLineEdit>(d, "EditPsi_cr")->text(), "2.80");
    EXPECT_EQ(find<QLineEdit>(d, "EditDcr")->text(), "0.985 m");
    EXPECT_EQ(
        QString::fromStdString(TableText(d.grid())),
        "設置形式\tMcr (t)\r\n単体設置\t2.484 \r\n群体設置\t0.497 \r\n囲い内群体設置\t0.099 \r\n");

    find<QCheckBox>(d, "CheckBoxCalFrictionCoef")->setChecked(true);
    EXPECT_FALSE(find<QLineEdit>(d, "EditMu")->isVisibleTo(&d));
    EXPECT_TRUE(find<QLineEdit>(d, "EditB50")->isVisibleTo(&d));
    d.calculate();
    EXPECT_EQ(d.grid()->columnCount(), 4);
    EXPECT_EQ(d.grid()->columnWidth(2), 70);
    EXPECT_FALSE(find<QLineEdit>(d, "EditDcr")->isVisibleTo(&d));
    EXPECT_EQ(d.grid()->item(1, 1)->text(), "0.824");
}

TEST_F(QuarryRockDialogTest, TypingCouplesTheVelocitiesWithoutComplaint) {
    QuarryRockDialog d(&editor, &prompts, nullptr);
    d.show();
    auto* ua = find<QLineEdit>(d, "EditUa");
    auto* umin = find<QLineEdit>(d, "EditUmin");
    ua->selectAll();
    QTest::keyClicks(ua, "-");
    EXPECT_EQ(umin->text(), "-1.5");
    QTest::keyClicks(ua, "1");
    EXPECT_EQ(umin->text(), "5.5");
    ua->selectAll();
    QTest::keyClicks(ua, "3");
    EXPECT_EQ(umin->text(), "-2.5");
    auto* umax = find<QLineEdit>(d, "EditUmax");
    umax->selectAll();
    QTest::keyClicks(umax, "4");
    EXPECT_EQ(umin->text(), "-2");
    EXPECT_EQ(ua->text(), "3");
    EXPECT_TRUE(log.empty());
}

TEST_F(QuarryRockDialogTest, MassUnitKeepsTheMassAndDamagePage) {
    QuarryRockDialog d(&editor, &prompts, nullptr);
    d.show();
    d.pages()->setCurrentIndex(1);
    auto* m50 = find<QLineEdit>(d, "EditM50");
    auto* unit = find<RadioGroup>(d, "RadioGroupMassUnit");
    d.calculate();
    EXPECT_EQ(find<QLineEdit>(d, "EditDamageRatio")->text(), "23.8");
    unit->setItemIndex(1);
    EXPECT_EQ(m50->text(), "1000");
    d.calculate();
    EXPECT_EQ(find<QLineEdit>(d, "EditDamageRatio")->text(), "23.8");
    find<QComboBox>(d, "ComboBoxDisplacement")->setCurrentIndex(1);
    EXPECT_EQ(find<QLineEdit>(d, "Edit_alpha")->text(), "0.2");
    // A small rock on the stable page switches the unit to kg and converts the field.
    unit->setItemIndex(0);
    EXPECT_EQ(m50->text(), "1");
    d.pages()->setCurrentIndex(0);
    find<QLineEdit>(d, "EditUa")->setText("0.5");
    find<QLineEdit>(d, "EditUmax")->setText("0.7");
    d.calculate();
    EXPECT_EQ(unit->itemIndex(), 1);
    EXPECT_EQ(m50->text(), "1000");
}

TEST_F(QuarryRockDialogTest, RefusalShowsItsMessage) {
    QuarryRockDialog d(&editor, &prompts, nullptr);
    d.show();
    find<QLineEdit>(d, "EditDamageRate")->setText("100");
    d.calculate();
    EXPECT_EQ(log, std::vector<std::string>{
                       "error: rd (%) には 0 より大きく 100 より小さい値を入力して下さい。"});
}

TEST_F(QuarryRockDialogTest, SettingsReadOnShowWrittenOnClose) {
    TempSettings file;
    file.write("[Quarry rock]\nUmax=4\nM50=2\nM50 unit=kg\nDisplacement Type ID=2\n");
    QuarryRockDialog d(&editor, &prompts, nullptr);
    d.setSettingsPath(file.path());
    d.show();
    EXPECT_EQ(find<QLineEdit>(d, "EditUmax")->text(), "4");
    EXPECT_EQ(find<QLineEdit>(d, "EditM50")->text(), "2");
    EXPECT_EQ(find<RadioGroup>(d, "RadioGroupMassUnit")->itemIndex(), 1);
    EXPECT_EQ(find<QLineEdit>(d, "Edit_alpha")->text(), "0.04");
    find<QLineEdit>(d, "EditTzp")->setText("3");
    d.close();
    const IniFile ini = IniFile::load(file.path());
    EXPECT_EQ(ini.readString("Quarry rock", "Tzp", ""), "3");
    EXPECT_EQ(ini.readString("Quarry rock", "M50", ""), "2");
    EXPECT_EQ(ini.readString("Quarry rock", "M50 unit", ""), "kg");
}

class ToolMenusTest : public ::testing::Test {
  protected:
    TempSettings settings;
    std::vector<std::string> log;
};

TEST_F(ToolMenusTest, MenusOpenTheToolsAndTheSectionGoesWithTheCoefficients) {
    auto w = std::make_unique<MainWindow>(MainWindowOptions{settings.path()});
    w->setPrompts(std::make_unique<RecordingPrompts>(&log));
    w->show();
    w->findAction("砂の移動限界水深(&C)")->trigger();
    EXPECT_TRUE(w->sedimentWindow()->isVisible());
    EXPECT_EQ(w->sedimentWindow()->pages()->currentIndex(), 0);
    w->findAction("底質粒子の移動")->trigger();
    EXPECT_EQ(w->sedimentWindow()->pages()->currentIndex(), 1);

    // "Sand Drift" is written when the coefficient dialog is confirmed.
    find<QLineEdit>(*w->sedimentWindow(), "EditDepth")->setText("7");
    CoefficientDialog* dialog = w->coefficientDialog();
    QTimer::singleShot(0, dialog, [dialog] { dialog->okButton()->click(); });
    w->findAction("係数(&C)")->trigger();
    EXPECT_EQ(IniFile::load(settings.path()).readString("Sand Drift", "Depth", ""), "7");

    QuarryRockDialog* quarry = w->quarryRockDialog();
    bool modal = false;
    QTimer::singleShot(0, quarry, [&] {
        modal = quarry->isModal();
        quarry->calculate();
        quarry->reject();
    });
    w->findAction("割石の安定質量と被害率(&Q)")->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(quarry->windowTitle(), "割石の安定質量と被害率");
    EXPECT_EQ(IniFile::load(settings.path()).readString("Quarry rock", "Psi_cr", ""), "2.80");
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
}  // namespace nagiro::gui
