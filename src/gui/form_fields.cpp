#include "form_fields.h"

#include <QHBoxLayout>

namespace nagiro::gui {

QLineEdit* makeField(const QString& objectName, const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(objectName);
    edit->setMaximumWidth(110);
    return edit;
}

QLineEdit* addField(QFormLayout* form, const QString& objectName, const QString& label,
                    const QString& text) {
    auto* edit = makeField(objectName, text, form->parentWidget());
    form->addRow(label, edit);
    return edit;
}

void markField(QLineEdit* edit, bool failed, const std::string& allowed) {
    if (edit->property("inputError").toBool() == failed && !failed)
        return;
    edit->setProperty("inputError", failed);
    edit->setStyleSheet(failed ? "QLineEdit { border: 1px solid red; }" : "");
    edit->setToolTip(failed ? QString::fromStdString(allowed) : QString());
}

QLabel* labelOf(QFormLayout* form, QWidget* field) {
    return qobject_cast<QLabel*>(form->labelForField(field));
}

namespace {
QWidget* holderOf(QWidget* inner) {
    auto* holder = new QWidget(inner->parentWidget());
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(inner);
    keepPlaceWhenHidden(inner);
    return holder;
}
}  // namespace

QLabel* addRowKeepingPlace(QFormLayout* form, QWidget* field, const QString& label) {
    auto* text = new QLabel(label, field->parentWidget());
    text->setBuddy(field);
    form->addRow(holderOf(text), holderOf(field));
    return text;
}

void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace nagiro::gui
