// The shoaling window offscreen: a march run to its end and one cancelled, with the controls
// a run disables; the model and velocity choices as the window shows them; the profile
// reader with its column selectors; the graph data export; the menu entry and the settings.
#include "shoaling_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "main_window.h"
#include "radio_group.h"
#include "recording_prompts.h"
#include "scripted_file_dialogs.h"
#include "settings/ini_file.h"
#include "temp_settings.h"

namespace nagiro::gui {
namespace {

using nagiro::testing::RecordingPrompts;
using nagiro::testing::ScriptedFileDialogs;
using nagiro::testing::TempSettings;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ShoalingWindowTest : public ::testing::Test {
  protected:
    ShoalingWindowTest() : recording(&log) {
        context.prompts = &recording;
        context.coefficients = &editor;
        window = std::make_unique<ShoalingWindow>(&context, nullptr);
        window->setFileDialogs(&dialogs);
    }
    std::string folder() const { return std::filesystem::path(settings.path()).parent_path(); }
    std::string writeProfile(const char* name, const std::string& text) const {
        const std::string path = folder() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    QString cell(int row, int column) const {
        QTableWidgetItem* item = window->resultTable()->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    RadioGroup* group(const char* name) const { return window->findChild<RadioGroup*>(name); }

    TempSettings settings;
    std::vector<std::string> log;
    RecordingPrompts recording;
    CoefficientEditor editor;
    TabContext context;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<ShoalingWindow> window;
};

TEST_F(ShoalingWindowTest, RunsAMarchAndFillsTheTableAndChart) {
    window->show();
    EXPECT_EQ(window->windowTitle(), "波の浅水変形");
    EXPECT_EQ(window->settingsPages()->tabText(0), "計算方法");
    EXPECT_EQ(window->settingsPages()->tabText(4), "推定位置");
    EXPECT_EQ(window->chartPages()->tabText(0), "水深変化");
    std::vector<int> seen;
    window->setProgressHook([&](int percent) { seen.push_back(percent); });
    window->calculateButton()->click();
    EXPECT_TRUE(log.empty()) << log[0];
    EXPECT_EQ(window->calculateButton()->text(), "計算");
    EXPECT_EQ(window->progressBar()->value(), 0);
    ASSERT_FALSE(seen.empty());
    EXPECT_GE(seen.back(), 90);
    EXPECT_EQ(window->settingsPages()->currentIndex(), ShoalingWindow::PointsPage);
    EXPECT_EQ(cell(0, 0), "h (m)");
    EXPECT_EQ(cell(0, 1), "Hrms (m)");
    EXPECT_EQ(cell(1, 0), "6");
    EXPECT_EQ(cell(3, 0), "2");
    EXPECT_FALSE(cell(3, 1).isEmpty());
    const ChartModel& chart = window->heightChart()->model();
    EXPECT_EQ(chart.title.lines, std::vector<std::string>{"H0/L0=0.0300"});
    ASSERT_FALSE(chart.series.empty());
    EXPECT_EQ(chart.series[0].size(), window->lastResult().run.march.size());
    EXPECT_GT(window->heightChart()->view()->drawnPointCount(0), 10);
}

TEST_F(ShoalingWindowTest, CancelKeepsTheRowsSoFarAndTheRunDisablesTheInputs) {
    window->show();
    bool checked = false;
    window->setProgressHook([&](int percent) {
        if (percent < 50 || checked)
            return;
        checked = true;
        // Mid-run: only "中止" answers; the inputs, the coefficients and closing wait.
        EXPECT_TRUE(window->running());
        EXPECT_EQ(window->calculateButton()->text(), "中止");
        EXPECT_TRUE(window->calculateButton()->isEnabled());
        EXPECT_FALSE(window->settingsPages()->isEnabled());
        EXPECT_FALSE(window->coefficientButton()->isEnabled());
        EXPECT_FALSE(window->graphDataAction()->isEnabled());
        window->close();
        EXPECT_TRUE(window->isVisible());
        window->calculateButton()->click();  // "中止"
    });
    window->calculateButton()->click();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(window->running());
    EXPECT_EQ(window->calculateButton()->text(), "計算");
    EXPECT_TRUE(window->settingsPages()->isEnabled());
    EXPECT_TRUE(window->coefficientButton()->isEnabled());
    EXPECT_TRUE(log.empty());
    // 6 m lies at 40 % of the march, 4 m at 60 %: the first row stays, the others are empty.
    EXPECT_EQ(cell(1, 0), "6");
    EXPECT_FALSE(cell(1, 1).isEmpty());
    EXPECT_TRUE(cell(2, 1).isEmpty());
    EXPECT_TRUE(window->lastResult().stoppedByUser);
    EXPECT_FALSE(window->heightChart()->model().series[0].x.empty());
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ShoalingWindowTest, ANonPositiveHeightOrPeriodIsRefusedWithItsMessage) {
    window->show();
    const std::pair<std::string ShoalingInputs::*, const char*> fields[] = {
        {&ShoalingInputs::height, "波高"}, {&ShoalingInputs::period, "周期"}};
    for (const auto& [member, name] : fields) {
        log.clear();
        window->field(member)->setText("-1");
        window->calculateButton()->click();
        ASSERT_EQ(log.size(), 1u) << name;
        EXPECT_NE(log[0].find(name), std::string::npos) << log[0];
        EXPECT_EQ(window->calculateButton()->text(), "計算");
        EXPECT_FALSE(window->running());
        window->field(member)->setText("3");
    }
    EXPECT_EQ(cell(1, 1), "");  // no run has been shown
}

TEST_F(ShoalingWindowTest, ModelAndVelocityChoicesAsShown) {
    window->show();
    group("RadioGroupYAxis")->setItemIndex(3);  // H[1/10]
    window->selectModel(TransformationKind::battjesJanssen);
    RadioGroup* statistic = group("RadioGroupYAxis");
    EXPECT_EQ(statistic->count(), 4);
    EXPECT_EQ(statistic->button(statistic->itemIndex())->text(), "Hrms");
    EXPECT_EQ(group("RadioGroupObservatory")->itemIndex(), 1);
    EXPECT_FALSE(group("RadioGroupObservatory")->isEnabled());
    EXPECT_FALSE(window->field(&ShoalingInputs::observation)->isHidden());  // on its page
    EXPECT_TRUE(window->findChild<QWidget*>("GroupBoxFriction")->isVisibleTo(window.get()));
    // "任意の位置" needs its field.
    window->calculateButton()->click();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "error: 観測水深を指定して下さい。");
    EXPECT_EQ(window->settingsPages()->currentIndex(), ShoalingWindow::WavePage);

    statistic->setItemIndex(1);  // Hs
    window->selectModel(TransformationKind::goda);
    statistic = group("RadioGroupYAxis");
    EXPECT_EQ(statistic->count(), 7);
    EXPECT_EQ(statistic->button(statistic->itemIndex())->text(), "Hs");

    window->setVelocity(true);
    window->selectVelocityMethod(GodaVelocityMethod::isobeHorikawa);
    QLineEdit* z = window->field(&ShoalingInputs::velocityZ);
    EXPECT_EQ(z->text(), "0");
    EXPECT_TRUE(z->isReadOnly());
    EXPECT_FALSE(group("RadioGroupVelocity")->button(3)->isEnabled());  // "Ua*"
    EXPECT_TRUE(window->velocityChart()->isVisibleTo(window.get()));
    window->setVelocity(false);
    EXPECT_FALSE(window->velocityChart()->isVisibleTo(window.get()));
}

TEST_F(ShoalingWindowTest, ProfileFilesAndTheirColumns) {
    window->show();
    const std::string titled =
        writeProfile("titled.csv", "\"x (m)\",\"h (m)\"\r\n0,0\r\n50,2\r\n100,5\r\n200,12\r\n");
    const std::string editor =
        writeProfile("editor.csv", "距岸距離(m),水深(m)\r\n0,0\r\n50,2\r\n40,5\r\n");
    const std::string twoLines = writeProfile("two.csv", "x(m),h(m)\r\n0,0\r\n50,2\r\n");
    window->selectProfileFromFile(true);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "information: 断面データファイルを指定して下さい。");
    EXPECT_FALSE(window->calculateButton()->isEnabled());
    EXPECT_FALSE(group("RadioGroupAbscissa")->isEnabled());
    EXPECT_EQ(group("RadioGroupAbscissa")->itemIndex(), 1);

    // Titles that name both columns: read as soon as the name is entered.
    window->field(&ShoalingInputs::profileFile)->setText(QString::fromStdString(titled));
    EXPECT_TRUE(window->form().profileLoaded());
    EXPECT_TRUE(window->calculateButton()->isEnabled());
    EXPECT_EQ(window->field(&ShoalingInputs::offshoreEnd)->text(), "200");
    EXPECT_EQ(window->field(&ShoalingInputs::onshoreEnd)->text(), "0.1");
    const ChartModel& chart = window->heightChart()->model();
    ASSERT_EQ(chart.series.size(), 2u);
    EXPECT_TRUE(chart.series[1].filled);
    EXPECT_EQ(chart.series[1].y.back(), -12);

    // The editor's titles: the columns wait for "読込み", which then refuses the decrease.
    window->field(&ShoalingInputs::profileFile)->setText(QString::fromStdString(editor));
    EXPECT_FALSE(window->form().profileLoaded());
    EXPECT_FALSE(window->distanceColumn()->parentWidget()->isHidden());
    EXPECT_EQ(window->distanceColumn()->count(), 2);
    EXPECT_EQ(window->distanceColumn()->itemText(1), "水深(m)");
    EXPECT_FALSE(window->loadProfile());
    EXPECT_EQ(log.back(),
              "error: 第１列目の離岸距離データは小さい方から\n大きい方に入力して下さい。");
    EXPECT_FALSE(window->calculateButton()->isEnabled());

    log.clear();
    window->field(&ShoalingInputs::profileFile)->setText(QString::fromStdString(twoLines));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("error: データ数が足りません。", 0), 0u) << log[0];
    EXPECT_FALSE(window->form().profileLoaded());

