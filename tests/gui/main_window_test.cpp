#include "main_window.h"
#include "main_window_fixture.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <filesystem>

#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include "breaker_tab.h"
#include "graph_window.h"
#include "item_assign_dialog.h"
#include "radio_group.h"
#include "recording_prompts.h"
#include "settings/ini_file.h"
#include "steady_wave_tab.h"
#include "temp_settings.h"

namespace nagiro::gui {
namespace {

using nagiro::testing::RecordingPrompts;
using nagiro::testing::TempSettings;

class MainWindowTest : public nagiro::testing::MainWindowFixture {
  protected:
    static QString cell(MainWindow& w, int row, int column) {
        auto* item = w.steadyWaveTab()->resultGrid()->item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(MainWindowTest, FirstStartShowsTheLinearTableOnTabZero) {
    ASSERT_FALSE(settings.exists());
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "波浪計算　Nagiro 4");
    EXPECT_EQ(w->tabs()->currentIndex(), 0);
    EXPECT_EQ(w->tabs()->tabText(5), "波浪エネルギーの方向分布");
    EXPECT_EQ(cell(*w, 0, 0), "項目");
    EXPECT_EQ(cell(*w, 0, 1), "値");
    EXPECT_EQ(cell(*w, 1, 1), "70.883");  // L for h = 10, T = 8
    EXPECT_EQ(w->steadyWaveTab()->statusPanel(0)->text(), "Ur = 15.1(<40：ストークス波適用範囲)");
    EXPECT_EQ(w->steadyWaveTab()->statusPanel(1)->text(), "砕波限界波高 = 6.562 m");
    EXPECT_EQ(w->steadyWaveTab()->statusPanel(0)->width(), 320);
    EXPECT_EQ(w->steadyWaveTab()->statusPanel(1)->width(), 150);
    EXPECT_EQ(w->breakerTab()->breakerIndex()->currentIndex(), 0);
    EXPECT_EQ(w->breakerTab()->breakerIndex()->itemText(0), "合田(1970;1975)の砕波限界式");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(settings.exists());  // nothing is written before the window closes
}

TEST_F(MainWindowTest, ClosingWritesTheNineSectionsAndTheNextStartRestoresThem) {
    {
        auto w = open();
        find<QLineEdit>(*w, "EditDepth")->setText("12.50");
        find<QLineEdit>(*w, "EditHeight")->setText("abc");  // stored as typed
        find<QLineEdit>(*w, "EditDepth2")->setText("7");    // mirrors into EditDepth5
        find<QLineEdit>(*w, "EditFetch")->setText("250");
        find<QLineEdit>(*w, "EditThetaCalmax")->setText("30");
        find<RadioGroup>(*w, "RadioGroupFittingData_Abreu")->setItemIndex(2);
        find<QLineEdit>(*w, "EditCRayleigh")->setText("0.9");  // not persisted
        w->resize(1100, 760);
        w->move(33, 44);
        w->close();
    }
    ASSERT_TRUE(settings.exists());
    std::string text = settings.read();
    size_t previous = 0;
    for (const char* section : kMainWindowSections) {
        size_t at = text.find("[" + std::string(section) + "]");
        ASSERT_NE(at, std::string::npos) << section;
        EXPECT_GE(at, previous) << section;
        previous = at;
    }
    EXPECT_EQ(text.find("[Parameters]"), std::string::npos);  // only OK of the dialog writes it
    IniFile ini = IniFile::load(settings.path());
    EXPECT_EQ(ini.readString("Steady Wave", "depth", ""), "12.50");
    EXPECT_EQ(ini.readString("Wave Height Distribution", "depth", ""), "7");
    EXPECT_EQ(ini.readString("Main", "Width", ""), "1100");

    log.clear();
    auto w = open();
    EXPECT_EQ(find<QLineEdit>(*w, "EditDepth")->text(), "12.50");
    EXPECT_EQ(find<QLineEdit>(*w, "EditDepth5")->text(), "7");
    EXPECT_EQ(find<QLineEdit>(*w, "EditDepth2")->text(), "7");
    EXPECT_EQ(find<QLineEdit>(*w, "EditFetch")->text(), "250");
    EXPECT_EQ(find<QLineEdit>(*w, "EditThetaCalmax")->text(), "30");
    EXPECT_EQ(find<RadioGroup>(*w, "RadioGroupFittingData_Abreu")->itemIndex(), 2);
    EXPECT_EQ(find<QLineEdit>(*w, "EditCRayleigh")->text(), "0.925");
    EXPECT_EQ(w->width(), 1100);
    EXPECT_EQ(w->height(), 760);
    EXPECT_EQ(w->x(), 33);
    // The stored height that is not a number fails only when the tab reads it.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "error: 'abc' は浮動小数点数ではありません");
}

TEST_F(MainWindowTest, AFailedWriteOnCloseIsReported) {
    auto w = std::make_unique<MainWindow>(MainWindowOptions{"/nonexistent-nagiro-dir/nagiro.ini"});
    w->setPrompts(std::make_unique<RecordingPrompts>(&log));
    w->show();
    EXPECT_TRUE(log.empty());  // an unreadable file leaves the defaults without a message
    w->close();
    EXPECT_EQ(log, std::vector<std::string>{
                       "error: /nonexistent-nagiro-dir/nagiro.ini に書き込めません"});
}

TEST_F(MainWindowTest, AStoredSizeSmallerThanTheDesignSizeIsIgnored) {
    settings.write("[Main]\nWidth=300\nHeight=200\nLeft=5\nTop=6\n");
    auto w = open();
    EXPECT_EQ(w->width(), WindowGeometry{}.width);
    EXPECT_EQ(w->height(), WindowGeometry{}.height);
    // The stored place is the client area's.
    EXPECT_EQ(w->geometry().x(), 5);
    EXPECT_EQ(w->geometry().y(), 6);
}

TEST_F(MainWindowTest, AHugeStoredGeometryIsKeptOnTheScreen) {
    // Width=2147483647 once made a window of gigabytes that locked the desktop for seconds and
    // was saved back.
    settings.write("[Main]\nWidth=2147483647\nHeight=2147483647\nLeft=-50000\nTop=99999\n");
    auto w = open();
    const QRect area = w->screen()->availableGeometry();
    EXPECT_LE(w->width(), area.width());
    EXPECT_LE(w->height(), area.height());
    EXPECT_GE(w->x(), area.left());
    EXPECT_LE(w->y() + w->height(), area.top() + area.height());
    w->close();
    const std::string saved = settings.read();
    EXPECT_EQ(saved.find("2147483647"), std::string::npos) << saved;
}

TEST_F(MainWindowTest, AnUnreadableSettingsFileStartsFromTheDefaultsAndSaysSo) {
    std::filesystem::create_directory(settings.path());  // reads fail, also for root
    auto w = open();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "information: 設定ファイル " + settings.path() +
                          " を読めません。既定の値で始めます。");
    EXPECT_EQ(cell(*w, 1, 1), "70.883");
    log.clear();
    w->close();  // and it is never replaced
    EXPECT_EQ(log, std::vector<std::string>{"error: " + settings.path() + " に書き込めません"});
    EXPECT_TRUE(std::filesystem::is_directory(settings.path()));
}

TEST_F(MainWindowTest, CoefficientSetIsReadAtStartUp) {
    settings.write("[Parameters]\nGoda model=2\nGravitational Acceleration=9.8\n");
    auto w = open();
    EXPECT_DOUBLE_EQ(w->coefficientEditor().coefficients().Gravity, 9.8);
    EXPECT_EQ(w->breakerTab()->breakerIndex()->itemText(0), "Goda(2010)の砕波限界式");
}

TEST_F(MainWindowTest, CalculateRunsOnlyTheActiveTab) {
    auto w = open();
    auto* memo = find<QPlainTextEdit>(*w, "MemoResultWindWaves");
    find<QLineEdit>(*w, "EditDepth")->setText("20");
    // Tabs whose calculations are not built yet do nothing, and leave tab 0 alone.
    for (int page : {1, 2, 3}) {
        w->tabs()->setCurrentIndex(page);
        w->calculate();
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cell(*w, 1, 1), "70.883");
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    w->tabs()->setCurrentIndex(4);
    w->calculate();
    EXPECT_TRUE(
        memo->toPlainText().startsWith("SMB法 (Shore Protection Manual 1973)\n【計算結果】"));
    EXPECT_EQ(cell(*w, 1, 1), "70.883");
    // Showing tab 0 runs it with the new depth.
    w->tabs()->setCurrentIndex(0);
    EXPECT_NE(cell(*w, 1, 1), "70.883");
    EXPECT_TRUE(log.empty());
}

TEST_F(MainWindowTest, NonNumericFieldStopsWithTheConversionMessageAndClearsResults) {
    auto w = open();
    find<QLineEdit>(*w, "EditDepth")->setText("abc");  // depth text: no status refresh
    EXPECT_TRUE(log.empty());
    w->calculate();
    EXPECT_EQ(log, std::vector<std::string>{"error: 'abc' は浮動小数点数ではありません"});
    // The previous run's numbers never stand under the message.
    EXPECT_EQ(w->steadyWaveTab()->resultGrid()->rowCount(), 0);

    log.clear();
    w->tabs()->setCurrentIndex(4);
    w->calculate();
    auto* memo = find<QPlainTextEdit>(*w, "MemoResultWindWaves");
    QString previous = memo->toPlainText();
    EXPECT_FALSE(previous.isEmpty());
    find<QLineEdit>(*w, "EditUW")->setText("x1");
    w->calculate();
    EXPECT_EQ(log, std::vector<std::string>{"error: 'x1' は浮動小数点数ではありません"});
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(MainWindowTest, MenuHoldsEveryItemInOrder) {
    auto w = open();
    QStringList lines;
    for (QAction* top : w->menuBar()->actions()) {
        lines << top->text();
        if (top->menu() == nullptr)
            continue;
        for (QAction* item : top->menu()->actions()) {
            lines << "  " + (item->isSeparator() ? QString("-") : item->text());
        }
    }
    const QStringList expected = {"ファイル(&F)",
                                  "  海底断面データファイルの作成(&P)",
                                  "  -",
                                  "  終了(&Q)",
                                  "基本計算(&V)",
                                  "  定常進行波(&S)",
                                  "  底面軌道流速(&V)",
                                  "  砕波限界(&B)",
                                  "  確率波高(&P)",
                                  "  -",
                                  "  風波(&W)",
                                  "  波浪エネルギーの方向分布(&D)",
                                  "  -",
                                  "  理論の比較",
                                  "  Le Méhauté 図",
                                  "ツール(&T)",
                                  "  波の浅水変形(&H)",
                                  "  底質粒子の移動(&S)",
                                  "  砂の移動限界水深(&C)",
                                  "  割石の安定質量と被害率(&Q)",
                                  "  最大流速波形の計算(&U)",
                                  "  -",
                                  "  沖波と潮位から波動流速／波高の時系列を計算(&V)",
                                  "  底面流速の振幅と周期から波高の時系列を計算(&H)",
                                  "  波周期・波高・水深から波長・波動流速の時系列を計算(&L)",
                                  "  参照点での波浪・潮位から波動流速を経験的に推定(&E)",
                                  "  -",
                                  "  水面変位時系列から底面波動流速を計算(&B)",
                                  "係数(&C)",
                                  "ヘルプ(&H)",
                                  "  目次",
                                  "  -",
                                  "  本ソフトウェアについて(&O)",
                                  "  基本計算(&B)",
                                  "  ツール(&T)",
                                  "  定数(&C)",
                                  "  -",
                                  "  グラフの操作(&G)",
                                  "  入力データ(&D)",
                                  "  -",
                                  "  バージョン情報(&V)"};
    EXPECT_EQ(lines, expected);

    QStringList toolbar;
    for (QAction* a : w->findChild<QToolBar*>("ToolBar1")->actions()) {
        toolbar << (a->isSeparator() ? QString("-") : a->toolTip());
    }
    EXPECT_EQ(toolbar, (QStringList{"地形断面データの作成", "波の浅水変形", "底質粒子の移動", "-",
                                    "計算の実行", "-", "ヘルプ"}));
    // Windows that are not built yet keep their commands disabled.
    EXPECT_TRUE(w->findAction("波の浅水変形(&H)")->isEnabled());
    EXPECT_TRUE(w->findAction("地形断面データの作成")->isEnabled());
    EXPECT_TRUE(w->findAction("計算の実行")->isEnabled());
    EXPECT_FALSE(w->findAction("計算の実行")->icon().isNull());
}

TEST_F(MainWindowTest, BasicMenuActivatesTabsAndHelpOpensTopics) {
    auto w = open();
    w->findAction("風波(&W)")->trigger();
    EXPECT_EQ(w->tabs()->currentIndex(), 4);
    const std::pair<int, const char*> contextTopics[] = {
        {0, "SteadyWaves"},   {1, "BottomVelocityCal"},
        {2, "BreakingLimit"}, {3, "WaveHeightDistribution"},
        {4, "WindWaves"},     {5, "WaveSpectrum"}};
    for (const auto& [page, topic] : contextTopics) {
        w->tabs()->setCurrentIndex(page);
        w->findAction("ヘルプ")->trigger();
        EXPECT_EQ(w->helpViewer()->currentTopic(), topic);
        EXPECT_TRUE(HelpViewer::hasTopic(topic)) << topic;
    }
    const std::pair<const char*, const char*> menuTopics[] = {
        {"目次", "index"},
        {"本ソフトウェアについて(&O)", "Outline"},
        {"基本計算(&B)", "BasicCal"},
        {"ツール(&T)", "Tool"},
        {"定数(&C)", "Constant"},
        {"グラフの操作(&G)", "Graph"},
        {"入力データ(&D)", "InputData"}};
    for (const auto& [text, topic] : menuTopics) {
        w->findAction(text)->trigger();
        EXPECT_EQ(w->helpViewer()->currentTopic(), topic);
        EXPECT_TRUE(HelpViewer::hasTopic(topic)) << topic;
        EXPECT_TRUE(w->helpViewer()->browser()->toPlainText().contains("目次")) << topic;
    }
    w->helpViewer()->showTopic("NoSuchTopic");
    EXPECT_TRUE(w->helpViewer()->browser()->toPlainText().contains("見つかりません"));
}

TEST_F(MainWindowTest, ItemDialogHelpOpensItsTopic) {
    auto w = open();
    ItemAssignDialog* dialog = w->graphWindow()->itemAssignDialog();
    QPushButton* help = nullptr;
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->text() == "ヘルプ")
            help = b;
    }
    ASSERT_NE(help, nullptr);
    help->click();
    EXPECT_EQ(w->helpViewer()->currentTopic(), "SetItems");
    EXPECT_TRUE(HelpViewer::hasTopic("SetItems"));
    EXPECT_TRUE(w->helpViewer()->browser()->toPlainText().contains("項目の設定"));
}

TEST_F(MainWindowTest, CoefficientMenuOpensTheDialogAndOkWritesParameters) {
    auto w = open();
    CoefficientDialog* dialog = w->coefficientDialog();
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->findChild<QLineEdit*>("Editgra")->setText("9.81");
        dialog->findChild<QComboBox*>("ComboBoxGodaBreaker")->setCurrentIndex(1);
        dialog->okButton()->click();
    });
    w->findAction("係数(&C)")->trigger();
    EXPECT_EQ(dialog->windowTitle(), "係数の定義");
    EXPECT_DOUBLE_EQ(w->coefficientEditor().coefficients().Gravity, 9.81);
    EXPECT_EQ(w->breakerTab()->breakerIndex()->itemText(0),
              "合田の砕波限界式修正版(Rattanapitikon & Shibayama 2000)");
    IniFile ini = IniFile::load(settings.path());
    EXPECT_EQ(ini.readString("Parameters", "Gravitational Acceleration", ""), "9.81");
    EXPECT_FALSE(ini.hasSection("Steady Wave"));  // the window's own sections wait for close
}

