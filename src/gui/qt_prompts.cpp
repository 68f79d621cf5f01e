#include "qt_prompts.h"

#include <QApplication>
#include <QMessageBox>

namespace nagiro::gui {

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

// A box asked for while a modal dialog is open (the coefficient dialog's OK) belongs on top
// of that dialog, not behind it on the main window.
QWidget* QtPrompts::owner() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : parent_;
}

// The four kinds of box, each with the buttons its kind allows and a Japanese caption.
void QtPrompts::error(const std::string& text) {
    QMessageBox::critical(owner(), "エラー", q(text), QMessageBox::Ok);
}

bool QtPrompts::warningYesNo(const std::string& text) {
    return QMessageBox::warning(owner(), "警告", q(text), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

void QtPrompts::question(const std::string& text) {
    QMessageBox::question(owner(), "確認", q(text), QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompts::information(const std::string& text) {
    QMessageBox::information(owner(), "情報", q(text), QMessageBox::Ok);
}

}  // namespace nagiro::gui
