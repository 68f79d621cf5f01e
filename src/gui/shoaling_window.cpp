/*
 * Builds the shoaling tool window and keeps its widgets in step with a ShoalingForm, which owns
 * the inputs and decides what is shown. Each user choice follows one order: readInputs copies the
 * widgets into the form, the form is changed, and showInputs copies the form back under loading_
 * before applyState shows, hides and enables controls. calculate runs the march synchronously on a
 * copy of the inputs and coefficients, and a progress callback pumps events so that a second click
 * on the same button can cancel it. A finished run is kept in result_ with a snapshot of its
 * inputs in ranInputs_, and showResult draws the charts and table from them. Programmatic show and
 * hide load and save the window's settings section when a settings path is set.
 */
#include "shoaling_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/calc_error.h"
#include "screen_areas.h"
#include "settings/ini_file.h"
#include "table_menu.h"

namespace nagiro::gui {

// ownFileDialogs_ is declared before fileDialogs_, so it already exists when fileDialogs_ takes
// its pointer; setFileDialogs can later redirect the pointer while the owned dialogs stay alive.
ShoalingWindow::ShoalingWindow(const TabContext* context, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ctx_(context),
      ownFileDialogs_(std::make_unique<QtFileDialogs>(this)),
      fileDialogs_(ownFileDialogs_.get()) {
    setObjectName("FrmShoaling");
    setWindowTitle("波の浅水変形");

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName("ToolBar1");
    // The toolbar actions are kept as members so that setRunning can disable them during a march.
    printAction_ = toolbar->addAction("印刷プレビュー", this, &ShoalingWindow::openPrintPreview);
    graphDataAction_ =
        toolbar->addAction("グラフデータの保存", this, &ShoalingWindow::saveGraphData);
    helpAction_ = toolbar->addAction("ヘルプ", this,
                                     [this] { emit helpRequested(QStringLiteral("Shoaling")); });

    // The charts: the wave height over the velocity (two thirds of its height, so that the
    // velocity axis keeps room for its labels), and the densities.
    heightChart_ = new ToolChart("ChartHeight", ctx_->prompts, fileDialogs_, this);
    velocityChart_ = new ToolChart("ChartVelocity", ctx_->prompts, fileDialogs_, this);
    distributionChart_ = new ToolChart("ChartDistribution", ctx_->prompts, fileDialogs_, this);
    // Each chart's share of the vertical splitter follows its stretch factor, and the user can
    // still drag the divider.
    auto* heightPage = new QSplitter(Qt::Vertical);
    heightPage->setObjectName("TabSheetHeight");
    heightPage->addWidget(heightChart_);
    heightPage->addWidget(velocityChart_);
    heightPage->setStretchFactor(0, 3);
    heightPage->setStretchFactor(1, 2);
    chartPages_ = new QTabWidget;
    chartPages_->setObjectName("PageControlChart");
    chartPages_->addTab(heightPage, "水深変化");
    chartPages_->addTab(distributionChart_, "波高分布");

    pages_ = new QTabWidget;
    pages_->setObjectName("PageControl1");
    // Pages scroll rather than make the window taller than a small screen.
    const auto scrolled = [](QWidget* page) {
        auto* area = new QScrollArea;
        area->setWidget(page);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        return area;
    };
    pages_->addTab(scrolled(buildMethodPage()), "計算方法");
    pages_->addTab(scrolled(buildWavePage()), "沖波と潮位");
    pages_->addTab(scrolled(buildProfilePage()), "海底断面");
    pages_->addTab(scrolled(buildDisplayPage()), "表示");
    pages_->addTab(scrolled(buildPointsPage()), "推定位置");
    // Inputs of the run that this window does not show as fields of its own.
    for (auto member : {&ShoalingInputs::distanceColumn, &ShoalingInputs::depthColumn,
                        &ShoalingInputs::fourierOrder})
        fields_.make(member, this)->hide();

    calculate_ = new QPushButton("計算", this);
    calculate_->setObjectName("BitBtnCal");
    coefficientButton_ = new QPushButton("係数の設定", this);
    coefficientButton_->setObjectName("ButtonCoefficient");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("ProgressBar1");
    progress_->setRange(0, 100);
    progress_->setValue(0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate_);
    buttons->addWidget(coefficientButton_);
    auto* panel = new QWidget;
    panel->setObjectName("PanelSettings");
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(pages_, 1);
    panelLayout->addLayout(buttons);
    panelLayout->addWidget(progress_);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName("Splitter1");
    splitter_->addWidget(chartPages_);
    splitter_->addWidget(panel);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);

    status_ = new QStatusBar(this);
    status_->setObjectName("StatusBar1");
    statusText_ = new QLabel(status_);
    // A fixed width keeps the status bar from reflowing as the readout text changes length.
    statusText_->setFixedWidth(200);
    status_->addWidget(statusText_);
    // All three charts report to the same label, so the readout is always that of the last chart
    // the pointer moved over.
    for (ToolChart* chart : {heightChart_, velocityChart_, distributionChart_})
        connect(chart, &ToolChart::readoutChanged, statusText_, &QLabel::setText);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 0);
    outer->addWidget(toolbar);
    outer->addWidget(splitter_, 1);
    outer->addWidget(status_);