    window->field(&ShoalingInputs::profileFile)->setText("/no/such/profile.csv");
    EXPECT_TRUE(window->distanceColumn()->parentWidget()->isHidden());

    dialogs.names.push_back(titled);
    window->browseProfile();
    EXPECT_TRUE(window->form().profileLoaded());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].filter, "カンマ区切りファイル(*.csv)|*.csv");

    log.clear();
    window->field(&ShoalingInputs::points)->setText("50");
    window->calculateButton()->click();
    EXPECT_TRUE(log.empty()) << log[0];
    EXPECT_EQ(cell(0, 0), "X (m)");
    EXPECT_EQ(cell(1, 0), "50");
}

TEST_F(ShoalingWindowTest, GraphDataHasTheVelocityColumnOnlyWhenShown) {
    window->show();
    const std::string out = folder() + "/graph";
    dialogs.names.push_back(out);
    window->calculateButton()->click();
    window->saveGraphData();
    std::string text = readFile(out + ".csv");
    EXPECT_EQ(text.substr(0, text.find('\r')), "h (m),Hrms (m)");

    window->setVelocity(true);
    window->calculateButton()->click();
    ASSERT_TRUE(log.empty()) << log[0];
    dialogs.names.push_back(out);
    window->saveGraphData();
    text = readFile(out + ".csv");
    EXPECT_EQ(text.substr(0, text.find('\r')), "h (m),Hrms (m),Ua* (m/s)");
    const size_t rows = window->lastResult().run.march.size();
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), rows + 1);
}

