#pragma once
// Tab 1 "底面軌道流速": bottom orbital velocity by a single wave or by irregular waves. The
// single wave (its text; the waveform graph comes with the irregular-wave methods) and the
// estimate from the breaker height run; the three irregular-wave methods do nothing yet.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "calculation_tab.h"
#include "radio_group.h"

namespace nagiro::gui {

class BottomVelocityTab : public CalculationTab {
    Q_OBJECT
  public:
    BottomVelocityTab(const TabContext* context, QWidget* parent);

    void calculate() override;
    QString helpTopic() const override { return QStringLiteral("BottomVelocityCal"); }
    void loadSettings(const MainWindowSettings& settings) override;
    void storeSettings(MainWindowSettings& settings) const override;

  private:
    RadioGroup* method_;
    QLineEdit* depth_;
    QLineEdit* slope_;
    QLineEdit* height_;
    QLineEdit* period_;
    RadioGroup* waveFormModel_;
    RadioGroup* velocityFormModel_;
    RadioGroup* fittingAbreu_;
    QPlainTextEdit* memo_;
};

}  // namespace nagiro::gui