    connect(calculate_, &QPushButton::clicked, this, &ShoalingWindow::calculate);
    connect(coefficientButton_, &QPushButton::clicked, this,
            [this] { emit coefficientDialogRequested(1); });
    // The loading_ guard matters here: showInputs calls setChecked on these boxes, and without it
    // each toggle would read half-updated widgets back into the form.
    for (QCheckBox* box : {logScale_, depthOverL0_, relativeHeight_}) {
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!loading_)
                readInputs();
        });
    }
    connect(distributionReference_, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_)
            readInputs();
    });
    // The chart side gets whatever the panel leaves; for example, width 1000 with panelWidth 300
    // gives the splitter sizes 700 and 300.
    resize(settings_.width, settings_.height);
    splitter_->setSizes({settings_.width - settings_.panelWidth, settings_.panelWidth});
    // Before any run, result_ is empty, so showResult draws the charts from the choices on screen.
    showInputs();
    showResult();
}

ShoalingWindow::~ShoalingWindow() = default;

// Only the pointer is replaced; the owned default dialogs stay in ownFileDialogs_, and each chart
// is given the same dialogs so that their file prompts also go through the replacement.
void ShoalingWindow::setFileDialogs(FileDialogs* dialogs) {
    fileDialogs_ = dialogs;
    for (ToolChart* chart : {heightChart_, velocityChart_, distributionChart_})
        chart->setFileDialogs(dialogs);
}

// The order goes through the form and then fields_.load, because the fourier order field is one of
// the hidden fields made in the constructor. A running march keeps the order it started with.
void ShoalingWindow::setFourierOrder(const std::string& order) {
    if (running_)
        return;
    form_.inputs().run.fourierOrder = order;
    fields_.load(form_.inputs().run);
}

// loading_ is raised around the update, as in showInputs, so handlers guarded by it treat this as
// a programmatic change.
void ShoalingWindow::setWaveformStart(int index) {
    if (running_)
        return;
    form_.inputs().run.downCrossing = index == 1;
    loading_ = true;
    waveformStart_->setItemIndex(index);
    loading_ = false;
}

// Looks the member up in kShoalingTextInputs and finds the edit by its widget name. It gives
// nullptr for a member that is not in the table, and applyState dereferences the result, so
// members passed from there must be listed.
QLineEdit* ShoalingWindow::field(std::string ShoalingInputs::*member) const {
    for (const auto& in : kShoalingTextInputs) {
        if (in.member == member)
            return findChild<QLineEdit*>(in.widget);
    }
    return nullptr;
}

// Reading the inputs first keeps text typed into the fields, which showInputs would otherwise
// overwrite with the form's older values.
void ShoalingWindow::selectModel(TransformationKind model) {
    readInputs();
    form_.setModel(model);
    showInputs();
}

void ShoalingWindow::selectProfileFromFile(bool fromFile) {
    readInputs();
    // When switching to a file that is named but not yet loaded, the radio is set and the file is
    // read first, so the form already knows whether a profile loaded when setProfileFromFile
    // decides.
    if (fromFile && !form_.profileLoaded() && !form_.inputs().run.profileFile.empty()) {
        loading_ = true;
        profileChoice_->setItemIndex(1);
        loading_ = false;
        form_.inputs().profileFromFile = true;
        detectColumns();
        if (!form_.profileLoaded())
            loadProfile();
    }
    // This is taken before setProfileFromFile, so it describes the abscissa as it was before the
    // switch.
    const bool wasDepth = !form_.inputs().run.distanceAxis;
    const std::string message = form_.setProfileFromFile(fromFile);
    showInputs();
    if (!message.empty()) {
        // With a message, a loaded profile and a depth abscissa before the switch, the display
        // page is opened so that the abscissa choice is in view when the message shows.
        if (form_.profileLoaded() && wasDepth)
            pages_->setCurrentIndex(DisplayPage);
        ctx_->prompts->information(message);
    }
    showResult();
}

