// What the main window shows when a result is out of its range, a field is wrong or a run
// fails, and where its windows open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "breaker_tab.h"
#include "coefficient_dialog.h"
#include "graph_window.h"
#include "main_window.h"
#include "main_window_fixture.h"
#include "qt_translations.h"
#include "radio_group.h"
#include "steady_wave_tab.h"

namespace nagiro::gui {
namespace {

class DesktopResultsTest : public nagiro::testing::MainWindowFixture {
  protected:
    static QStringList column(MainWindow& w, int c) {
        QStringList texts;
        QTableWidget* grid = w.steadyWaveTab()->resultGrid();
        for (int r = 0; r < grid->rowCount(); ++r)
            texts << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        return texts;
    }
    void setSteady(MainWindow& w, const char* depth, const char* period, const char* height) {
        find<QLineEdit>(w, "EditDepth")->setText(depth);
        find<QLineEdit>(w, "EditPeriod")->setText(period);
        find<QLineEdit>(w, "EditHeight")->setText(height);
    }
};

TEST_F(DesktopResultsTest, StokesFarOutsideItsRangeAsksAndWarnsUnderTheTable) {
    auto w = open();
    find<RadioGroup>(*w, "RadioGroupWaveTheory")->setItemIndex(1);
    setSteady(*w, "5", "12", "2");
    log.clear();
    w->calculate();  // the recorded prompts answer No: go on
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "warning: ストークス波理論の適用範囲外(Ur>40)です。\n計算を中止しますか。");
    const QStringList labels = column(*w, 0);
    ASSERT_TRUE(labels.contains("警告")) << labels.join("|").toStdString();
    const QString warning = column(*w, 1)[labels.indexOf("警告")];
    EXPECT_TRUE(warning.contains("波峰が波谷より低くなっています")) << warning.toStdString();
}

TEST_F(DesktopResultsTest, RangeErrorsNameTheirField) {
    auto w = open();
    struct Case {
        int theory;
        const char* field;
        const char* text;
        bool surfaceGraph;
        std::string message;
    } cases[] = {
        {0, "EditOutputNumPoint", "-5", true, "出力点数は1～1000000で指定して下さい。"},
        {0, "EditOutputNumPoint", "2000000", true, "出力点数は1～1000000で指定して下さい。"},
        {3, "EditN_SFW", "0", false, "次数Nは1～200で指定して下さい。"},
        {3, "EditN_SFW", "70000", false, "次数Nは1～200で指定して下さい。"},
    };
    for (const Case& c : cases) {
        find<RadioGroup>(*w, "RadioGroupWaveTheory")->setItemIndex(c.theory);
        find<QCheckBox>(*w, "CheckBoxOutputSurfaceLevel")->setChecked(c.surfaceGraph);
        find<QLineEdit>(*w, c.field)->setText(c.text);
        log.clear();
        w->calculate();
        EXPECT_EQ(log, std::vector<std::string>{"error: " + c.message}) << c.text;
        find<QLineEdit>(*w, c.field)->setText(c.theory == 3 ? "20" : "500");
    }
    // A negative count never reaches the chart.
    EXPECT_EQ(w->graphWindow()->model().series[0].size(), 0u);

    w->tabs()->setCurrentIndex(MainWindow::WindWaves);
    find<QLineEdit>(*w, "EditUW")->setText("0");
    log.clear();
    w->calculate();
    EXPECT_EQ(log, std::vector<std::string>{"error: 海上風速(m/s)には正の値を入力して下さい。"});
}

TEST_F(DesktopResultsTest, AShortWindDurationSaysItGovernsTheWaves) {
    auto w = open();
    w->tabs()->setCurrentIndex(MainWindow::WindWaves);
    find<RadioGroup>(*w, "RadioGroupWindWaveMethod")->setItemIndex(2);
    find<QPushButton>(*w, "ButtonDuration")->click();  // 有限
    find<QLineEdit>(*w, "EditDuration")->setText("3");
    w->calculate();
    const QString text = find<QPlainTextEdit>(*w, "MemoResultWindWaves")->toPlainText();
    EXPECT_TRUE(text.endsWith("吹送時間で制限")) << text.toStdString();
    EXPECT_FALSE(text.contains("有義波高 Hs = 4.14 m")) << text.toStdString();
}

TEST_F(DesktopResultsTest, AFailedRunClearsTheResultsItWouldOtherwiseLeaveStanding) {
    auto w = open();
    ASSERT_GT(w->steadyWaveTab()->resultGrid()->rowCount(), 1);
    find<QLineEdit>(*w, "EditPeriod")->setText("x");
    log.clear();
    w->calculate();
    EXPECT_EQ(w->steadyWaveTab()->resultGrid()->rowCount(), 0);

    w->tabs()->setCurrentIndex(MainWindow::Breakers);
    w->calculate();
    auto* memo = w->breakerTab()->findChild<QPlainTextEdit*>();
    ASSERT_NE(memo, nullptr);
    ASSERT_FALSE(memo->toPlainText().isEmpty());
    for (QLineEdit* field : w->breakerTab()->findChildren<QLineEdit*>()) {
        if (field->isVisible()) {
            field->setText("x");
            break;
        }
    }
    w->calculate();
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(DesktopResultsTest, TheStatusFollowsAConfirmedUrsellLimit) {
    auto w = open();
    EXPECT_EQ(w->steadyWaveTab()->statusPanel(0)->text(), "Ur = 15.1(<40：ストークス波適用範囲)");
    CoefficientDialog* dialog = w->coefficientDialog();
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->findChild<QLineEdit*>("EditUr_cnoidal")->setText("12");
        dialog->okButton()->click();
    });
    w->openCoefficientDialog(1);
    EXPECT_EQ(w->steadyWaveTab()->statusPanel(0)->text(), "Ur = 15.1(>12：クノイド波適用範囲)");
}

