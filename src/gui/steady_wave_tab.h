#pragma once
// Tab 0 "定常進行波": the steady progressive wave by one of four theories. The run itself,
// the status texts and the input rules are the core's (controllers/steady_wave_controller.h); this
// widget reads the fields, shows the result grid and the two status panels.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "calculation_tab.h"
#include "controllers/steady_wave_controller.h"
#include "controllers/theory_comparison.h"
#include "form_fields.h"
#include "radio_group.h"

namespace nagiro::gui {

class SteadyWaveTabWidget : public CalculationTab {
    Q_OBJECT
  public:
    SteadyWaveTabWidget(const TabContext* context, QWidget* parent);

    void calculate() override;
    QString helpTopic() const override { return QStringLiteral("SteadyWaves"); }
    // Theory-dependent visibility, status refresh, then the run.
    void tabShown() override;
    void loadSettings(const MainWindowSettings& settings) override;
    void storeSettings(MainWindowSettings& settings) const override;

    QTableWidget* resultGrid() const { return grid_; }
    QLabel* statusPanel(int index) const { return index == 0 ? statusUrsell_ : statusLimit_; }
    // The inputs as the run reads them.
    SteadyWaveInputs inputs() const;
    // "理論の比較": the four theories in the result grid (the verdict row coloured) and their
    // surface profiles in the graph window; with diagram, the Le Méhauté diagram instead.
    void compareTheories(bool diagram = false);
    QPushButton* compareButton() const { return compare_; }
    QPushButton* diagramButton() const { return diagram_; }
    // New coefficients (the Ursell limit, gravity) change the status panels: they are
    // refreshed at once, without a message for a field that is not a number yet.
    void coefficientsChanged();

  private:
    // The status panels of the current fields; throws the conversion message of a bad text.
    void showStatus();
    void refreshStatus();
    void applyTheoryVisibility();
    void showGrid(const ResultGrid& grid);
    void appendWarningRows(const std::vector<std::string>& warnings);
    void colourVerdicts(const TheoryComparisonResult& result);

    InputFieldSet<SteadyWaveInputs> fields_{kSteadyWaveTextInputs};
    QLineEdit* depth_;
    QLineEdit* period_;
    QLineEdit* height_;
    QLineEdit* calDepth_;
    QLineEdit* order_;
    QLabel* orderLabel_;
    QLineEdit* theta0_;
    QLineEdit* numPoints_;
    RadioGroup* theory_;
    RadioGroup* approximation_;
    QCheckBox* surfaceLevel_;
    QCheckBox* velocity_;
    QCheckBox* ucProfile_;
    QTableWidget* grid_;
    QPushButton* compare_;
    QPushButton* diagram_;
    QLabel* statusUrsell_;
    QLabel* statusLimit_;
};

}  // namespace nagiro::gui