void ShoalingWindow::selectDistanceAxis(bool distance) {
    readInputs();
    form_.setDistanceAxis(distance);
    showInputs();
}

void ShoalingWindow::setVelocity(bool on) {
    readInputs();
    form_.setVelocity(on);
    showInputs();
    // The velocity chart is cleared with the option.
    ChartModel cleared = velocityChart_->model();
    for (ChartSeries& s : cleared.series)
        s.clear();
    velocityChart_->show(std::move(cleared));
}

void ShoalingWindow::selectVelocityMethod(GodaVelocityMethod method) {
    readInputs();
    form_.setVelocityMethod(method);
    showInputs();
}

void ShoalingWindow::setShowDistribution(bool on) {
    readInputs();
    form_.inputs().showDistribution = on;
    showInputs();
}

// The widgets into the form's inputs.
void ShoalingWindow::readInputs() {
    ShoalingWindowInputs& in = form_.inputs();
    fields_.store(in.run);
    // The enum casts rely on the radio and combo indices following the enums' order.
    in.run.model = static_cast<TransformationKind>(model_->itemIndex());
    in.run.friction = friction_->isChecked();
    in.run.frictionVelocity = frictionMethod_->itemIndex();
    in.run.velocity = velocity_->isChecked();
    in.run.velocityMethod = static_cast<GodaVelocityMethod>(velocityMethod_->currentIndex());
    in.run.breakerRule = breakerRule_->itemIndex();
    in.run.breakerVelocity = breakerVelocity_->itemIndex();
    in.run.downCrossing = waveformStart_->itemIndex() == 1;
    in.run.heightDefinition = heightDefinition_->itemIndex();
    in.run.periodDefinition = periodDefinition_->itemIndex();
    in.observationIndex = observation_->itemIndex();
    in.profileFromFile = profileChoice_->itemIndex() == 1;
    // An empty combo box reports -1; in that case the stored column index is kept instead of being
    // overwritten.
    if (distanceColumn_->currentIndex() >= 0)
        in.distanceIndex = distanceColumn_->currentIndex();
    if (depthColumn_->currentIndex() >= 0)
        in.depthIndex = depthColumn_->currentIndex();
    in.run.distanceAxis = abscissa_->itemIndex() == 1;
    in.logScale = logScale_->isChecked();
    in.depthOverL0 = depthOverL0_->isChecked();
    in.relativeHeight = relativeHeight_->isChecked();
    // The statistic selector is rebuilt by buildStatisticSelector and can be briefly without a
    // selection; -1 leaves the stored choice unchanged.
    if (statistic_->itemIndex() >= 0)
        in.statistic = statistic_->itemIndex();
    in.showDistribution = showDistribution_->isChecked();
    in.distributionReference = distributionReference_->currentIndex();
    in.run.velocityDisplay = velocityDisplay_->itemIndex();
}

// The form's inputs and state into the widgets.
void ShoalingWindow::showInputs() {
    // Every setter below can emit change signals; loading_ stays raised until all widgets hold the
    // form's values, so no handler reads a mix of old and new.
    loading_ = true;
    const ShoalingWindowInputs& in = form_.inputs();
    fields_.load(in.run);
    model_->setItemIndex(static_cast<int>(in.run.model));
    friction_->setChecked(in.run.friction);
    frictionMethod_->setItemIndex(in.run.frictionVelocity);
    velocity_->setChecked(in.run.velocity);
    velocityMethod_->setCurrentIndex(static_cast<int>(in.run.velocityMethod));
    breakerRule_->setItemIndex(in.run.breakerRule);
    breakerVelocity_->setItemIndex(in.run.breakerVelocity);
    waveformStart_->setItemIndex(in.run.downCrossing ? 1 : 0);
    heightDefinition_->setItemIndex(in.run.heightDefinition);
    periodDefinition_->setItemIndex(in.run.periodDefinition);
    observation_->setItemIndex(in.observationIndex);
    profileChoice_->setItemIndex(in.profileFromFile ? 1 : 0);
    abscissa_->setItemIndex(in.run.distanceAxis ? 1 : 0);
    logScale_->setChecked(in.logScale);
    depthOverL0_->setChecked(in.depthOverL0);
    relativeHeight_->setChecked(in.relativeHeight);
    // The selector is rebuilt before its index is set, because its buttons can change with the
    // model and an index set on the old buttons would be lost.
    buildStatisticSelector();
    statistic_->setItemIndex(in.statistic);
    showDistribution_->setChecked(in.showDistribution);
    distributionReference_->setCurrentIndex(in.distributionReference);
    velocityDisplay_->setItemIndex(in.run.velocityDisplay);
    loading_ = false;
    applyState();
}

