#pragma once
// The coefficient dialog "係数の定義": four pages of fields over the headless coefficient
// editor. The editor holds the texts, the selector entries and the rules (which fields are
// shown, the peak-period ratio, the standard values); this dialog copies its widgets to and
// from it.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <string>

#include "common/prompts.h"
#include "radio_group.h"
#include "settings/coefficient_editor.h"

namespace nagiro::gui {

class CoefficientDialog : public QDialog {
    Q_OBJECT
  public:
    // editor and the prompts pointer must outlive the dialog; *prompts may be swapped.
    CoefficientDialog(CoefficientEditor* editor, Prompts* const* prompts, QWidget* parent);

    // The settings file that OK writes and Cancel reads back.
    void setSettingsPath(const std::string& path) { settingsPath_ = path; }
    // Before showing: the applied values go back into their fields, the dialog moves to its
    // stored position and opens on page (-1: the page last shown).
    void prepare(int page);

    // The help topic of each page.
    static QString helpTopic(int page);

    QTabWidget* pages() const { return pages_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* standardButton(int page) const;

  signals:
    void helpRequested(const QString& topic);

  public slots:
    // "設　定": apply, save, close. A field that is not a number keeps the dialog open.
    void confirm();
    // "キャンセル" (also Escape and the close box): read the settings file back and apply.
    void reject() override;

  private:
    void pullFields();
    void pushFields();
    void afterRuleChange();
    void storeGeometry();
    QWidget* buildBasicPage();
    QWidget* buildShoalingPage();
    QWidget* buildFrictionPage();
    QWidget* buildBreakerVelocityPage();

    CoefficientEditor* editor_;
    Prompts* const* prompts_;
    std::string settingsPath_;
    bool syncing_ = false;
    CoefficientFields atOpen_;  // the fields when the dialog was last prepared

    QTabWidget* pages_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* standard_[4] = {};
    // page 0
    QLineEdit* gravity_;
    QLineEdit* sgFluid_;
    RadioGroup* spectrum_;
    QLineEdit* rtp_;
    QCheckBox* tpAutoSet_;
    QWidget* gammaRow_;
    QLineEdit* gamma_;
    QWidget* mRow_;
    QLineEdit* m_;
    // page 1
    QLineEdit* gammaTG_;
    QLineEdit* bTG_;
    QLineEdit* godaA_;
    QComboBox* godaFormula_;
    QLineEdit* ursell_;
    QLineEdit* jmax_;
    QLineEdit* godaDivisions_;
    // page 2
    QLineEdit* roughness_;
    QLineEdit* fwMax_;
    RadioGroup* friction_;
    // page 3
    QLineEdit* kgHw_;
    QLineEdit* kgHwD_;
    QLineEdit* kgd_;
};

}  // namespace nagiro::gui
