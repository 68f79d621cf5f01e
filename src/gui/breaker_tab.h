#pragma once
// Tab 2 "砕波限界": breaking limits by several published criteria. The calculation arrives
// with the breaker tab's controller; until then the Calculate command does nothing here.

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "calculation_tab.h"
#include "radio_group.h"

namespace nagiro::gui {

class BreakerTab : public CalculationTab {
    Q_OBJECT
  public:
    BreakerTab(const TabContext* context, QWidget* parent);

    void calculate() override {}
    QString helpTopic() const override { return QStringLiteral("BreakingLimit"); }
    void loadSettings(const MainWindowSettings& settings) override;
    void storeSettings(MainWindowSettings& settings) const override;

    // Entry 0 names the Goda formula chosen in the coefficient dialog; the selection stays.
    void setGodaFormula(int formula);
    QComboBox* breakerIndex() const { return breakerIndex_; }

  private:
    QComboBox* breakerIndex_;
    RadioGroup* item_;
    QLineEdit* depth_;
    QLineEdit* slope_;
    QLineEdit* gamma_;
    QLineEdit* h0_;
    QLineEdit* t0_;
    QPlainTextEdit* memo_;
};

}  // namespace nagiro::gui
