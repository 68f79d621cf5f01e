#pragma once
// Tab 5 "波浪エネルギーの方向分布": the directional distribution of wave energy. The input
// rules and the calculation are the core controller's (random/directional_tab.h); this widget
// mirrors its fields and draws its chart in the graph window.

#include <QLineEdit>

#include "calculation_tab.h"
#include "radio_group.h"
#include "random/directional_tab.h"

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
    void readFields();
    void showFields();
    void applyEnabling();

    DirectionalTab tab_;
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
