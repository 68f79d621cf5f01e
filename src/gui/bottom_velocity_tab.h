#pragma once
// Tab 1 "底面軌道流速": bottom orbital velocity by a single wave or by irregular waves. The
// single wave (its text; the waveform graph comes with the irregular-wave methods) and the
// estimate from the breaker height run; the three irregular-wave methods do nothing yet.
// Every field and selector, its label (by method), default and settings key comes from the
// controller's descriptors (controllers/bottom_velocity_controller.h).

#include <QFormLayout>
#include <QPlainTextEdit>

#include "calculation_tab.h"
#include "controllers/bottom_velocity_controller.h"
#include "form_fields.h"
#include "radio_group.h"

namespace nagiro::gui {

class BottomVelocityTab : public CalculationTab {
    Q_OBJECT
  public:
    BottomVelocityTab(const TabContext* context, QWidget* parent);

    void calculate() override;
    QString helpTopic() const override { return QStringLiteral("BottomVelocityCal"); }
    void tabShown() override;
    void loadSettings(const MainWindowSettings& settings) override;
    void storeSettings(MainWindowSettings& settings) const override;

  private:
    // The labels and fields of the chosen method.
    void applyMethod();
    void showResult(const CalculationResult& result);

    InputFieldSet<BottomVelocityInputs> fields_{kBottomVelocityTextInputs};
    InputChoiceSet<BottomVelocityInputs> choices_;
    RadioGroup* method_;
    QPlainTextEdit* memo_;
};

}  // namespace nagiro::gui
