#pragma once
// The tool window "波の浅水変形": the wave-height and velocity charts along the profile and the
// height densities on the left, the settings pages on the right, "計算" (which reads "中止"
// while a march runs) with its progress bar below them. What each choice shows, the charts,
// the table and the settings section are the core's (ShoalingForm, shoaling_chart,
// shoaling_settings); the window mirrors them. While a march runs the settings, the profile
// and closing are disabled, so nothing the march reads changes under it.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <memory>
#include <string>

#include "calculation_tab.h"
#include "controllers/shoaling_chart.h"
#include "controllers/shoaling_form.h"
#include "controllers/shoaling_settings.h"
#include "file_dialogs.h"
#include "form_fields.h"
#include "radio_group.h"
#include "shoaling/profile_file.h"
#include "tool_chart.h"

class QPagedPaintDevice;
class QVBoxLayout;

namespace nagiro::gui {

class ShoalingWindow : public QWidget {
    Q_OBJECT
  public:
    // The settings pages, in their order.
    enum Page { MethodPage, WavePage, ProfilePage, DisplayPage, PointsPage };
    // The chart pages.
    enum ChartPage { HeightChartPage, DistributionChartPage };

    // context must outlive the window.
    ShoalingWindow(const TabContext* context, QWidget* parent);
    ~ShoalingWindow() override;

    // The settings file (empty: nothing is read or written).
    void setSettingsPath(std::string path) { settingsPath_ = std::move(path); }
    // Replaces the file dialogs (tests answer them).
    void setFileDialogs(FileDialogs* dialogs);
    // The Fourier order of the velocity is the steady-wave tab's "次数N：".
    void setFourierOrder(const std::string& order);
    // "波形の始点" of the Elfrink page follows the main window's selector, and tells it when
    // the user changes it here (0 zero up-crossing, 1 zero down-crossing).
    void setWaveformStart(int index);

    bool running() const { return running_; }
    const ShoalingForm& form() const { return form_; }
    QTabWidget* settingsPages() const { return pages_; }
    QTabWidget* chartPages() const { return chartPages_; }
    QPushButton* calculateButton() const { return calculate_; }
    QPushButton* coefficientButton() const { return coefficientButton_; }
    QProgressBar* progressBar() const { return progress_; }
    QTableWidget* resultTable() const { return table_; }
    ToolChart* heightChart() const { return heightChart_; }
    ToolChart* velocityChart() const { return velocityChart_; }
    ToolChart* distributionChart() const { return distributionChart_; }
    QLineEdit* field(std::string ShoalingInputs::*member) const;
    QComboBox* distanceColumn() const { return distanceColumn_; }
    QComboBox* depthColumn() const { return depthColumn_; }
    QAction* printPreviewAction() const { return printAction_; }
    QAction* graphDataAction() const { return graphDataAction_; }
    const ShoalingResult& lastResult() const { return result_; }
    // Called after each progress report of a run (tests cancel from here).
    void setProgressHook(std::function<void(int)> hook) { progressHook_ = std::move(hook); }

    // Choices as the user makes them.
    void selectModel(TransformationKind model);
    void selectProfileFromFile(bool fromFile);
    void selectDistanceAxis(bool distance);
    void setVelocity(bool on);
    void selectVelocityMethod(GodaVelocityMethod method);
    void setShowDistribution(bool on);

    // Draws the charts (the wave height, under it the velocity when shown) on a printer page.
    void printCharts(QPagedPaintDevice* device);

  public slots:
    // "計算", or "中止" while a march runs.
    void calculate();
    // "読込み" of the profile: the chosen columns of the named file.
    bool loadProfile();
    // "参照": a profile file chosen in the open dialog.
    void browseProfile();
    // "グラフデータの保存".
    void saveGraphData();
    void openPrintPreview();

  signals:
    void helpRequested(const QString& topic);
    void waveformStartChanged(int index);
    // The coefficient dialog on page (-1: the page last shown).
    void coefficientDialogRequested(int page);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* buildMethodPage();
    QWidget* buildWavePage();
    QWidget* buildProfilePage();
    QWidget* buildDisplayPage();
    QWidget* buildPointsPage();
    void buildStatisticSelector();
    void readInputs();
    void showInputs();
    void applyState();
    void detectColumns();
    void setRunning(bool running);
    void showResult();
    ProfileOutline outline() const;

    const TabContext* ctx_;
    std::string settingsPath_;
    std::unique_ptr<FileDialogs> ownFileDialogs_;
    FileDialogs* fileDialogs_;
    ShoalingForm form_;
    ShoalingWindowSettings settings_;
    ShoalingResult result_;
    ShoalingWindowInputs ranInputs_;  // the inputs of the run shown
    ProfilePoints profile_;
    bool loading_ = false;
    bool running_ = false;
    bool cancel_ = false;
    std::function<void(int)> progressHook_;

    InputFieldSet<ShoalingInputs> fields_{kShoalingTextInputs};
    QSplitter* splitter_ = nullptr;
    QTabWidget* chartPages_ = nullptr;
    QTabWidget* pages_ = nullptr;
    ToolChart* heightChart_ = nullptr;
    ToolChart* velocityChart_ = nullptr;
    ToolChart* distributionChart_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QPushButton* coefficientButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QStatusBar* status_ = nullptr;
    QLabel* statusText_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* graphDataAction_ = nullptr;
    QAction* helpAction_ = nullptr;

    // "計算方法"
    RadioGroup* model_ = nullptr;
    QWidget* frictionGroup_ = nullptr;
    QCheckBox* friction_ = nullptr;
    RadioGroup* frictionMethod_ = nullptr;
    QCheckBox* velocity_ = nullptr;
    QWidget* velocitySettings_ = nullptr;
    QComboBox* velocityMethod_ = nullptr;
    QTabWidget* velocityPages_ = nullptr;
    RadioGroup* breakerRule_ = nullptr;
    RadioGroup* breakerVelocity_ = nullptr;
    RadioGroup* waveformStart_ = nullptr;
    // "沖波と潮位"
    RadioGroup* observation_ = nullptr;
    QLabel* observationLabel_ = nullptr;
    RadioGroup* heightDefinition_ = nullptr;
    RadioGroup* periodDefinition_ = nullptr;
    // "海底断面"
    RadioGroup* profileChoice_ = nullptr;
    QWidget* slopeGroup_ = nullptr;
    QWidget* fileGroup_ = nullptr;
    QComboBox* distanceColumn_ = nullptr;
    QComboBox* depthColumn_ = nullptr;
    QWidget* columnSelectors_ = nullptr;
    // "表示"
    RadioGroup* abscissa_ = nullptr;
    QCheckBox* logScale_ = nullptr;
    QCheckBox* depthOverL0_ = nullptr;
    QCheckBox* relativeHeight_ = nullptr;
    QVBoxLayout* statisticHolder_ = nullptr;
    RadioGroup* statistic_ = nullptr;
    TransformationKind statisticModel_ = TransformationKind::goda;
    QCheckBox* showDistribution_ = nullptr;
    QComboBox* distributionReference_ = nullptr;
    RadioGroup* velocityDisplay_ = nullptr;
    // "推定位置"
    QLabel* pointsLabel_ = nullptr;
    QTableWidget* table_ = nullptr;
};

}  // namespace nagiro::gui
