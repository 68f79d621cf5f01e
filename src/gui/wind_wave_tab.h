#pragma once
// Tab 4 "風波": wind-wave prediction from wind speed, fetch and duration. The input rules and
// the calculation are the core controller's (controllers/wind_wave_controller.h); this widget
// mirrors them.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calculation_tab.h"
#include "controllers/wind_wave_controller.h"
#include "form_fields.h"
#include "radio_group.h"

namespace nagiro::gui {

class WindWaveTabWidget : public CalculationTab {
    Q_OBJECT
  public:
    WindWaveTabWidget(const TabContext* context, QWidget* parent);

    void calculate() override;
    QString helpTopic() const override { return QStringLiteral("WindWaves"); }
    // Showing the tab always starts in the infinite duration mode.
    void tabShown() override;
    void loadSettings(const MainWindowSettings& settings) override;
    void storeSettings(MainWindowSettings& settings) const override;

    const WindWaveForm& form() const { return tab_; }

  private:
    void readInputs();
    void applyState();

    WindWaveForm tab_;
    InputFieldSet<WindWaveInputs> fields_{kWindWaveTextInputs};
    QLineEdit* depth_;
    QLineEdit* windSpeed_;
    QLineEdit* fetch_;
    QLineEdit* obsLevel_;
    QLineEdit* duration_;
    QLabel* durationUnit_;
    QLineEdit* tempDiff_;
    QLabel* tempDiffLabel_;
    RadioGroup* method_;
    QCheckBox* deepWater_;
    QCheckBox* windLevel_;
    QPushButton* durationButton_;
    QPlainTextEdit* memo_;
};

}  // namespace nagiro::gui
