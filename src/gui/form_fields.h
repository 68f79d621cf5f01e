#pragma once
// Small builders for the labelled fields of the calculation tabs and dialogs. Every control
// gets its design name as object name, so tests and the settings code find it by that name.

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <string>

namespace nagiro::gui {

// A line edit named objectName holding text, added to form under label.
QLineEdit* addField(QFormLayout* form, const QString& objectName, const QString& label,
                    const QString& text);

// A line edit with its label, not yet placed.
QLineEdit* makeField(const QString& objectName, const QString& text, QWidget* parent);

inline std::string fieldText(const QLineEdit* edit) {
    return edit->text().toStdString();
}
inline void setFieldText(QLineEdit* edit, const std::string& text) {
    edit->setText(QString::fromStdString(text));
}

// The label placed beside field by addField (nullptr if it has none).
QLabel* labelOf(QFormLayout* form, QWidget* field);

}  // namespace nagiro::gui