TEST_F(MainWindowTest, GodaButtonOpensPageOneAndCancelKeepsTheFileSet) {
    auto w = open();
    CoefficientDialog* dialog = w->coefficientDialog();
    int pageShown = -1;
    QTimer::singleShot(0, dialog, [&] {
        pageShown = dialog->pages()->currentIndex();
        dialog->findChild<QLineEdit*>("EditGodaBreakerA")->setText("0.12");
        dialog->cancelButton()->click();
    });
    w->findChild<BreakerTab*>()->findChild<QPushButton*>()->click();
    EXPECT_EQ(pageShown, 1);
    EXPECT_DOUBLE_EQ(w->coefficientEditor().coefficients().GodaBreakerA, 0.17);
    EXPECT_FALSE(settings.exists());
}

TEST_F(MainWindowTest, TheDialogShowsTheSetReadAtStartUpAndOkKeepsIt) {
    settings.write(
        "[Parameters]\nGoda breaker A=0.15\ngamma of JONSWAP=2\nWave spectrum ID=3\n"
        "m of Wallops=6\nK_gHw=0.36\nGoda model=1\nModel index of friction factor=1\n");
    auto w = open();
    CoefficientDialog* dialog = w->coefficientDialog();
    QStringList shown;
    QTimer::singleShot(0, dialog, [&] {
        for (const char* name :
             {"EditGodaBreakerA", "Editgam_JONSWAP", "Editm_Wallops", "EditK_gHw"})
            shown << dialog->findChild<QLineEdit*>(name)->text();
        shown << QString::number(
            dialog->findChild<RadioGroup*>("RadioGroupSpectrumForm")->itemIndex());
        dialog->okButton()->click();
    });
    w->findAction("係数(&C)")->trigger();
    EXPECT_EQ(shown, (QStringList{"0.15", "2", "6", "0.36", "3"}));
    const CoefficientSet& set = w->coefficientEditor().coefficients();
    EXPECT_DOUBLE_EQ(set.GodaBreakerA, 0.15);
    EXPECT_DOUBLE_EQ(set.GammaJONSWAP, 2.0);
    EXPECT_DOUBLE_EQ(set.mWallops, 6.0);
    EXPECT_DOUBLE_EQ(set.K_gHw, 0.36);
    EXPECT_EQ(set.SpectrumForm, 3);
    EXPECT_EQ(set.GodaBreakerFormula, 1);
    EXPECT_EQ(w->coefficientEditor().frictionFactorModel(), 1);
    IniFile ini = IniFile::load(settings.path());
    EXPECT_EQ(ini.readString("Parameters", "Goda breaker A", ""), "0.15");
    EXPECT_EQ(ini.readString("Parameters", "K_gHw", ""), "0.36");
}

