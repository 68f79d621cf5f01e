#include "main_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/calc_error.h"
#include "qt_prompts.h"
#include "waves/steady_wave_run.h"

namespace nagiro::gui {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), prompts_(std::make_unique<QtPrompts>(this)) {
    setWindowTitle("Nagiro 4");
    auto* central = new QWidget(this);
    auto* form = new QFormLayout;
    depth_ = new QLineEdit("10");
    period_ = new QLineEdit("8");
    height_ = new QLineEdit("3");
    calDepth_ = new QLineEdit("0");
    form->addRow("水深 h (m)：", depth_);
    form->addRow("周期 T (s)：", period_);
    form->addRow("波高 H (m)：", height_);
    form->addRow("計算位置 z (m)：", calDepth_);
    auto* button = new QPushButton("計算");
    form->addRow(button);
    grid_ = new QTableWidget(0, 2);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    auto* layout = new QHBoxLayout(central);
    layout->addLayout(form);
    layout->addWidget(grid_, 1);
    setCentralWidget(central);
    connect(button, &QPushButton::clicked, this, &MainWindow::calculate);
    resize(760, 420);
    calculate();
}

void MainWindow::calculate() {
    SteadyWaveInputs inputs;
    inputs.depth = depth_->text().toStdString();
    inputs.period = period_->text().toStdString();
    inputs.height = height_->text().toStdString();
    inputs.calDepth = calDepth_->text().toStdString();
    SteadyWaveResult result;
    bool failed = false;
    std::string message;
    try {
        runSteadyWave(inputs, coefficients_.coefficients(), *prompts_, result);
    } catch (const CalcError& e) {
        failed = true;
        message = e.what();
    }
    if (!result.grid.rows.empty()) {
        const auto& rows = result.grid.rows;
        grid_->setRowCount(static_cast<int>(rows.size()));
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size() && c < 2; ++c) {
                grid_->setItem(static_cast<int>(r), static_cast<int>(c),
                               new QTableWidgetItem(QString::fromStdString(rows[r][c])));
            }
        }
        grid_->resizeColumnsToContents();
    }
    if (failed) prompts_->error(message);
}

}  // namespace nagiro::gui