// What the form says shows, hides, enables and renames.
void ShoalingWindow::applyState() {
    const ShoalingFormState& s = form_.state();
    observation_->setEnabled(s.observationChoiceEnabled);
    field(&ShoalingInputs::observation)->setVisible(s.observationFieldVisible);
    observationLabel_->setVisible(s.observationFieldVisible);
    observationLabel_->setText(QString::fromUtf8(s.observationLabel));
    frictionGroup_->setVisible(s.frictionVisible);
    frictionMethod_->setVisible(s.frictionMethodVisible);
    velocitySettings_->setVisible(s.velocitySettingsVisible);
    velocityDisplay_->setVisible(s.velocityDisplayVisible);
    velocityChart_->setVisible(s.velocityDisplayVisible);
    QLineEdit* z = field(&ShoalingInputs::velocityZ);
    z->setEnabled(s.velocityDisplayVisible);
    z->setReadOnly(s.zReadOnly);
    velocityMethod_->setEnabled(s.velocityMethodEnabled);
    // breaker, elfrink and rovoda map to tabs 0, 1 and 2; any other page gives -1, which hides the
    // whole tab widget. Otherwise exactly one tab is visible and made current.
    const int page = s.velocityPage == VelocityPage::breaker   ? 0
                     : s.velocityPage == VelocityPage::elfrink ? 1
                     : s.velocityPage == VelocityPage::rovoda  ? 2
                                                               : -1;
    for (int i = 0; i < velocityPages_->count(); ++i)
        velocityPages_->setTabVisible(i, i == page);
    velocityPages_->setVisible(page >= 0);
    if (page >= 0)
        velocityPages_->setCurrentIndex(page);
    breakerRule_->button(2)->setVisible(s.ratioOptionVisible);
    field(&ShoalingInputs::ratioLimit)->setVisible(s.ratioOptionVisible);
    // The four display buttons take their captions and enabled flags from the state's parallel
    // arrays, so the arrays must hold at least four entries.
    for (int i = 0; i < 4; ++i) {
        velocityDisplay_->button(i)->setText(
            QString::fromUtf8(s.velocityDisplays[static_cast<size_t>(i)]));
        velocityDisplay_->button(i)->setEnabled(s.velocityDisplayEnabled[static_cast<size_t>(i)]);
    }
    slopeGroup_->setVisible(s.slopeGroupVisible);
    fileGroup_->setVisible(s.fileGroupVisible);
    abscissa_->setEnabled(s.abscissaEnabled);
    pointsLabel_->setText(QString::fromUtf8(s.pointsLabel));
    depthOverL0_->setVisible(s.depthOverL0Visible);
    chartPages_->setTabVisible(DistributionChartPage, form_.inputs().showDistribution);
    // While a march runs, setRunning owns the button, which must stay enabled as "中止".
    if (!running_)
        calculate_->setEnabled(s.calculateEnabled);
}

void ShoalingWindow::setRunning(bool running) {
    running_ = running;
    pages_->setEnabled(!running);
    coefficientButton_->setEnabled(!running);
    printAction_->setEnabled(!running);
    graphDataAction_->setEnabled(!running);
    calculate_->setText(running ? "中止" : "計算");
    // While running, the button is always enabled so the march can be stopped; otherwise the form
    // decides whether a calculation may start.
    calculate_->setEnabled(running || form_.state().calculateEnabled);
}

