#pragma once
// Tab 5 "波浪エネルギーの方向分布": the directional distribution of wave energy. The input
// rules and the calculation are the core controller's (controllers/directional_controller.h); this
// widget mirrors its fields and draws its chart in the graph window.

#include <QLineEdit>

#include "calculation_tab.h"
#include "controllers/directional_controller.h"
#include "form_fields.h"
#include "radio_group.h"

namespace nagiro::gui {

class DirectionalTabWidget : public CalculationTab {
    Q_OBJECT
  public:
    DirectionalTabWidget(const TabContext* context, QWidget* parent);

    void calculate() override;
    QString helpTopic() const override { return QStringLiteral("WaveSpectrum"); }
    void tabShown() override;
    // Leaving the tab hides the shared graph window.
    void tabHidden() override;
    void loadSettings(const MainWindowSettings& settings) override;
    void storeSettings(MainWindowSettings& settings) const override;
    // The spectrum form decides whether the wind speed is needed.
    void coefficientsConfirmed() override;

  private:
    DirectionalInputs inputs() const;
    void applyEnabling();

    DirectionalForm tab_;
    InputFieldSet<DirectionalInputs> fields_{kDirectionalTextInputs};
    QLineEdit* ts_;
    QLineEdit* u10_;
    QLineEdit* smax_;
    QLineEdit* thetaMin_;
    QLineEdit* thetaMax_;
    QLineEdit* thetaCalMin_;
    QLineEdit* thetaCalMax_;
    QLineEdit* fp_;
    QLineEdit* rerg_;
    RadioGroup* smaxChoice_;
};

}  // namespace nagiro::gui
