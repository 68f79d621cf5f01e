#include "progress_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace nagiro::gui {

ProgressDialog::ProgressDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmProgress");
    setModal(false);
    LblComment = new QLabel(this);
    LblComment->setObjectName("LblComment");
    LblPercent = new QLabel(this);
    LblPercent->setObjectName("LblPercent");
    LblPercent->setMinimumWidth(60);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    cancelButton = new QPushButton("キャンセル", this);
    auto* row = new QHBoxLayout;
    row->addWidget(ProgressBar1, 1);
    row->addWidget(LblPercent);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblComment);
    layout->addLayout(row);
    layout->addWidget(cancelButton, 0, Qt::AlignHCenter);
    resize(360, 120);
    connect(cancelButton, &QPushButton::clicked, this, &ProgressDialog::cancel);
    sinceEvents_.start();
}

void ProgressDialog::Reset(const QString& TL) {
    const QRect screen =
        (this->screen() != nullptr ? this->screen() : QApplication::primaryScreen())
            ->availableGeometry();
    ShowAtGivenPosition(TL, screen.top() + (screen.height() - height()) / 2,
                        screen.left() + (screen.width() - width()) / 2);
}

void ProgressDialog::ShowAtGivenPosition(const QString& TL, int tp, int lft) {
    setWindowTitle(TL);
    LblComment->clear();
    shown_ = -1;
    showsSeconds_ = false;
    isCancel_ = false;
    BarPosition(0);
    move(lft, tp);
    show();
    processEvents(true);
}

void ProgressDialog::BarPosition(int percent) {
    percent = std::clamp(percent, 0, 100);
    const bool redraw = percent != shown_ || showsSeconds_;
    if (redraw) {
        shown_ = percent;
        showsSeconds_ = false;
        LblPercent->setText(QString::number(percent) + " %");
        ProgressBar1->setValue(percent);
        ++redraws_;
    }
    processEvents(redraw);
}

void ProgressDialog::ElapsedTime(int sec) {
    const bool redraw = sec != shown_ || !showsSeconds_;
    if (redraw) {
        shown_ = sec;
        showsSeconds_ = true;
        LblPercent->setText(QString::number(sec) + " 秒");
        ProgressBar1->setValue(std::clamp(sec, ProgressBar1->minimum(), ProgressBar1->maximum()));
        ++redraws_;
    }
    processEvents(redraw);
}

void ProgressDialog::processEvents(bool redrawn) {
    // Events are processed when something was redrawn, and otherwise at most every 100 ms:
    // enough for the cancel button, without a pass through the event loop per call.
    if (!redrawn && sinceEvents_.elapsed() < 100)
        return;
    QApplication::processEvents();
    sinceEvents_.restart();
}

void ProgressDialog::cancel() {
    isCancel_ = true;
    hide();
}

ProgressCallback ProgressDialog::callback(const QString& title) {
    auto started = std::make_shared<bool>(false);
    return [this, title, started](int percent) {
        if (!*started) {
            *started = true;
            Reset(title);
        }
        BarPosition(percent);
        return !isCancel_;
    };
}

}  // namespace nagiro::gui
