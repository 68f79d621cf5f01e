#include "main_window.h"

#include <QScreen>
#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QShowEvent>
#include <QToolBar>
#include <QWindow>

#include "bottom_velocity_tab.h"
#include "breaker_tab.h"
#include "common/calc_error.h"
#include "directional_tab.h"
#include "graph_window.h"
#include "header_dialog.h"
#include "max_velocity_waveform_dialog.h"
#include "profile_editor_dialog.h"
#include "qt_prompts.h"
#include "quarry_rock_dialog.h"
#include "radio_group.h"
#include "screen_areas.h"
#include "sediment_window.h"
#include "settings/ini_file.h"
#include "shoaling_window.h"
#include "steady_wave_tab.h"
#include "table_window.h"
#include "toolbar_icons.h"
#include "wave_height_distribution_tab.h"
#include "wind_wave_tab.h"

namespace nagiro::gui {

std::string settingsPathForProgram(const QString& programPath) {
    QFileInfo info(programPath);
    QString base =
        info.suffix().isEmpty() ? info.filePath() : info.path() + "/" + info.completeBaseName();
    return (base + ".ini").toStdString();
}

MainWindow::MainWindow(MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent),
      options_(std::move(options)),
      prompts_(std::make_unique<QtPrompts>(this)) {
    context_.prompts = prompts_.get();
    context_.coefficients = &coefficients_;
    setObjectName("Form1");
    setWindowTitle("波浪計算　Nagiro 4");

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("PageControl1");
    pages_ = {
        new SteadyWaveTabWidget(&context_, tabs_), new BottomVelocityTab(&context_, tabs_),
        new BreakerTab(&context_, tabs_),          new WaveHeightDistributionTab(&context_, tabs_),
        new WindWaveTabWidget(&context_, tabs_),   new DirectionalTabWidget(&context_, tabs_)};
    const char* captions[kPageCount] = {"定常進行波", "底面軌道流速", "砕波限界",
                                        "確率波高",   "風波",         "波浪エネルギーの方向分布"};
    for (int i = 0; i < kPageCount; ++i) {
        tabs_->addTab(pages_[i], captions[i]);
        connect(pages_[i], &CalculationTab::coefficientDialogRequested, this, [this, i](int page) {
            dialogOpener_ = pages_[i];
            openCoefficientDialog(page);
        });
    }
    setCentralWidget(tabs_);
    connect(tabs_, &QTabWidget::currentChanged, this, &MainWindow::pageChanged);

    buildMenus();
    buildToolBar();

    // The other windows, once each, in the order of start-up; windows whose tools are not
    // built yet are added with them. The graph window creates its own dialogs (axes, legend,
    // font) when first asked for them.
    aboutBox_ = new AboutBox(this);
    coefficientDialog_ = new CoefficientDialog(&coefficients_, &context_.prompts, this);
    graphWindow_ = new GraphWindow(this);
    graphWindow_->setWindowFlag(Qt::Window);
    graphWindow_->setPrompts(context_.prompts);
    // The data set's header dialog, shared by the graph window's SDF export and the tools.
    headerDialog_ = new HeaderDialog(dataSet_, this);
    headerDialog_->setPrompts(context_.prompts);
    graphWindow_->setHeaderDialog(headerDialog_);
    context_.graph = graphWindow_;
    tableWindow_ = new TableWindow(this);
    context_.table = tableWindow_;
    helpViewer_ = new HelpViewer(this);
    sedimentWindow_ = new SedimentWindow(&context_, this);
    coefficients_.attachSection(CarriedSection::SandDrift, sedimentWindow_);
    connect(sedimentWindow_, &SedimentWindow::helpRequested, this, &MainWindow::openHelpTopic);
    connect(sedimentWindow_, &SedimentWindow::coefficientDialogRequested, this, [this](int page) {
        dialogOpener_ = nullptr;
        openCoefficientDialog(page);
    });
    quarryRockDialog_ = new QuarryRockDialog(&coefficients_, &context_.prompts, this);
    connect(quarryRockDialog_, &QuarryRockDialog::helpRequested, this, &MainWindow::openHelpTopic);
    maxVelocityDialog_ = new MaxVelocityWaveformDialog(&coefficients_, &context_.prompts, this);
    shoalingWindow_ = new ShoalingWindow(&context_, this);
    profileEditor_ = new ProfileEditorDialog(&context_.prompts, this);
    connect(shoalingWindow_, &ShoalingWindow::helpRequested, this, &MainWindow::openHelpTopic);
    connect(shoalingWindow_, &ShoalingWindow::waveformStartChanged, this, [this](int index) {
        if (auto* start = findChild<RadioGroup*>("RadioGroupStartingPoint"))
            start->setItemIndex(index);
    });
    connect(shoalingWindow_, &ShoalingWindow::coefficientDialogRequested, this, [this](int page) {
        dialogOpener_ = nullptr;
        openCoefficientDialog(page);
    });
    connect(coefficientDialog_, &CoefficientDialog::helpRequested, this,
            &MainWindow::openHelpTopic);
    connect(graphWindow_, &GraphWindow::helpRequested, this, &MainWindow::openHelpTopic);

    const WindowGeometry design;
    setGeometry(design.left, design.top, design.width, design.height);
}

MainWindow::~MainWindow() = default;

void MainWindow::setPrompts(std::unique_ptr<Prompts> prompts) {
    prompts_ = std::move(prompts);
    context_.prompts = prompts_.get();
    graphWindow_->setPrompts(context_.prompts);
    headerDialog_->setPrompts(context_.prompts);
}

SteadyWaveTabWidget* MainWindow::steadyWaveTab() const {
    return static_cast<SteadyWaveTabWidget*>(pages_[SteadyWave]);
}

BreakerTab* MainWindow::breakerTab() const {
    return static_cast<BreakerTab*>(pages_[Breakers]);
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    // Windows of tools that are not built yet: their commands stay disabled.
    auto pending = [](QAction* action) { action->setEnabled(false); };

    QMenu* file = bar->addMenu("ファイル(&F)");
    connect(file->addAction("海底断面データファイルの作成(&P)"), &QAction::triggered, this,
            &MainWindow::openProfileEditor);
    file->addSeparator();
    connect(file->addAction("終了(&Q)"), &QAction::triggered, this, &QWidget::close);

    QMenu* basic = bar->addMenu("基本計算(&V)");
    const char* pageItems[kPageCount] = {"定常進行波(&S)", "底面軌道流速(&V)",
                                         "砕波限界(&B)",   "確率波高(&P)",
                                         "風波(&W)",       "波浪エネルギーの方向分布(&D)"};
    for (int i = 0; i < kPageCount; ++i) {
        connect(basic->addAction(pageItems[i]), &QAction::triggered, this,
                [this, i] { tabs_->setCurrentIndex(i); });
        if (i == WaveHeightDist)
            basic->addSeparator();
    }
    basic->addSeparator();
    // The steady-wave comparison runs on the steady-wave tab's fields.
    const auto compare = [this](bool diagram) {
        tabs_->setCurrentIndex(SteadyWave);
        steadyWaveTab()->compareTheories(diagram);
    };
    connect(basic->addAction("理論の比較"), &QAction::triggered, this,
            [compare] { compare(false); });
    connect(basic->addAction("Le Méhauté 図"), &QAction::triggered, this,
            [compare] { compare(true); });

    QMenu* tools = bar->addMenu("ツール(&T)");
    connect(tools->addAction("波の浅水変形(&H)"), &QAction::triggered, this,
            &MainWindow::openShoaling);
    connect(tools->addAction("底質粒子の移動(&S)"), &QAction::triggered, this,
            [this] { sedimentWindow_->openPage(1); });
    connect(tools->addAction("砂の移動限界水深(&C)"), &QAction::triggered, this,
            [this] { sedimentWindow_->openPage(0); });
    connect(tools->addAction("割石の安定質量と被害率(&Q)"), &QAction::triggered, this,
            &MainWindow::openQuarryRock);
    connect(tools->addAction("最大流速波形の計算(&U)"), &QAction::triggered, this,
            &MainWindow::openMaxVelocityWaveform);
    tools->addSeparator();
    pending(tools->addAction("沖波と潮位から波動流速／波高の時系列を計算(&V)"));
    pending(tools->addAction("底面流速の振幅と周期から波高の時系列を計算(&H)"));
    pending(tools->addAction("波周期・波高・水深から波長・波動流速の時系列を計算(&L)"));
    pending(tools->addAction("参照点での波浪・潮位から波動流速を経験的に推定(&E)"));
    tools->addSeparator();
    pending(tools->addAction("水面変位時系列から底面波動流速を計算(&B)"));

    // The menu title itself is the command.
    QAction* coefficients = bar->addAction("係数(&C)");
    connect(coefficients, &QAction::triggered, this, [this] {
        dialogOpener_ = nullptr;
        openCoefficientDialog(-1);
    });

    QMenu* help = bar->addMenu("ヘルプ(&H)");
    connect(help->addAction("目次"), &QAction::triggered, this,
            [this] { openHelpTopic(HelpViewer::contentsTopic()); });
    help->addSeparator();
    const std::pair<const char*, const char*> topics[] = {{"本ソフトウェアについて(&O)", "Outline"},
                                                          {"基本計算(&B)", "BasicCal"},
                                                          {"ツール(&T)", "Tool"},
                                                          {"定数(&C)", "Constant"},
                                                          {"グラフの操作(&G)", "Graph"},
                                                          {"入力データ(&D)", "InputData"}};
    for (const auto& [text, topic] : topics) {
        QString name = topic;
        connect(help->addAction(text), &QAction::triggered, this,
                [this, name] { openHelpTopic(name); });
        if (name == "Constant" || name == "InputData")
            help->addSeparator();
    }
    connect(help->addAction("バージョン情報(&V)"), &QAction::triggered, this,
            &MainWindow::showAbout);
}

void MainWindow::buildToolBar() {
    QToolBar* bar = addToolBar("ToolBar1");
    bar->setObjectName("ToolBar1");
    bar->setIconSize(QSize(32, 32));
    bar->setMovable(false);
    auto button = [bar](const char* icon, const char* hint) {
        QAction* action = bar->addAction(toolbarIcon(icon), hint);
        action->setToolTip(hint);
        action->setStatusTip(hint);
        return action;
    };
    connect(button("profile", "地形断面データの作成"), &QAction::triggered, this,
            &MainWindow::openProfileEditor);
    connect(button("shoaling", "波の浅水変形"), &QAction::triggered, this,
            &MainWindow::openShoaling);
    connect(button("sediment", "底質粒子の移動"), &QAction::triggered, this,
            [this] { sedimentWindow_->openPage(1); });
    bar->addSeparator();
    connect(button("calculate", "計算の実行"), &QAction::triggered, this, &MainWindow::calculate);
    bar->addSeparator();
    connect(button("help", "ヘルプ"), &QAction::triggered, this, &MainWindow::contextHelp);
}

QAction* MainWindow::findAction(const QString& text) const {
    for (QAction* top : menuBar()->actions()) {
        if (top->menu() == nullptr) {
            if (top->text() == text)
                return top;
            continue;
        }
        for (QAction* item : top->menu()->actions()) {
            if (!item->isSeparator() && item->text() == text)
                return item;
        }
    }
    for (QToolBar* bar : findChildren<QToolBar*>()) {
        for (QAction* item : bar->actions()) {
            if (!item->isSeparator() && item->text() == text)
                return item;
        }
    }
    return nullptr;
}

void MainWindow::calculate() {
    int page = tabs_->currentIndex();
    if (page >= 0 && page < kPageCount)
        pages_[page]->calculate();
}

void MainWindow::contextHelp() {
    int page = tabs_->currentIndex();
    if (page >= 0 && page < kPageCount) {
        openHelpTopic(pages_[page]->helpTopic());
    } else {
        openHelpTopic(HelpViewer::contentsTopic());
    }
}

void MainWindow::openHelpTopic(const QString& topic) {
    helpViewer_->showTopic(topic);
    // Help asked for from a modal dialog (the coefficient dialog's "ヘルプ") must stay usable
    // while that dialog is open: a window belonging to the dialog is not blocked by it.
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* owner = (modal != nullptr ? modal : this)->windowHandle();
    if (QWindow* viewer = helpViewer_->windowHandle(); viewer != nullptr && owner != nullptr)
        viewer->setTransientParent(owner);
}

void MainWindow::openQuarryRock() {
    quarryRockDialog_->setSettingsPath(iniFL_);
    quarryRockDialog_->exec();
}

void MainWindow::showAbout() {
    aboutBox_->exec();
}

void MainWindow::openMaxVelocityWaveform() {
    maxVelocityDialog_->setSettingsPath(iniFL_);
    maxVelocityDialog_->show();
    maxVelocityDialog_->raise();
    maxVelocityDialog_->activateWindow();
}

void MainWindow::openShoaling() {
    shoalingWindow_->setSettingsPath(iniFL_);
    // The Fourier velocity takes the steady-wave tab's order.
    if (auto* order = steadyWaveTab()->findChild<QLineEdit*>("EditN_SFW"))
        shoalingWindow_->setFourierOrder(order->text().toStdString());
    if (auto* start = findChild<RadioGroup*>("RadioGroupStartingPoint"))
        shoalingWindow_->setWaveformStart(start->itemIndex());
    shoalingWindow_->show();
    shoalingWindow_->raise();
    shoalingWindow_->activateWindow();
}

void MainWindow::openProfileEditor() {
    profileEditor_->show();
    profileEditor_->raise();
    profileEditor_->activateWindow();
}

void MainWindow::openCoefficientDialog(int page) {
    CalculationTab* opener = dialogOpener_;
    dialogOpener_ = nullptr;
    coefficientDialog_->setSettingsPath(iniFL_);
    coefficientDialog_->prepare(page);
    int result = coefficientDialog_->exec();
    // Cancel applies the set read back from the file, so both outcomes refresh the captions.
    coefficientsApplied();
    if (result == QDialog::Accepted && opener != nullptr)
        opener->coefficientsConfirmed();
}

void MainWindow::coefficientsApplied() {
    breakerTab()->setGodaFormula(coefficients_.coefficients().GodaBreakerFormula);
    steadyWaveTab()->coefficientsChanged();
}

void MainWindow::pageChanged(int page) {
    if (!started_)
        return;
    if (shownPage_ >= 0 && shownPage_ < kPageCount)
        pages_[shownPage_]->tabHidden();
    shownPage_ = page;
    if (page >= 0 && page < kPageCount)
        pages_[page]->tabShown();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!started_)
        startUp();
}