TEST_F(MainWindowTest, HelpFromTheCoefficientDialogBelongsToTheDialogWhileItIsOpen) {
    auto w = open();
    CoefficientDialog* dialog = w->coefficientDialog();
    QString topic;
    bool visible = false;
    bool ownedByDialog = false;
    QTimer::singleShot(0, dialog, [&] {
        dialog->pages()->setCurrentIndex(2);
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == "ヘルプ")
                button->click();
        }
        topic = w->helpViewer()->currentTopic();
        visible = w->helpViewer()->isVisible();
        // A window whose transient parent is the modal dialog is not blocked by it.
        QWindow* viewer = w->helpViewer()->windowHandle();
        ownedByDialog = viewer != nullptr && viewer->transientParent() == dialog->windowHandle();
        dialog->cancelButton()->click();
    });
    w->findAction("係数(&C)")->trigger();
    EXPECT_EQ(topic, "bedfriction");
    EXPECT_TRUE(visible);
    EXPECT_TRUE(ownedByDialog);
    // Opened again from the main window, it belongs to the main window.
    w->findAction("目次")->trigger();
    EXPECT_EQ(w->helpViewer()->windowHandle()->transientParent(), w->windowHandle());
}

TEST_F(MainWindowTest, DirectionalTabNeedsTheWindSpeedOnlyForComputedSmaxOrSpectraTwoAndThree) {
    auto w = open();
    w->tabs()->setCurrentIndex(5);
    auto* u10 = find<QLineEdit>(*w, "EditU10");
    auto* smax = find<QLineEdit>(*w, "EditSmax");
    auto* choice = find<RadioGroup>(*w, "RadioGroupSmax");
    EXPECT_TRUE(smax->isEnabled());
    EXPECT_FALSE(u10->isEnabled());
    choice->setItemIndex(1);
    EXPECT_FALSE(smax->isEnabled());
    EXPECT_TRUE(u10->isEnabled());
    choice->setItemIndex(0);
    // Confirming a Bretschneider-Mitsuyasu spectrum from this tab keeps U10 off; JONSWAP on.
    CoefficientDialog* dialog = w->coefficientDialog();
    auto confirmWith = [&](int spectrum) {
        QTimer::singleShot(0, dialog, [dialog, spectrum] {
            dialog->findChild<RadioGroup*>("RadioGroupSpectrumForm")->setItemIndex(spectrum);
            dialog->okButton()->click();
        });
        w->tab(5)->findChild<QPushButton*>()->click();
    };
    confirmWith(0);
    EXPECT_FALSE(u10->isEnabled());
    confirmWith(2);
    EXPECT_TRUE(u10->isEnabled());
}

