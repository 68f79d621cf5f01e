// Input behaviour of the calculation tabs, each tab on its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "bottom_velocity_tab.h"
#include "breaker_tab.h"
#include "controllers/bottom_velocity_controller.h"
#include "file_dialogs.h"
#include "graph_window.h"
#include "radio_group.h"
#include "recording_prompts.h"
#include "steady_wave_tab.h"
#include "wave_height_distribution_tab.h"
#include "wind_wave_tab.h"

namespace nagiro::gui {
namespace {

using nagiro::testing::RecordingPrompts;

class TabTest : public ::testing::Test {
  protected:
    TabTest() : recording(&log) {
        context.prompts = &recording;
        context.coefficients = &editor;
    }
    template <typename T>
    static T* find(QWidget& tab, const char* name) {
        T* widget = tab.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    std::vector<std::string> log;
    RecordingPrompts recording;
    CoefficientEditor editor;
    TabContext context;
};

TEST_F(TabTest, WaveHeightDistributionDepthFieldsMirrorEachOther) {
    WaveHeightDistributionTab tab(&context, nullptr);
    auto* depth2 = find<QLineEdit>(tab, "EditDepth2");
    auto* depth5 = find<QLineEdit>(tab, "EditDepth5");
    depth2->setText("12");
    EXPECT_EQ(depth5->text(), "12");
    depth5->setText("3.5");
    EXPECT_EQ(depth2->text(), "3.5");
    EXPECT_TRUE(find<QLineEdit>(tab, "EditHrms")->isReadOnly());
    EXPECT_TRUE(find<QCheckBox>(tab, "CheckBoxWaveHeightDistGraph")->isChecked());
}

TEST_F(TabTest, WaveHeightDistributionWritesItsLinesAndFollowsTheSelector) {
    WaveHeightDistributionTab tab(&context, nullptr);
    auto* memo = find<QPlainTextEdit>(tab, "MemoWHDist");
    tab.calculate();
    EXPECT_EQ(memo->toPlainText(),
              "⚫計算条件\nHrms = 1.000 m\n⚫Rayleigh分布に基づく波高分布\n"
              "H[10%] = 1.800 m\nHc[10.0%] = 1.517 m");
    EXPECT_TRUE(log.empty());

    // Weibull with Forristall's formula: ηrms reference, its own relation, β = 2.126 fixed.
    find<RadioGroup>(tab, "RadioGroupWaveHeightDistFunc")->setItemIndex(1);
    EXPECT_TRUE(find<QRadioButton>(tab, "RadioButtonEta_rms")->isChecked());
    EXPECT_EQ(find<QLabel>(tab, "LabelStandard")->text(), "ηrms(m):");
    EXPECT_EQ(find<QLineEdit>(tab, "EditHrms")->text(), "2.757");
    EXPECT_FALSE(find<QLineEdit>(tab, "EditHrms")->isHidden());
    EXPECT_TRUE(find<QComboBox>(tab, "ComboBoxModelForHrms")->isHidden());
    EXPECT_EQ(find<QLineEdit>(tab, "EditShapeParameter")->text(), "2.126");
    EXPECT_FALSE(find<QLineEdit>(tab, "EditShapeParameter")->isEnabled());
    EXPECT_TRUE(find<QLineEdit>(tab, "EditDepth2")->isHidden());
    find<QComboBox>(tab, "ComboBoxShapeParameter")->setCurrentIndex(2);
    EXPECT_FALSE(find<QLineEdit>(tab, "EditDepth2")->isHidden());
    EXPECT_TRUE(find<QRadioButton>(tab, "RadioButtonRMS")->isChecked());

    // Goda's model: no reference button checked or enabled.
    find<RadioGroup>(tab, "RadioGroupWaveHeightDistFunc")->setItemIndex(2);
    EXPECT_EQ(find<QLabel>(tab, "LabelStandard")->text(), "Hs0(m):");
    for (const char* name : {"RadioButtonEta_rms", "RadioButtonRMS", "RadioButtonSignificant"}) {
        EXPECT_FALSE(find<QRadioButton>(tab, name)->isChecked()) << name;
        EXPECT_FALSE(find<QRadioButton>(tab, name)->isEnabled()) << name;
    }
    // The depth and slope pair moves to the page of the chosen distribution.
    auto* pages = find<QTabWidget>(tab, "PageControlWaveHeightDist");
    for (int d : {3, 4, 2}) {
        find<RadioGroup>(tab, "RadioGroupWaveHeightDistFunc")->setItemIndex(d);
        EXPECT_EQ(pages->currentIndex(), d);
        EXPECT_TRUE(pages->currentWidget()->isAncestorOf(find<QLineEdit>(tab, "EditSL5"))) << d;
    }
    find<QLineEdit>(tab, "EditSL5")->setText("0");
    tab.calculate();
    EXPECT_EQ(
        log, std::vector<std::string>{"error: 合田のモデルでは海底勾配は>0でなければなりません。"});
}

// The density goes to the graph window; unchecking the graph box recalculates and closes it.
TEST_F(TabTest, WaveHeightDistributionDrawsItsDensity) {
    GraphWindow graph;
    context.graph = &graph;
    WaveHeightDistributionTab tab(&context, nullptr);
    tab.calculate();
    EXPECT_TRUE(graph.isVisible());
    EXPECT_EQ(graph.model().series[0].size(), 10001u);
    EXPECT_EQ(graph.model().title.lines, std::vector<std::string>{"Rayleigh Distribution"});
    find<QCheckBox>(tab, "CheckBoxWaveHeightDistGraph")->click();
    EXPECT_FALSE(graph.isVisible());
    EXPECT_FALSE(find<QPlainTextEdit>(tab, "MemoWHDist")->toPlainText().isEmpty());
    context.graph = nullptr;
}

TEST_F(TabTest, WaveHeightDistributionGivesBackTheUsersValues) {
    WaveHeightDistributionTab tab(&context, nullptr);
    auto* standard = find<QLineEdit>(tab, "EditStandard");
    auto* probability = find<QLineEdit>(tab, "EditProb");
    standard->setText("1.7");
    tab.moveToBottomVelocity("2.5");
    EXPECT_EQ(standard->text(), "2.5");
    EXPECT_TRUE(standard->isReadOnly());
    EXPECT_EQ(probability->text(), "0.004");
    EXPECT_FALSE(find<RadioGroup>(tab, "RadioGroupWaveHeightDistFunc")->isEnabled());
    tab.moveBack();
    EXPECT_EQ(standard->text(), "1.7");
    EXPECT_EQ(probability->text(), "0.1");
    EXPECT_FALSE(standard->isReadOnly());
    EXPECT_EQ(find<RadioGroup>(tab, "RadioGroupWaveHeightDistFunc")->itemIndex(), 0);
}

TEST_F(TabTest, BreakerShowsTheInputsOfItsIndexAndWritesItsLines) {
    BreakerTab tab(&context, nullptr);
    auto* index = find<QComboBox>(tab, "ComboBoxBreakerIndex");
    auto* item = find<RadioGroup>(tab, "RadioGroupCalBreakerItem");
    auto* memo = find<QPlainTextEdit>(tab, "MemoBreakers");
    EXPECT_TRUE(find<QLineEdit>(tab, "EditH0_4")->isHidden());
    EXPECT_TRUE(find<QLineEdit>(tab, "EditGamma2")->isHidden());
    item->setItemIndex(1);
    EXPECT_FALSE(find<QLineEdit>(tab, "EditH0_4")->isHidden());
    EXPECT_TRUE(find<QLineEdit>(tab, "EditDepth4")->isHidden());
    index->setCurrentIndex(1);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->itemIndex(), 0);
    EXPECT_FALSE(find<QLineEdit>(tab, "EditGamma2")->isHidden());
    EXPECT_TRUE(find<QPushButton>(tab, "ButtonShowConst")->isHidden());
    tab.calculate();
    EXPECT_TRUE(memo->toPlainText().contains("  hb = 5.000 m"));
    // A field that is not a number clears the panel: no earlier numbers under the message.
    find<QLineEdit>(tab, "EditT0_4")->setText("8s");
    tab.calculate();
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(log, std::vector<std::string>{"error: '8s' は浮動小数点数ではありません"});
}

TEST_F(TabTest, BottomVelocitySingleWaveAndBreakerHeightEstimate) {
    BottomVelocityTab tab(&context, nullptr);
    auto* method = find<RadioGroup>(tab, "RadioGroup1");
    auto* memo = find<QPlainTextEdit>(tab, "MemoBttmVel");
    // Single wave: the controller's lines, with the tab's fields and model choices.
    find<QLineEdit>(tab, "EditSL")->setText("0.02");
    find<RadioGroup>(tab, "RadioGroupVelocityFormModel")->setItemIndex(0);
    tab.calculate();
    BottomVelocityInputs in;
    in.slope = "0.02";
    in.velocityFormModel = VelocityFormChoice::Elfrink2006;
    const BottomVelocityResult single = runBottomVelocity(in, editor.coefficients(), recording);
    EXPECT_EQ(memo->toPlainText().split('\n').size(), static_cast<int>(single.lines.size()));
    EXPECT_EQ(memo->toPlainText().split('\n').front().toStdString(), single.lines.front());
    // "砕波波高からの推定" does not read the height.
    method->setItemIndex(4);
    find<QLineEdit>(tab, "EditH")->setText("no height");
    tab.calculate();
    EXPECT_TRUE(
        memo->toPlainText().startsWith("⚫砕波波高による最大底面軌道流速の推定\n砕波波高Hb ="));
    EXPECT_TRUE(log.empty());
    // A field that is not a number: its message, an empty panel.
    find<QLineEdit>(tab, "EditT")->setText("p");
    tab.calculate();
    EXPECT_EQ(log, (std::vector<std::string>{"error: 'p' は浮動小数点数ではありません"}));
    EXPECT_EQ(memo->toPlainText(), "");
}

TEST_F(TabTest, WindWaveDurationStartsInfiniteWhenTheTabIsShown) {
    WindWaveTabWidget tab(&context, nullptr);
    auto* button = find<QPushButton>(tab, "ButtonDuration");
    auto* duration = find<QLineEdit>(tab, "EditDuration");
    tab.tabShown();
    EXPECT_EQ(button->text(), "無限");
    EXPECT_TRUE(duration->isHidden());
    button->click();
    EXPECT_EQ(button->text(), "有限");
    EXPECT_FALSE(duration->isHidden());
    button->click();
    EXPECT_EQ(button->text(), "無限");
    button->click();
    tab.tabShown();  // whatever the mode was when the tab was left
    EXPECT_EQ(button->text(), "無限");
    EXPECT_TRUE(duration->isHidden());
}

TEST_F(TabTest, WindWaveCheckBoxesAndMethodGateTheirFields) {
    WindWaveTabWidget tab(&context, nullptr);
    auto* depth = find<QLineEdit>(tab, "EditDepthWW");
    auto* level = find<QLineEdit>(tab, "EditWindObsLevel");
    auto* temp = find<QLineEdit>(tab, "EditTempDiff");
    EXPECT_EQ(find<QCheckBox>(tab, "CheckBoxDeepWater")->toolTip(), "水深を4000mに変更");
    find<QCheckBox>(tab, "CheckBoxDeepWater")->setChecked(true);
    EXPECT_FALSE(depth->isEnabled());
    find<QCheckBox>(tab, "CheckBoxDeepWater")->setChecked(false);
    EXPECT_TRUE(depth->isEnabled());

    EXPECT_FALSE(level->isEnabled());
    find<QCheckBox>(tab, "CheckBoxWindLevel")->setChecked(true);
    EXPECT_TRUE(level->isEnabled());
    level->setText("19.5");
    find<QCheckBox>(tab, "CheckBoxWindLevel")->setChecked(false);
    EXPECT_FALSE(level->isEnabled());
    EXPECT_EQ(level->text(), "10");

    auto* method = find<RadioGroup>(tab, "RadioGroupWindWaveMethod");
    EXPECT_TRUE(temp->isHidden());
    method->setItemIndex(2);
    EXPECT_FALSE(temp->isHidden());
    method->setItemIndex(1);
    EXPECT_TRUE(temp->isHidden());
}

TEST_F(TabTest, SteadyWaveTheoryShowsItsOwnInputsAndGraphBoxesExcludeTheProfile) {
    SteadyWaveTabWidget tab(&context, nullptr);
    auto* theory = find<RadioGroup>(tab, "RadioGroupWaveTheory");
    auto* approximation = find<RadioGroup>(tab, "RadioGroupStokesApproximation");
    auto* order = find<QLineEdit>(tab, "EditN_SFW");
    const std::tuple<int, bool, bool> cases[] = {
        {0, false, false}, {1, true, false}, {2, true, false}, {3, false, true}};
    for (const auto& [entry, approx, fourier] : cases) {
        theory->setItemIndex(entry);
        EXPECT_EQ(!approximation->isHidden(), approx) << entry;
        EXPECT_EQ(!order->isHidden(), fourier) << entry;
    }
    auto* surface = find<QCheckBox>(tab, "CheckBoxOutputSurfaceLevel");
    auto* velocity = find<QCheckBox>(tab, "CheckBoxOutputVel");
    auto* profile = find<QCheckBox>(tab, "CheckBoxOutputUcProfile");
    surface->setChecked(true);
    velocity->setChecked(true);
    profile->setChecked(true);
    EXPECT_FALSE(surface->isChecked());
    EXPECT_FALSE(velocity->isChecked());
    velocity->setChecked(true);
    EXPECT_FALSE(profile->isChecked());
}

TEST_F(TabTest, SteadyWaveStatusRefreshesWhileTyping) {
    SteadyWaveTabWidget tab(&context, nullptr);
    tab.tabShown();
    EXPECT_EQ(tab.statusPanel(0)->text(), "Ur = 15.1(<40：ストークス波適用範囲)");
    find<QLineEdit>(tab, "EditDepth")->setText("-");  // not a number > 0: no refresh, no message
    EXPECT_TRUE(log.empty());
    find<QLineEdit>(tab, "EditDepth")->setText("10");
    find<QLineEdit>(tab, "EditHeight")->setText("");  // height: read at once
    EXPECT_EQ(log, std::vector<std::string>{"error: '' は浮動小数点数ではありません"});
    EXPECT_EQ(tab.statusPanel(0)->text(), "Ur = 15.1(<40：ストークス波適用範囲)");
}

TEST_F(TabTest, SteadyWaveEnterMovesDownTheFirstFieldsAndNeverCalculates) {
    SteadyWaveTabWidget tab(&context, nullptr);
    tab.show();
    tab.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tab));
    auto* depth = find<QLineEdit>(tab, "EditDepth");
    auto* period = find<QLineEdit>(tab, "EditPeriod");
    auto* height = find<QLineEdit>(tab, "EditHeight");
    depth->setFocus();
    QTest::keyClick(depth, Qt::Key_Return);
    EXPECT_TRUE(period->hasFocus());
    QTest::keyClick(period, Qt::Key_Return);
    EXPECT_TRUE(height->hasFocus());
    QTest::keyClick(height, Qt::Key_Return);
    EXPECT_TRUE(height->hasFocus());
    EXPECT_EQ(tab.resultGrid()->rowCount(), 0);  // nothing ran
}