// First show: settings, the coefficient set, tab 0 with its table.
void MainWindow::startUp() {
    started_ = true;
    // The help pages are built in, so there is no help file path to set. The data set is
    // ready once constructed; what its header dialog prepares on first show (grid, unit
    // boxes) comes with that dialog.
    iniFL_ = options_.settingsPath;
    loadSettings();
    if (!iniFL_.empty()) {
        try {
            coefficients_.readParameters(iniFL_);
        } catch (const CalcError& e) {
            // A stored coefficient that is not a number: the values before it are applied.
            prompts_->error(e.what());
        }
    }
    coefficientsApplied();
    breakerTab()->breakerIndex()->setCurrentIndex(0);
    tabs_->blockSignals(true);
    tabs_->setCurrentIndex(SteadyWave);
    tabs_->blockSignals(false);
    shownPage_ = SteadyWave;
    pages_[SteadyWave]->tabShown();
}

namespace {
// The settings file keeps a font's name, size and colour; weight and slant are the chart's.
FontSetting toSetting(const ChartFont& font) {
    return {font.family, font.pointSize, static_cast<int>(font.color)};
}
ChartFont fromSetting(const FontSetting& setting, ChartFont font) {
    font.family = setting.name;
    if (setting.size >= 1)
        font.pointSize = setting.size;
    font.color = static_cast<ChartColor>(setting.color) & 0xFFFFFFu;
    return font;
}
}  // namespace