TEST_F(ShoalingWindowTest, ChartPicturesDataAndPrint) {
    window->show();
    window->calculateButton()->click();
    ToolChart* chart = window->heightChart();
    QStringList items;
    for (QAction* a : chart->popupMenu()->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{"メタファイルにコピー(&M)", "ビットマップにコピー(&B)",
                                  "データの保存(&D)"}));
    const std::string out = folder() + "/series";
    dialogs.names.push_back(out);
    chart->popupMenu()->actions()[2]->trigger();
    const std::string text = readFile(out + ".csv");
    EXPECT_EQ(text.substr(0, text.find('\r')), "h (m),Hrms (m)");
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')),
              window->lastResult().run.march.size() + 1);

    // A click on a point tells its values.
    const ChartSeries& heights = chart->model().series[0];
    const QPoint pixel(
        static_cast<int>(std::lround(chart->view()->bottomMap().toPixel(heights.x[5]))),
        static_cast<int>(std::lround(chart->view()->leftMap().toPixel(heights.y[5]))));
    QTest::mouseClick(chart->view()->viewport(), Qt::LeftButton, {}, pixel);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("information: X= ", 0), 0u) << log[0];

    chart->copyAsBitmap();
    EXPECT_EQ(QApplication::clipboard()->image().size(), chart->view()->size());
    chart->copyAsMetafile();
    const QByteArray svg = QApplication::clipboard()->mimeData()->data("image/svg+xml");
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(80).toStdString();

    const QString pdf = QString::fromStdString(folder() + "/print.pdf");
    {
        QPdfWriter writer(pdf);
        window->printCharts(&writer);
    }
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

