#pragma once
// The main calculator window.

#include <QLineEdit>
#include <QMainWindow>
#include <QTableWidget>
#include <memory>

#include "common/prompts.h"
#include "settings/coefficient_editor.h"

namespace nagiro::gui {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Replaces the message boxes (tests answer them).
    void setPrompts(std::unique_ptr<Prompts> prompts) { prompts_ = std::move(prompts); }
    QTableWidget* steadyWaveGrid() const { return grid_; }
    QLineEdit* depthEdit() const { return depth_; }

public slots:
    void calculate();

private:
    CoefficientEditor coefficients_;
    std::unique_ptr<Prompts> prompts_;
    QLineEdit* depth_;
    QLineEdit* period_;
    QLineEdit* height_;
    QLineEdit* calDepth_;
    QTableWidget* grid_;
};

}  // namespace nagiro::gui