void MainWindow::loadSettings() {
    settings_.window = clientGeometry(*this);
    settings_.graphTitle = toSetting(graphWindow_->titleFont());
    settings_.graphAxisTitle = toSetting(graphWindow_->axisTitleFont());
    if (iniFL_.empty())
        return;
    const IniFile ini = IniFile::load(iniFL_);
    if (ini.unreadable()) {
        prompts_->information("設定ファイル " + iniFL_ + " を読めません。既定の値で始めます。");
        return;
    }
    readMainWindowSettings(ini, settings_);
    // The stored geometry is kept on a screen: a size beyond it would make a window of
    // gigabytes and lock the desktop, a position outside every screen a window nobody can
    // reach.
    placeWindow(*this, settings_.window);
    settings_.window = clientGeometry(*this);
    graphWindow_->setTitleFont(fromSetting(settings_.graphTitle, graphWindow_->titleFont()));
    graphWindow_->setAxisTitleFont(
        fromSetting(settings_.graphAxisTitle, graphWindow_->axisTitleFont()));
    for (CalculationTab* page : pages_)
        page->loadSettings(settings_);
}

void MainWindow::saveSettings() {
    if (iniFL_.empty())
        return;
    settings_.window = clientGeometry(*this);
    settings_.graphTitle = toSetting(graphWindow_->titleFont());
    settings_.graphAxisTitle = toSetting(graphWindow_->axisTitleFont());
    for (CalculationTab* page : pages_)
        page->storeSettings(settings_);
    try {
        saveMainWindowSettings(iniFL_, settings_);
    } catch (const CalcError& e) {
        prompts_->error(e.what());
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    saveSettings();
    helpViewer_->close();
    graphWindow_->close();
    tableWindow_->close();
    maxVelocityDialog_->close();
    shoalingWindow_->close();
    QMainWindow::closeEvent(event);
}

}  // namespace nagiro::gui