TEST_F(ShoalingWindowTest, SettingsReadOnShowAndWrittenOnHide) {
    settings.write("[Wave Shoaling]\r\nH0=2\r\nMethod No=2\r\nYAxis Index=1\r\nTide=0.5\r\n");
    window->setSettingsPath(settings.path());
    window->show();
    EXPECT_EQ(window->field(&ShoalingInputs::height)->text(), "2");
    EXPECT_EQ(window->field(&ShoalingInputs::tide)->text(), "0.5");
    EXPECT_EQ(group("RadioGroupMethod")->itemIndex(), 2);
    EXPECT_EQ(group("RadioGroupYAxis")->itemIndex(), 1);
    window->field(&ShoalingInputs::points)->setText("1,3");
    window->velocityChart()->model().left.titleFont.pointSize = 14;  // as the dialogs set it
    window->hide();
    const IniFile ini = IniFile::load(settings.path());
    EXPECT_EQ(ini.readString("Wave Shoaling", "Calculation Point", ""), "1,3");
    EXPECT_EQ(ini.readInteger("Wave Shoaling", "Method No", -1), 2);
    EXPECT_EQ(ini.readString("Wave Shoaling", "H0", ""), "2");
    EXPECT_EQ(ini.readInteger("Wave Shoaling", "Graph 1 y-Axis Title Font Size", 0), 14);
    EXPECT_EQ(ini.readString("Wave Shoaling", "Graph 0 Title Font Name", ""), "Times New Roman");
}

TEST(ShoalingWindowMenu, TheToolsMenuOpensTheWindow) {
    MainWindow w;
    QAction* entry = w.findAction("波の浅水変形(&H)");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    auto* mainStart = w.findChild<RadioGroup*>("RadioGroupStartingPoint");
    ASSERT_NE(mainStart, nullptr);
    mainStart->setItemIndex(1);
    entry->trigger();
    EXPECT_TRUE(w.shoalingWindow()->isVisible());
    // "波形の始点" is the main window's, both ways.
    auto* start = w.shoalingWindow()->findChild<RadioGroup*>("RadioGroupWaveformStart");
    EXPECT_EQ(start->itemIndex(), 1);
    start->setItemIndex(0);
    EXPECT_EQ(mainStart->itemIndex(), 0);
    w.shoalingWindow()->close();
}

}  // namespace
}  // namespace nagiro::gui
