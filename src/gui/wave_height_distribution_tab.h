#pragma once
// Tab 3 "確率波高": wave-height distributions. The selector rules and the calculation are the
// core controller's (controllers/wave_height_distribution_controller.h); this widget mirrors
// its fields, writes the result lines into MemoWHDist and draws the density in the graph
// window. The two depth fields of the Weibull and Goda pages show one depth.

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "calculation_tab.h"
#include "controllers/wave_height_distribution_controller.h"
#include "form_fields.h"
#include "radio_group.h"

namespace nagiro::gui {

class WaveHeightDistributionTab : public CalculationTab {
    Q_OBJECT
  public:
    WaveHeightDistributionTab(const TabContext* context, QWidget* parent);

    void calculate() override;
    QString helpTopic() const override { return QStringLiteral("WaveHeightDistribution"); }
    void tabShown() override;
    void loadSettings(const MainWindowSettings& settings) override;
    void storeSettings(MainWindowSettings& settings) const override;

    // The selector lent to the bottom-velocity tab (reference = its wave height, Goda's
    // model, Pr at most 0.004) and given back with the user's own values.
    void moveToBottomVelocity(const QString& waveHeight);
    void moveBack();

  private:
    WaveHeightDistributionInputs inputs();
    // Shows the form's state: page, reference buttons and label, the derived Hrms and the
    // fields each rule shows or enables.
    void applyRules();
    void updateDerivedHrms();

    WaveHeightDistributionForm tab_;
    InputFieldSet<WaveHeightDistributionInputs> fields_{kDistributionTextInputs};
    RadioGroup* distribution_;
    QLineEdit* probability_;
    QRadioButton* references_[3];
    QLineEdit* standard_;
    QLabel* standardLabel_;
    QComboBox* modelForHrms_;
    QFormLayout* conditionForm_;
    QLineEdit* hrms_result_;
    QCheckBox* graph_;
    QTabWidget* pages_;
    QCheckBox* modifyRayleigh_;
    QFormLayout* rayleighForm_;
    QLineEdit* cRayleigh_;
    QComboBox* shapeParameter_;
    QLineEdit* shape_;
    QFormLayout* weibullForm_;
    QLineEdit* depth2_;
    QLineEdit* t0_;
    QLineEdit* depth5_;
    QLineEdit* slope5_;
    QLineEdit* tmean_;
    QWidget* siteFields_;  // depth and slope, on the page of the chosen distribution
    QPlainTextEdit* memo_;
};

}  // namespace nagiro::gui
