#include "steady_wave_tab.h"

#include <QColor>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>

#include "controllers/steady_wave_graph.h"
#include "form_fields.h"
#include "graph_window.h"
#include "table_menu.h"

namespace nagiro::gui {

namespace {
const QColor kApplicableColour(190, 240, 190);
const QColor kOutOfRangeColour(255, 225, 150);
const QColor kNotSolvedColour(255, 180, 180);
}  // namespace

SteadyWaveTabWidget::SteadyWaveTabWidget(const TabContext* context, QWidget* parent)
    : CalculationTab(context, parent) {
    setObjectName("TabSheetSteadyWave");
    auto* inputs = new QFormLayout;
    depth_ = fields_.add(inputs, &SteadyWaveInputs::depth);
    period_ = fields_.add(inputs, &SteadyWaveInputs::period);
    height_ = fields_.add(inputs, &SteadyWaveInputs::height);
    calDepth_ = fields_.add(inputs, &SteadyWaveInputs::calDepth);
    order_ = fields_.make(&SteadyWaveInputs::order, this);
    orderLabel_ = new QLabel(fields_.label(&SteadyWaveInputs::order), this);
    orderLabel_->setBuddy(order_);

    theory_ = makeChoice(kSteadyWaveChoices[0], this);
    approximation_ = makeChoice(kSteadyWaveChoices[1], this);

    auto* graphBox = new QGroupBox("グラフ出力", this);
    auto* graphLayout = new QVBoxLayout(graphBox);
    surfaceLevel_ = makeFlag(kSteadyWaveFlags[0], graphBox);
    velocity_ = makeFlag(kSteadyWaveFlags[1], graphBox);
    ucProfile_ = makeFlag(kSteadyWaveFlags[2], graphBox);
    graphLayout->addWidget(surfaceLevel_);
    graphLayout->addWidget(velocity_);
    graphLayout->addWidget(ucProfile_);
    auto* graphForm = new QFormLayout;
    theta0_ = fields_.add(graphForm, &SteadyWaveInputs::theta0);
    numPoints_ = fields_.add(graphForm, &SteadyWaveInputs::outputNumPoint);
    graphLayout->addLayout(graphForm);

    grid_ = new QTableWidget(0, 2, this);
    grid_->setObjectName("StringGridWaveResult");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->horizontalHeader()->setDefaultSectionSize(190);
    grid_->verticalHeader()->setDefaultSectionSize(25);
    // The shared copy menu and cell painting of every result grid.
    AttachTablePopupMenu(grid_);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    statusUrsell_ = new QLabel(status);
    statusUrsell_->setFixedWidth(320);
    statusLimit_ = new QLabel(status);
    statusLimit_->setFixedWidth(150);
    status->addWidget(statusUrsell_);
    status->addWidget(statusLimit_);

    auto* left = new QVBoxLayout;
    left->addLayout(inputs);
    // The celerity choice stands beside the theories it belongs to: below them it would make
    // the column taller than the window's design height.
    // The Fourier order shares that place: the two are never shown together.
    auto* orderRow = new QHBoxLayout;
    orderRow->addWidget(orderLabel_);
    orderRow->addWidget(order_);
    auto* theoryOptions = new QVBoxLayout;
    theoryOptions->addWidget(approximation_);
    theoryOptions->addLayout(orderRow);
    theoryOptions->addStretch(1);
    auto* methodRow = new QHBoxLayout;
    methodRow->addWidget(theory_, 0, Qt::AlignTop);
    methodRow->addLayout(theoryOptions);
    left->addLayout(methodRow);
    left->addWidget(graphBox);
    compare_ = new QPushButton("理論の比較", this);
    compare_->setObjectName("ButtonCompareTheories");
    diagram_ = new QPushButton("Le Méhauté 図", this);
    diagram_->setObjectName("ButtonLeMehauteDiagram");
    auto* compareRow = new QHBoxLayout;
    compareRow->addWidget(compare_);
    compareRow->addWidget(diagram_);
    left->addLayout(compareRow);
    connect(compare_, &QPushButton::clicked, this, [this] { compareTheories(false); });
    connect(diagram_, &QPushButton::clicked, this, [this] { compareTheories(true); });
    left->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addWidget(grid_, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(row, 1);
    page->addWidget(status);

    for (QWidget* shown : {static_cast<QWidget*>(approximation_), static_cast<QWidget*>(order_),
                           static_cast<QWidget*>(orderLabel_)})
        keepPlaceWhenHidden(shown);
    connect(theory_, &RadioGroup::itemIndexChanged, this, [this] { applyTheoryVisibility(); });
    // Enter moves the focus down the first three fields; it never calculates.
    connect(depth_, &QLineEdit::returnPressed, period_, [this] { period_->setFocus(); });
    connect(period_, &QLineEdit::returnPressed, height_, [this] { height_->setFocus(); });
    // The graph boxes follow the core's rule: the crest profile excludes the two time series.
    const std::pair<QCheckBox*, SteadyWaveGraphBox> boxes[] = {
        {surfaceLevel_, SteadyWaveGraphBox::SurfaceLevel},
        {velocity_, SteadyWaveGraphBox::Velocity},
        {ucProfile_, SteadyWaveGraphBox::UcProfile}};
    for (const auto& [box, which] : boxes) {
        connect(box, &QCheckBox::toggled, this, [this, which](bool checked) {
            SteadyWaveGraphFlags flags =
                applySteadyWaveGraphCheck(this->inputs().graph, which, checked);
            QSignalBlocker a(surfaceLevel_), b(velocity_), c(ucProfile_);
            surfaceLevel_->setChecked(flags.surfaceLevel);
            velocity_->setChecked(flags.velocity);
            ucProfile_->setChecked(flags.ucProfile);
        });
    }
    connect(height_, &QLineEdit::textChanged, this, [this] { refreshStatus(); });
    connect(period_, &QLineEdit::textChanged, this, [this] { refreshStatus(); });
    connect(depth_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (depthTextRefreshesStatus(text.toStdString()))
            refreshStatus();
    });
    applyTheoryVisibility();
}

SteadyWaveInputs SteadyWaveTabWidget::inputs() const {
    SteadyWaveInputs in;
    fields_.store(in);
    kSteadyWaveChoices[0].set(in, theory_->itemIndex());
    kSteadyWaveChoices[1].set(in, approximation_->itemIndex());
    kSteadyWaveFlags[0].set(in, surfaceLevel_->isChecked());
    kSteadyWaveFlags[1].set(in, velocity_->isChecked());
    kSteadyWaveFlags[2].set(in, ucProfile_->isChecked());
    return in;
}

void SteadyWaveTabWidget::applyTheoryVisibility() {
    auto theory = static_cast<WaveTheory>(theory_->itemIndex());
    approximation_->setVisible(showsStokesApproximation(theory));
    order_->setVisible(showsFourierOrder(theory));
    orderLabel_->setVisible(showsFourierOrder(theory));
}

void SteadyWaveTabWidget::showStatus() {
    if (auto status = refreshSteadyWaveStatus(inputs(), coefficients())) {
        statusUrsell_->setText(QString::fromStdString(status->ursell));
        statusLimit_->setText(QString::fromStdString(status->limit));
    }
}

void SteadyWaveTabWidget::refreshStatus() {
    guarded([this] { showStatus(); });
}

void SteadyWaveTabWidget::coefficientsChanged() {
    try {
        showStatus();
    } catch (const CalcError&) {
        // A field that is not a number leaves the panels as they were; the run will say so.
    }
}

void SteadyWaveTabWidget::tabShown() {
    applyTheoryVisibility();
    refreshStatus();
    calculate();
}

void SteadyWaveTabWidget::calculate() {
    GraphWindow* graph = graphWindow();
    const SteadyWaveResult result =
        graph != nullptr ? runSteadyWave(inputs(), coefficients(), prompts(), graph->model())
                         : runSteadyWave(inputs(), coefficients(), prompts());
    // The run changes the chart as it changes the window; a run stopped before its graph
    // preparation leaves it as it was.
    if (graph != nullptr) {
        graph->model() = result.chart;
        if (result.graphShown)
            graph->present();
        graph->updateChart();
    }
    // Whatever rows the run wrote are shown; a run that stopped while reading its fields
    // clears the grid, so that the previous run's numbers never stand under its message.
    if (!result.grid.rows.empty()) {
        showGrid(result.grid);
        appendWarningRows(result.warnings);
    } else if (result.failed()) {
        grid_->clearContents();
        grid_->setRowCount(0);
    }
    // Notes on a run that went on (a Fourier order raised where the series had not converged).
    for (const std::string& warning : result.warnings)
        prompts().information(warning);
    fields_.showFailure(result.failure, prompts());
}

void SteadyWaveTabWidget::compareTheories(bool diagram) {
    GraphWindow* graph = graphWindow();
    const TheoryComparisonResult result =
        graph != nullptr ? runTheoryComparison(inputs(), coefficients(), graph->model())
                         : runTheoryComparison(inputs(), coefficients());
    if (!result.grid.rows.empty()) {
        showGrid(result.grid);
        colourVerdicts(result);
        // The reasons are long: the theory columns stay narrow enough for all four to show,
        // and a cut cell shows its whole text as a tool tip.
        constexpr int kWidestTheoryColumn = 200;
        for (int c = 1; c < grid_->columnCount(); ++c)
            grid_->setColumnWidth(c, std::min(grid_->columnWidth(c), kWidestTheoryColumn));
        for (int r = 0; r < grid_->rowCount(); ++r) {
            for (int c = 1; c < grid_->columnCount(); ++c) {
                if (QTableWidgetItem* item = grid_->item(r, c))
                    item->setToolTip(item->text());
            }
        }
    }
    if (graph != nullptr && !result.failed()) {
        graph->model() = diagram ? result.diagram : result.profiles;
        graph->present();
        graph->updateChart();
    }
    for (const std::string& warning : result.warnings)
        prompts().information(warning);
    fields_.showFailure(result.failure, prompts());
}

void SteadyWaveTabWidget::colourVerdicts(const TheoryComparisonResult& result) {
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const QTableWidgetItem* label = grid_->item(r, 0);
        if (label == nullptr || label->text() != "判定")
            continue;
        for (size_t c = 0; c < result.columns.size(); ++c) {
            QTableWidgetItem* cell = grid_->item(r, static_cast<int>(c) + 1);
            if (cell == nullptr)
                continue;
            switch (result.columns[c].verdict) {
                case Verdict::Applicable:
                    cell->setBackground(kApplicableColour);
                    break;
                case Verdict::OutOfRange:
                    cell->setBackground(kOutOfRangeColour);
                    break;
                case Verdict::NotSolved:
                    cell->setBackground(kNotSolvedColour);
                    break;
            }
        }
    }
}

