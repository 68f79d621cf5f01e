#include "form_fields.h"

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

QLabel* labelOf(QFormLayout* form, QWidget* field) {
    return qobject_cast<QLabel*>(form->labelForField(field));
}

void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace nagiro::gui
