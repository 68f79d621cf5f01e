#pragma once
// Tab 2 "砕波限界": breaking limits by several published criteria. The visibility rules and
// the calculation are the core controller's (controllers/breaker_controller.h); this widget
// mirrors its fields and writes the result lines into MemoBreakers.

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calculation_tab.h"
#include "controllers/breaker_controller.h"
#include "form_fields.h"
#include "radio_group.h"

namespace nagiro::gui {

class BreakerTab : public CalculationTab {
    Q_OBJECT
  public:
    BreakerTab(const TabContext* context, QWidget* parent);

    void calculate() override;
    QString helpTopic() const override { return QStringLiteral("BreakingLimit"); }
    void tabShown() override;
    void loadSettings(const MainWindowSettings& settings) override;
    void storeSettings(MainWindowSettings& settings) const override;

    // Entry 0 names the Goda formula chosen in the coefficient dialog; the selection stays.
    void setGodaFormula(int formula);
    QComboBox* breakerIndex() const { return breakerIndex_; }

  private:
    void applyRules();

    BreakerForm tab_;
    InputFieldSet<BreakerInputs> fields_{kBreakerTextInputs};
    QComboBox* breakerIndex_;
    RadioGroup* item_;
    QFormLayout* form_;
    QLineEdit* depth_;
    QLineEdit* slope_;
    QLineEdit* gamma_;
    QLineEdit* h0_;
    QLineEdit* t0_;
    QPushButton* godaButton_;
    QPlainTextEdit* memo_;
};

}  // namespace nagiro::gui