void SteadyWaveTabWidget::appendWarningRows(const std::vector<std::string>& warnings) {
    // A result outside the theory's validity carries its warning under the numbers, in the
    // colour of an out-of-range verdict, so that a copied or printed table keeps it.
    for (const std::string& warning : warnings) {
        const int row = grid_->rowCount();
        grid_->setRowCount(row + 1);
        auto* label = new QTableWidgetItem(QStringLiteral("警告"));
        auto* text = new QTableWidgetItem(QString::fromStdString(warning));
        for (QTableWidgetItem* item : {label, text}) {
            item->setBackground(kOutOfRangeColour);
            item->setToolTip(text->text());
        }
        grid_->setItem(row, 0, label);
        grid_->setItem(row, 1, text);
    }
}

void SteadyWaveTabWidget::showGrid(const ResultGrid& grid) {
    const auto& rows = grid.rows;
    // Two columns for a theory's table, more for the comparison.
    size_t columns = 2;
    for (const auto& row : rows)
        columns = std::max(columns, row.size());
    grid_->clearContents();
    grid_->setColumnCount(static_cast<int>(columns));
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            grid_->setItem(static_cast<int>(r), static_cast<int>(c),
                           new QTableWidgetItem(QString::fromStdString(rows[r][c])));
        }
    }
    // Each column as wide as its widest text plus 10 pixels.
    QFontMetrics metrics(grid_->font());
    for (int c = 0; c < grid_->columnCount(); ++c) {
        int widest = 0;
        for (int r = 0; r < grid_->rowCount(); ++r) {
            if (auto* item = grid_->item(r, c)) {
                widest = std::max(widest, metrics.horizontalAdvance(item->text()));
            }
        }
        grid_->setColumnWidth(c, widest + 10);
    }
}

void SteadyWaveTabWidget::loadSettings(const MainWindowSettings& settings) {
    // A stored text that is not a number must only fail when a calculation reads it, not
    // through the status refresh that typing would start.
    QSignalBlocker blockDepth(depth_), blockPeriod(period_), blockHeight(height_);
    fields_.load(settings.steadyWave);
}

void SteadyWaveTabWidget::storeSettings(MainWindowSettings& settings) const {
    fields_.store(settings.steadyWave);
}

}  // namespace nagiro::gui
