#pragma once
// Tab 5 "波浪エネルギーの方向分布": the directional distribution of wave energy. Until its
// calculation is built the Calculate command does nothing here; the smax selector already
// enables the field it needs.

#include <QLineEdit>

#include "calculation_tab.h"
#include "radio_group.h"

namespace nagiro::gui {

class DirectionalTab : public CalculationTab {
    Q_OBJECT
  public:
    DirectionalTab(const TabContext* context, QWidget* parent);

    void calculate() override {}
    QString helpTopic() const override { return QStringLiteral("WaveSpectrum"); }
    void tabShown() override { applySmaxChoice(); }
    void tabHidden() override { emit graphWindowHideRequested(); }
    void loadSettings(const MainWindowSettings& settings) override;
    void storeSettings(MainWindowSettings& settings) const override;
    // The spectrum form decides whether the wind speed is needed.
    void coefficientsConfirmed() override;

  signals:
    // Leaving the tab hides the shared graph window.
    void graphWindowHideRequested();

  private:
    void applySmaxChoice();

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