void ShoalingWindow::calculate() {
    // This branch is reached through processEvents inside the progress callback below; it only
    // sets the flag, and the callback returns false at the next report.
    if (running_) {
        cancel_ = true;
        return;
    }
    readInputs();
    Prompts& prompts = *ctx_->prompts;
    ShoalingInputs in;
    ShoalingDialogSettings dialog;
    try {
        in = form_.runInputs();
        dialog.surfBeatSections = ctx_->coefficients->surfBeatSections();
        dialog.frictionFactorModel = ctx_->coefficients->frictionFactorModel();
    } catch (const CalcError& e) {
        // An error in the observation input opens the wave page, so that the field the failure
        // names is on screen.
        if (e.input() == "observation")
            pages_->setCurrentIndex(WavePage);
        fields_.showFailure(e.failure(), prompts);
        return;
    }
    // The march reads its own copy: a coefficient dialog opened meanwhile changes nothing.
    const CoefficientSet coefficients = ctx_->coefficients->coefficients();
    cancel_ = false;
    setRunning(true);
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    // Starting at -1 makes the first report always update the bar; after that, the bar is set only
    // when the percentage changes.
    int shown = -1;
    // The callback captures locals by reference; this is valid because runShoaling returns before
    // this frame ends.
    const ProgressCallback progress = [&](int percent) {
        if (percent != shown) {
            shown = percent;
            progress_->setValue(std::clamp(percent, 0, 100));
        }
        // Events (the cancel among them) are taken every 50 ms, not at every step.
        if (sinceEvents.elapsed() >= 50) {
            QApplication::processEvents();
            sinceEvents.restart();
        }
        if (progressHook_)
            progressHook_(percent);
        // Returning false asks runShoaling to stop.
        return !cancel_;
    };
    ShoalingResult result = runShoaling(in, coefficients, dialog, prompts, true, progress);
    setRunning(false);
    progress_->setValue(0);
    cancel_ = false;
    fields_.showFailure(result.failure, prompts);
    // A failed run that produced neither march nor points leaves the previous result and its
    // charts in place.
    if (result.failed() && result.run.march.empty() && result.run.points.empty())
        return;
    result_ = std::move(result);
    ranInputs_ = form_.inputs();
    // The snapshot keeps the window inputs as they were, with the run inputs replaced by the
    // validated copy the march used, so later redraws show this run even after the user edits
    // fields.
    ranInputs_.run = in;
    showResult();
    // The points page is opened only for a complete, successful run that found points.
    if (!result_.run.points.empty() && !result_.failed() && !result_.stoppedByUser)
        pages_->setCurrentIndex(PointsPage);
    chartPages_->setCurrentIndex(HeightChartPage);
}

ProfileOutline ShoalingWindow::outline() const {
    const ShoalingInputs& run = form_.inputs().run;
    // If either end is unreadable, an empty outline is returned instead of failing, so the charts
    // can still be drawn while a field is being edited.
    double xon = 0, xoff = 0;
    try {
        xon = readFloat(run.onshoreEnd);
        xoff = readFloat(run.offshoreEnd);
    } catch (const CalcError&) {
        return {};
    }
    if (form_.inputs().profileFromFile)
        return profileOutline(profile_.distances, profile_.depths, xon, xoff);
    try {
        return planeSlopeOutline(readFloat(run.slope), xon, xoff);
    } catch (const CalcError&) {
        return {};
    }
}