TEST(FileDialogs, FiltersAndDefaultExtension) {
    EXPECT_EQ(qtFileFilter("設定条件ファイル(*.ngr)|*.ngr"), "設定条件ファイル(*.ngr) (*.ngr)");
    EXPECT_EQ(qtFileFilter("時系列(*.sdf;*.tsd)|*.sdf;*.tsd|すべて|*.*"),
              "時系列(*.sdf;*.tsd) (*.sdf *.tsd);;すべて (*.*)");
    EXPECT_EQ(withDefaultExtension("/tmp/a", "prm"), "/tmp/a.prm");
    EXPECT_EQ(withDefaultExtension("/tmp/a.txt", "prm"), "/tmp/a.txt");
    EXPECT_EQ(withDefaultExtension("/tmp/a", ""), "/tmp/a");
}

TEST(FileDialogs, SaveDialogAddsTheExtensionBeforeItAsksAboutOverwriting) {
    QWidget parent;
    QtFileDialogs dialogs(&parent);
    QString suffix;
    bool saving = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            suffix = dialog->defaultSuffix();
            saving = dialog->acceptMode() == QFileDialog::AcceptSave;
            dialog->reject();
        }
    });
    auto chosen = dialogs.saveFileName({"保存", "パラメータファイル(*.prm)|*.prm", "prm", ""});
    EXPECT_FALSE(chosen.has_value());  // cancelled
    EXPECT_EQ(suffix, "prm");
    EXPECT_TRUE(saving);
}

}  // namespace
}  // namespace nagiro::gui
