#pragma once
// TFrmProgress: the shared modeless progress dialog with its cancel flag. Long file operations
// and calculations drive it through a ProgressCallback (callback()): the bar and the label are
// redrawn only when the percentage changes, and pending interface events are processed then
// (or at least every 100 ms, so that the cancel button answers), never with a pause per call.

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "common/progress.h"

namespace nagiro::gui {

class ProgressDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ProgressDialog(QWidget* parent = nullptr);

    // Title TL, comment cleared, BarPosition(0), isCancel cleared, centred on the screen,
    // shown, pending events processed.
    void Reset(const QString& TL);
    // As Reset, with the top-left corner at (lft, tp).
    void ShowAtGivenPosition(const QString& TL, int tp, int lft);
    // Label "<percent> %" and the bar at percent (0..100); nothing is redrawn for the percentage
    // already shown.
    void BarPosition(int percent);
    // Label "<sec> 秒" and the bar at sec.
    void ElapsedTime(int sec);
    void setComment(const QString& text) { LblComment->setText(text); }

    bool isCancel() const { return isCancel_; }
    // A callback for a long run: the first call resets the dialog with title, every call
    // moves the bar (BarPosition) and returns false once the user cancelled. The caller hides
    // the dialog when the run is done.
    ProgressCallback callback(const QString& title);

    // How often the bar was redrawn (tests).
    int redraws() const { return redraws_; }

    QLabel* LblComment;
    QLabel* LblPercent;
    QProgressBar* ProgressBar1;
    QPushButton* cancelButton;

  public slots:
    // The cancel button: isCancel set, the dialog hidden.
    void cancel();

  private:
    void processEvents(bool redrawn);

    bool isCancel_ = false;
    int shown_ = -1;  // the percentage or seconds on the label; -1 for none
    bool showsSeconds_ = false;
    int redraws_ = 0;
    QElapsedTimer sinceEvents_;
};

}  // namespace nagiro::gui