TEST_F(MainWindowTest, DirectionalTabDrawsIntoTheGraphWindowWhichHidesWhenTheTabIsLeft) {
    auto w = open();
    w->tabs()->setCurrentIndex(5);
    w->calculate();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(find<QLineEdit>(*w, "Editfp")->text().isEmpty());
    EXPECT_FALSE(find<QLineEdit>(*w, "EditRerg")->text().isEmpty());
    ASSERT_NE(w->graphWindow(), nullptr);
    EXPECT_TRUE(w->graphWindow()->isVisible());
    EXPECT_GT(w->graphWindow()->model().series[0].size(), 0u);
    w->tabs()->setCurrentIndex(0);
    EXPECT_FALSE(w->graphWindow()->isVisible());
}

TEST_F(MainWindowTest, SteadyWaveGraphBoxesDrawIntoTheGraphWindow) {
    auto w = open();
    EXPECT_FALSE(w->graphWindow()->isVisible());  // no box checked: not shown
    find<QCheckBox>(*w, "CheckBoxOutputSurfaceLevel")->setChecked(true);
    w->calculate();
    EXPECT_TRUE(w->graphWindow()->isVisible());
    const ChartModel& chart = w->graphWindow()->model();
    ASSERT_EQ(chart.series[0].size(), 501u);
    EXPECT_TRUE(chart.series[0].active);
    EXPECT_NEAR(chart.series[0].y[0], -1.5, 1e-9);  // θ0 = 0.5: the record starts in a trough
    EXPECT_FALSE(chart.series[1].active);
}

TEST_F(MainWindowTest, GraphFontsPersistInTheirSections) {
    settings.write("[Graph Title]\nFont Name=Serif\nFont Size=16\nFont Color=255\n");
    {
        auto w = open();
        EXPECT_EQ(w->graphWindow()->titleFont().family, "Serif");
        EXPECT_EQ(w->graphWindow()->titleFont().pointSize, 16);
        EXPECT_EQ(w->graphWindow()->titleFont().color, kChartRed);
        w->close();
    }
    IniFile ini = IniFile::load(settings.path());
    EXPECT_EQ(ini.readString("Graph Title", "Font Size", ""), "16");
    EXPECT_EQ(ini.readString("Graph Title", "Font Color", ""), "255");
    EXPECT_TRUE(ini.hasSection("Graph Axis Title"));
}

TEST(SettingsPath, IsTheProgramPathWithIni) {
    EXPECT_EQ(settingsPathForProgram("/opt/nagiro/bin/nagiro"), "/opt/nagiro/bin/nagiro.ini");
    EXPECT_EQ(settingsPathForProgram("/opt/nagiro/Nagiro.exe"), "/opt/nagiro/Nagiro.ini");
}

}  // namespace
}  // namespace nagiro::gui
