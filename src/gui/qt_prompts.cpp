#include "qt_prompts.h"

#include <QMessageBox>

namespace nagiro::gui {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

void QtPrompts::error(const std::string& text) {
    QMessageBox::critical(parent_, "Nagiro 4", q(text), QMessageBox::Ok);
}

bool QtPrompts::warningYesNo(const std::string& text) {
    return QMessageBox::warning(parent_, "Nagiro 4", q(text), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

void QtPrompts::question(const std::string& text) {
    QMessageBox::question(parent_, "Nagiro 4", q(text), QMessageBox::StandardButtons(QMessageBox::Ok));
}

void QtPrompts::information(const std::string& text) {
    QMessageBox::information(parent_, "Nagiro 4", q(text), QMessageBox::Ok);
}

}  // namespace nagiro::gui
