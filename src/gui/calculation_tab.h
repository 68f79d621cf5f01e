#pragma once
// The small base every calculation tab of the main window derives from: the Calculate
// command, its help topic, what happens when the tab is shown or left, and copying its
// persisted fields to and from the settings record.

#include <QString>
#include <QWidget>

#include "common/calc_error.h"
#include "common/prompts.h"
#include "controllers/main_window_settings.h"
#include "settings/coefficient_editor.h"

namespace nagiro::gui {

class GraphWindow;
class TableWindow;

// What the tabs share with the main window. The main window owns it and may swap the
// prompts (tests answer them).
struct TabContext {
    Prompts* prompts = nullptr;
    CoefficientEditor* coefficients = nullptr;
    // The shared graph window (may be null: the tabs then draw nowhere).
    GraphWindow* graph = nullptr;
    // The shared result-table window for calculations with many rows (may be null).
    TableWindow* table = nullptr;
};

class CalculationTab : public QWidget {
    Q_OBJECT
  public:
    CalculationTab(const TabContext* context, QWidget* parent) : QWidget(parent), ctx_(context) {}

    // The Calculate command while this tab is active. A tab whose calculation is not built
    // yet does nothing.
    virtual void calculate() = 0;
    // The help topic of the context-help button.
    virtual QString helpTopic() const = 0;
    virtual void tabShown() {}
    virtual void tabHidden() {}
    virtual void loadSettings(const MainWindowSettings& settings) = 0;
    virtual void storeSettings(MainWindowSettings& settings) const = 0;
    // The coefficient dialog opened from this tab was confirmed with OK.
    virtual void coefficientsConfirmed() {}

  signals:
    // A button of the tab opens the coefficient dialog on page (-1: the page last shown).
    void coefficientDialogRequested(int page);

  protected:
    Prompts& prompts() const { return *ctx_->prompts; }
    const CoefficientSet& coefficients() const { return ctx_->coefficients->coefficients(); }
    const CoefficientEditor& coefficientEditor() const { return *ctx_->coefficients; }
    GraphWindow* graphWindow() const { return ctx_->graph; }
    TableWindow* tableWindow() const { return ctx_->table; }

    // Runs step; a CalcError stops it and is shown in an error box. False when it failed.
    template <typename Step>
    bool guarded(Step&& step) {
        try {
            step();
            return true;
        } catch (const CalcError& e) {
            prompts().error(e.what());
            return false;
        }
    }

  private:
    const TabContext* ctx_;
};

}  // namespace nagiro::gui
