#pragma once
// Tab 3 "確率波高": wave-height distributions. The calculation arrives with the distribution
// controller; until then the Calculate command does nothing here. The two depth fields of
// the Weibull and Goda pages mirror each other.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "calculation_tab.h"
#include "radio_group.h"

namespace nagiro::gui {

class WaveHeightDistributionTab : public CalculationTab {
    Q_OBJECT
  public:
    WaveHeightDistributionTab(const TabContext* context, QWidget* parent);

    void calculate() override {}
    QString helpTopic() const override { return QStringLiteral("WaveHeightDistribution"); }
    void loadSettings(const MainWindowSettings& settings) override;
    void storeSettings(MainWindowSettings& settings) const override;

  private:
    RadioGroup* distribution_;
    QLineEdit* probability_;
    QRadioButton* etaRms_;
    QRadioButton* hrms_;
    QRadioButton* significant_;
    QLineEdit* standard_;
    QComboBox* modelForHrms_;
    QLineEdit* hrms_result_;
    QCheckBox* graph_;
    QTabWidget* pages_;
    QCheckBox* modifyRayleigh_;
    QLineEdit* cRayleigh_;
    QComboBox* shapeParameter_;
    QLineEdit* shape_;
    QLineEdit* depth2_;
    QLineEdit* t0_;
    QLineEdit* depth5_;
    QLineEdit* slope5_;
    QLineEdit* tmean_;
    QPlainTextEdit* memo_;
};

}  // namespace nagiro::gui
