#pragma once
// The sediment tool window "底質粒子の移動": the critical depth of sand movement on page 0,
// the movement of grains under a wave on page 1. The rules and the calculations are the core
// controller's (controllers/sediment_controller.h); the window mirrors them. Its fields are
// kept in the settings section "Sand Drift", read and written with the coefficient set.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QWidget>

#include "calculation_tab.h"
#include "controllers/sediment_controller.h"
#include "form_fields.h"
#include "radio_group.h"
#include "settings/coefficient_editor.h"

namespace nagiro::gui {

class SedimentWindow : public QWidget, public ParameterSection {
    Q_OBJECT
  public:
    // context must outlive the window.
    SedimentWindow(const TabContext* context, QWidget* parent);

    // Shows the window on page (0 critical depth, 1 movement).
    void openPage(int page);

    // "計算": the calculation of the active page.
    void calculate();

    void readSettings(const IniFile& ini) override;
    void writeSettings(IniFile& ini) const override;

    QTabWidget* pages() const { return pages_; }
    QPlainTextEdit* memo() const { return memo_; }
    QStatusBar* statusBar() const { return status_; }
    const SedimentInputs& inputs() const { return inputs_; }

  signals:
    void helpRequested(const QString& topic);
    // "波浪スペクトルの設定": the coefficient dialog on its spectrum page.
    void coefficientDialogRequested(int page);

  private:
    void readInputs() const;
    void showInputs();
    void applyState();

    const TabContext* ctx_;
    mutable SedimentInputs inputs_;
    bool loading_ = false;
    InputFieldSet<SedimentInputs> fields_{kSedimentTextInputs};
    QTabWidget* pages_;
    QLineEdit* height_;
    QLineEdit* period_;
    QLabel* heightLabel_;
    QLabel* periodLabel_;
    QCheckBox* heightIsHs_;
    QCheckBox* periodIsTs_;
    RadioGroup* criticalMethod_;
    QLineEdit* depth_;
    QLineEdit* excursion_;
    RadioGroup* excursionMethod_;
    RadioGroup* velocityBasis_;
    QPushButton* spectrumButton_;
    QPlainTextEdit* memo_;
    QStatusBar* status_;
    QLabel* statusText_;
};

}  // namespace nagiro::gui
