#pragma once
// The dialog "割石の安定質量と被害率": the stable mass of quarry rock for a permitted damage
// rate (page "安定質量", with its result table) and the damage rate of a given mass (page
// "被害率"). The coupled fields, the mass unit and the calculations are the core controller's
// (controllers/quarry_rock_controller.h). Its fields are read from the settings section
// "Quarry rock" when it is shown and written back when it is closed.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <string>

#include "common/prompts.h"
#include "controllers/quarry_rock_controller.h"
#include "form_fields.h"
#include "radio_group.h"
#include "settings/coefficient_editor.h"

namespace nagiro::gui {

class QuarryRockDialog : public QDialog {
    Q_OBJECT
  public:
    // editor and the prompts pointer must outlive the dialog; *prompts may be swapped.
    QuarryRockDialog(const CoefficientEditor* editor, Prompts* const* prompts, QWidget* parent);

    // The settings file (iniFL); empty: nothing is read or written.
    void setSettingsPath(const std::string& path) { iniFL_ = path; }

    // "計算": the calculation of the active page.
    void calculate();

    QTabWidget* pages() const { return pages_; }
    QTableWidget* grid() const { return grid_; }
    const QuarryRockForm& form() const { return form_; }

  signals:
    void helpRequested(const QString& topic);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void readInputs();
    void showInputs();
    void applyFriction(bool derived);
    void showGrid(const ResultGrid& grid, bool narrowColumns);

    const CoefficientEditor* editor_;
    Prompts* const* prompts_;
    std::string iniFL_;
    QuarryRockForm form_;
    InputFieldSet<QuarryRockInputs> fields_{kQuarryRockTextInputs};

    QTabWidget* pages_;
    QLineEdit* psiCr_;
    QLineEdit* ua_;
    QLineEdit* umax_;
    QLineEdit* umin_;
    QLineEdit* mu_;
    QLabel* muLabel_;
    QLineEdit* b50_;
    QLabel* b50Label_;
    QCheckBox* muFromB50_;
    QLineEdit* dcr_;
    QLabel* dcrLabel_;
    QTableWidget* grid_;
    RadioGroup* massUnit_;
    QLineEdit* m50_;
    QLabel* m50Label_;
    QComboBox* placement_;
    QLineEdit* alpha_;
    QLineEdit* d50_;
    QLineEdit* phi_;
    QLineEdit* damageRatio_;
};

}  // namespace nagiro::gui
