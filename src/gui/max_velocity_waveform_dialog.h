#pragma once
// The tool window "最大波動流速波形の計算" (TFrmMaxVWaveForm): five input fields, "計算" and the
// four results. Non-modal and fixed in size; it reads its fields from the settings file each time
// it is shown and writes them back when it is closed.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "common/prompts.h"
#include "controllers/max_velocity_waveform_controller.h"
#include "form_fields.h"
#include "settings/coefficient_editor.h"

namespace nagiro::gui {

class MaxVelocityWaveformDialog : public QDialog {
    Q_OBJECT
  public:
    // coefficients and *prompts belong to the main window and outlive the dialog.
    MaxVelocityWaveformDialog(const CoefficientEditor* coefficients, Prompts* const* prompts,
                              QWidget* parent);

    // The settings file (empty: nothing is read or written).
    void setSettingsPath(std::string path) { settingsPath_ = std::move(path); }

    QLineEdit* field(std::string MaxVelocityWaveformFields::*member) const;
    QLineEdit* resultField(int row) const { return results_[row]; }
    QPushButton* calculateButton() const { return calculate_; }

  public slots:
    // "計算": runs the calculation; a failure keeps the previous results.
    void calculate();

  protected:
    void showEvent(QShowEvent* event) override;
    // Closing (or Esc) hides the window: the fields are written then.
    void hideEvent(QHideEvent* event) override;

  private:
    const CoefficientEditor* coefficients_;
    Prompts* const* prompts_;
    std::string settingsPath_;
    InputFieldSet<MaxVelocityWaveformFields> fields_{kMaxVelocityWaveformInputs};
    QLineEdit* results_[4] = {};
    QPushButton* calculate_ = nullptr;
};

}  // namespace nagiro::gui
