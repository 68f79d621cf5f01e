#pragma once
// The main window "波浪計算　Nagiro 4": the menu, the toolbar and the six calculation tabs.
// The Calculate command runs the calculation of the active tab; the window reads its own
// settings sections and the coefficient set when it is first shown and writes its sections
// when it closes.

#include <QAction>
#include <QMainWindow>
#include <QTabWidget>
#include <array>
#include <memory>
#include <string>

#include "about_box.h"
#include "calculation_tab.h"
#include "coefficient_dialog.h"
#include "common/prompts.h"
#include "controllers/main_window_settings.h"
#include "help_viewer.h"
#include "settings/coefficient_editor.h"
#include "timeseries/sdf_data_set.h"

namespace nagiro::gui {

class SteadyWaveTabWidget;
class BreakerTab;
class GraphWindow;
class TableWindow;
class SedimentWindow;
class QuarryRockDialog;
class MaxVelocityWaveformDialog;
class ShoalingWindow;
class ProfileEditorDialog;
class HeaderDialog;

// The settings file of a program: its path with the extension replaced by ".ini".
std::string settingsPathForProgram(const QString& programPath);

struct MainWindowOptions {
    // The settings file (iniFL). Empty: nothing is read or written.
    std::string settingsPath;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The tab pages in page order; the index drives Calculate and the context help.
    enum Page { SteadyWave, BottomVelocity, Breakers, WaveHeightDist, WindWaves, DirectDisp };
    static constexpr int kPageCount = 6;

    explicit MainWindow(MainWindowOptions options = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Replaces the message boxes (tests answer them).
    void setPrompts(std::unique_ptr<Prompts> prompts);

    QTabWidget* tabs() const { return tabs_; }
    CalculationTab* tab(int page) const { return pages_[page]; }
    SteadyWaveTabWidget* steadyWaveTab() const;
    BreakerTab* breakerTab() const;
    CoefficientEditor& coefficientEditor() { return coefficients_; }
    CoefficientDialog* coefficientDialog() const { return coefficientDialog_; }
    HelpViewer* helpViewer() const { return helpViewer_; }
    AboutBox* aboutBox() const { return aboutBox_; }
    GraphWindow* graphWindow() const { return graphWindow_; }
    TableWindow* tableWindow() const { return tableWindow_; }
    SedimentWindow* sedimentWindow() const { return sedimentWindow_; }
    QuarryRockDialog* quarryRockDialog() const { return quarryRockDialog_; }
    MaxVelocityWaveformDialog* maxVelocityWaveformDialog() const { return maxVelocityDialog_; }
    ShoalingWindow* shoalingWindow() const { return shoalingWindow_; }
    ProfileEditorDialog* profileEditor() const { return profileEditor_; }
    // The one time-series data set of the program, shared by the tools, and its header dialog.
    SdfDataSet& dataSet() { return dataSet_; }
    HeaderDialog* headerDialog() const { return headerDialog_; }
    // The menu or toolbar command with this text (accelerator included), or nullptr.
    QAction* findAction(const QString& text) const;
    const std::string& settingsPath() const { return iniFL_; }

  public slots:
    // Runs the calculation of the active tab.
    void calculate();
    // Opens the help topic of the active tab, or the contents with no valid page.
    void contextHelp();
    void openHelpTopic(const QString& topic);
    // Opens the coefficient dialog (modal) on page (-1: the page last shown).
    void openCoefficientDialog(int page = -1);
    void showAbout();
    // The quarry-rock dialog, modal.
    void openQuarryRock();
    // Tools: "最大流速波形の計算(&U)", shown without blocking the main window.
    void openMaxVelocityWaveform();
    // Tools: "波の浅水変形(&H)".
    void openShoaling();
    // File: "海底断面データファイルの作成(&P)", shown without blocking the main window.
    void openProfileEditor();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void buildToolBar();
    void startUp();
    void loadSettings();
    void saveSettings();
    void coefficientsApplied();
    void pageChanged(int page);

    MainWindowOptions options_;
    CoefficientEditor coefficients_;
    SdfDataSet dataSet_;
    std::unique_ptr<Prompts> prompts_;
    TabContext context_;
    // The graph fonts and geometry between load and save.
    MainWindowSettings settings_;
    std::string iniFL_;  // set when the window is first shown
    bool started_ = false;
    int shownPage_ = -1;

    QTabWidget* tabs_ = nullptr;
    std::array<CalculationTab*, kPageCount> pages_{};
    AboutBox* aboutBox_ = nullptr;
    CoefficientDialog* coefficientDialog_ = nullptr;
    GraphWindow* graphWindow_ = nullptr;
    TableWindow* tableWindow_ = nullptr;
    HeaderDialog* headerDialog_ = nullptr;
    HelpViewer* helpViewer_ = nullptr;
    SedimentWindow* sedimentWindow_ = nullptr;
    QuarryRockDialog* quarryRockDialog_ = nullptr;
    MaxVelocityWaveformDialog* maxVelocityDialog_ = nullptr;
    ShoalingWindow* shoalingWindow_ = nullptr;
    ProfileEditorDialog* profileEditor_ = nullptr;
    CalculationTab* dialogOpener_ = nullptr;
};

}  // namespace nagiro::gui
