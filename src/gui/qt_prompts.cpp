#include "qt_prompts.h"

#include <QMessageBox>

namespace nagiro::gui {

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

// The four kinds of box, each with the buttons its kind allows and a Japanese caption.
void QtPrompts::error(const std::string& text) {
    QMessageBox::critical(parent_, "エラー", q(text), QMessageBox::Ok);
}

bool QtPrompts::warningYesNo(const std::string& text) {
    return QMessageBox::warning(parent_, "警告", q(text), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

void QtPrompts::question(const std::string& text) {
    QMessageBox::question(parent_, "確認", q(text), QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompts::information(const std::string& text) {
    QMessageBox::information(parent_, "情報", q(text), QMessageBox::Ok);
}

}  // namespace nagiro::gui
