#pragma once
// Tab 1 "底面軌道流速": bottom orbital velocity by a single wave or by irregular waves. The
// calculation and its method pages arrive with the bottom-velocity models; until then the
// Calculate command does nothing here.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "calculation_tab.h"
#include "radio_group.h"

namespace nagiro::gui {

class BottomVelocityTab : public CalculationTab {
    Q_OBJECT
  public:
    BottomVelocityTab(const TabContext* context, QWidget* parent);

    void calculate() override {}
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