TEST_F(DesktopResultsTest, TheCoefficientDialogRefusesGravityOfZeroAndStaysOpen) {
    auto w = open();
    CoefficientDialog* dialog = w->coefficientDialog();
    bool stillOpen = false;
    QTimer::singleShot(0, dialog, [&] {
        dialog->pages()->setCurrentIndex(0);
        dialog->findChild<QLineEdit*>("Editgra")->setText("0");
        dialog->okButton()->click();
        stillOpen = dialog->isVisible();
        dialog->cancelButton()->click();
    });
    w->openCoefficientDialog(0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(log,
              std::vector<std::string>{"error: 重力加速度(m/s^2)には正の値を入力して下さい。"});
    EXPECT_GT(w->coefficientEditor().coefficients().Gravity, 9.0);
}

TEST_F(DesktopResultsTest, TheWindowOpensWhereItWasSaved) {
    {
        auto w = open();
        w->setGeometry(120, 20, 1000, 700);
        w->close();
    }
    for (int start = 0; start < 3; ++start) {
        auto w = open();
        EXPECT_EQ(w->geometry(), QRect(120, 20, 1000, 700)) << start;
        w->close();
    }
    const std::string saved = settings.read();
    EXPECT_NE(saved.find("Left=120"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Top=20"), std::string::npos) << saved;
}

TEST_F(DesktopResultsTest, AWindowSavedOnAMonitorThatIsGoneOpensOnTheScreen) {
    settings.write("[Main]\nLeft=3000\nTop=-400\nWidth=1000\nHeight=700\n");
    auto w = open();
    EXPECT_EQ(w->geometry(), QRect(600, 0, 1000, 700));
}

TEST_F(DesktopResultsTest, TheGraphWindowKeepsItsPlaceWhenATabHidesAndShowsIt) {
    auto w = open();
    w->tabs()->setCurrentIndex(MainWindow::DirectDisp);
    w->calculate();
    GraphWindow* graph = w->graphWindow();
    ASSERT_TRUE(graph->isVisible());
    graph->setGeometry(700, 300, 500, 400);
    w->tabs()->setCurrentIndex(MainWindow::SteadyWave);
    EXPECT_FALSE(graph->isVisible());
    w->tabs()->setCurrentIndex(MainWindow::DirectDisp);
    w->calculate();
    EXPECT_TRUE(graph->isVisible());
    EXPECT_EQ(graph->geometry(), QRect(700, 300, 500, 400));
}

TEST_F(DesktopResultsTest, ChoicesNeverMoveTheFieldsAroundThem) {
    auto w = open();
    auto* theory = find<RadioGroup>(*w, "RadioGroupWaveTheory");
    auto* box = find<QCheckBox>(*w, "CheckBoxOutputSurfaceLevel");
    const QSize size = w->size();
    const QPoint boxAt = box->mapTo(w.get(), QPoint());
    for (int t : {1, 2, 3, 0}) {
        theory->setItemIndex(t);
        QApplication::processEvents();
        EXPECT_EQ(w->size(), size) << t;
        EXPECT_EQ(box->mapTo(w.get(), QPoint()), boxAt) << t;
    }
    w->tabs()->setCurrentIndex(MainWindow::WindWaves);
    auto* method = find<RadioGroup>(*w, "RadioGroupWindWaveMethod");
    auto* duration = find<QPushButton>(*w, "ButtonDuration");
    QApplication::processEvents();
    const QPoint durationAt = duration->mapTo(w.get(), QPoint());
    for (int m : {2, 0, 1}) {
        method->setItemIndex(m);
        QApplication::processEvents();
        EXPECT_EQ(duration->mapTo(w.get(), QPoint()), durationAt) << m;
        EXPECT_EQ(w->size(), size) << m;
    }
}

TEST_F(DesktopResultsTest, TheChartDialogsOpenFromTheGraphWindowMenu) {
    auto w = open();
    QStringList texts;
    for (QAction* menu : w->graphWindow()->menuBar()->actions()) {
        for (QAction* action : menu->menu()->actions())
            texts << action->text();
    }
    for (const char* expected :
         {"横軸の設定(&X)...", "左縦軸の設定(&L)...", "右縦軸の設定(&R)...",
          "タイトルと凡例(&T)...", "系列の設定(&I)...", "csvファイル保存(&C)"})
        EXPECT_TRUE(texts.contains(expected)) << expected;
    // The pop-up menu keeps its four commands.
    EXPECT_EQ(w->graphWindow()->popupMenu()->actions().size(), 4);
}

TEST_F(DesktopResultsTest, TheLegendKeepsOneCompactFrameRunAfterRun) {
    auto w = open();
    find<QCheckBox>(*w, "CheckBoxOutputSurfaceLevel")->setChecked(true);
    find<QCheckBox>(*w, "CheckBoxOutputVel")->setChecked(true);
    GraphWindow* graph = w->graphWindow();
    std::vector<QRectF> frames;
    for (int run = 0; run < 3; ++run) {
        // Three series, then the two velocities alone, then three again.
        find<QCheckBox>(*w, "CheckBoxOutputSurfaceLevel")->setChecked(run != 1);
        w->calculate();
        QApplication::processEvents();
        const QRectF frame = graph->chartView()->legendFrameRect();
        ASSERT_FALSE(frame.isEmpty()) << run;
        EXPECT_LT(frame.height(), 40) << run;  // one row of entries
        EXPECT_LT(frame.bottom(), graph->chartView()->plotRect().top()) << run;
        frames.push_back(frame);
    }
    EXPECT_LT(frames[1].width(), frames[0].width());
    EXPECT_EQ(frames[2], frames[0]);
}

TEST_F(DesktopResultsTest, MessageBoxButtonsReadInJapanese) {
    ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance()));
    QMessageBox box(QMessageBox::Warning, "警告", "text", QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith("はい"))
        << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith("いいえ"))
        << box.button(QMessageBox::No)->text().toStdString();
}

}  // namespace
}  // namespace nagiro::gui