// The charts and the table of the last run, as the display choices stand.
void ShoalingWindow::showResult() {
    // The charts show a run as it was asked for; before any run, the choices on screen.
    const bool ran = !result_.grid.rows.empty();
    const ShoalingWindowInputs& shown = ran ? ranInputs_ : form_.inputs();
    const ShoalingOffshore offshore =
        shoalingOffshore(shown.run, ctx_->coefficients->coefficients());
    ShoalingCharts charts = shoalingCharts(result_, shown, offshore, outline());
    const std::array<ShoalingChartFonts, 3>& fonts = settings_.fonts;
    ChartModel* models[3] = {&charts.height, &charts.velocity, &charts.distribution};
    for (size_t i = 0; i < 3; ++i) {
        ChartModel& m = *models[i];
        auto toFont = [](const FontSetting& f, ChartFont font) {
            font.family = f.name;
            font.pointSize = f.size;
            // Only the low 24 bits of the stored colour are kept; for example, a stored -1 (all
            // bits set) becomes 0xFFFFFF.
            font.color = static_cast<ChartColor>(f.color) & 0xFFFFFFu;
            return font;
        };
        m.title.font = toFont(fonts[i].title, m.title.font);
        m.bottom.titleFont = toFont(fonts[i].xAxisTitle, m.bottom.titleFont);
        m.left.titleFont = toFont(fonts[i].yAxisTitle, m.left.titleFont);
        // The right axis title has no stored font of its own and takes the left one.
        m.right.titleFont = m.left.titleFont;
    }
    heightChart_->show(std::move(charts.height));
    velocityChart_->show(std::move(charts.velocity));
    distributionChart_->show(std::move(charts.distribution));

    const ResultGrid& grid = result_.grid;
    table_->clear();
    // The table keeps at least two rows and one column even when empty; rows shorter than the
    // widest row leave their trailing cells empty.
    table_->setRowCount(std::max<int>(2, static_cast<int>(grid.rows.size())));
    size_t columns = 1;
    for (const auto& row : grid.rows)
        columns = std::max(columns, row.size());
    table_->setColumnCount(static_cast<int>(columns));
    for (size_t r = 0; r < grid.rows.size(); ++r) {
        for (size_t k = 0; k < grid.rows[r].size(); ++k) {
            table_->setItem(static_cast<int>(r), static_cast<int>(k),
                            new QTableWidgetItem(QString::fromStdString(grid.rows[r][k])));
        }
    }
    AutoSizeColumns(table_);
}

void ShoalingWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example restoring a minimized window;
    // only a programmatic show reloads the settings, so the inputs are not reset on every restore.
    if (event->spontaneous() || settingsPath_.empty())
        return;
    readInputs();
    // The current inputs are put into settings_ first, so readShoalingSettings starts from them
    // rather than from values left by an earlier show.
    settings_.inputs = form_.inputs();
    readShoalingSettings(IniFile::load(settingsPath_), settings_);
    form_.inputs() = settings_.inputs;
    form_.applyAll();
    resize(settings_.width, settings_.height);
    splitter_->setSizes({settings_.width - settings_.panelWidth, settings_.panelWidth});
    loading_ = true;
    // The text fields are loaded before detectColumns, because detectColumns reads the profile
    // file name from its field.
    fields_.load(form_.inputs().run);
    loading_ = false;
    detectColumns();
    // detectColumns reads the profile only when the titles name both columns; this covers a saved
    // file choice whose columns had to be picked by hand.
    if (form_.inputs().profileFromFile && !form_.profileLoaded())
        loadProfile();
    showInputs();
    showResult();
    chartPages_->setCurrentIndex(HeightChartPage);
    pages_->setCurrentIndex(MethodPage);
}

void ShoalingWindow::hideEvent(QHideEvent* event) {
    // As in showEvent, only a programmatic hide saves, so minimizing does not write the file.
    if (!event->spontaneous() && !settingsPath_.empty()) {
        readInputs();
        settings_.inputs = form_.inputs();
        settings_.width = width();
        settings_.height = height();
        // The splitter's sizes are trusted only when both panes are there; otherwise the previous
        // panel width is kept.
        if (splitter_->sizes().size() == 2)
            settings_.panelWidth = splitter_->sizes()[1];
        // The fonts as the charts' dialogs left them.
        const ToolChart* charts[3] = {heightChart_, velocityChart_, distributionChart_};
        for (size_t i = 0; i < 3; ++i) {
            const ChartModel& m = charts[i]->model();
            const auto toSetting = [](const ChartFont& f) {
                return FontSetting{f.family, f.pointSize, static_cast<int>(f.color)};
            };
            settings_.fonts[i].title = toSetting(m.title.font);
            settings_.fonts[i].xAxisTitle = toSetting(m.bottom.titleFont);
            settings_.fonts[i].yAxisTitle = toSetting(m.left.titleFont);
        }
        try {
            updateIniFile(settingsPath_,
                          [&](IniFile& ini) { writeShoalingSettings(ini, settings_); });
        } catch (const CalcError& e) {
            // A failed write is reported, and the window still hides.
            ctx_->prompts->error(e.what());
        }
    }
    QWidget::hideEvent(event);
}

void ShoalingWindow::closeEvent(QCloseEvent* event) {
    // A running march reads this window's state: it ends first ("中止").
    if (running_) {
        // Ignoring the event keeps the window open; the user must press "中止" and let calculate
        // return first.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace nagiro::gui
