#include "radio_group.h"

#include <QGridLayout>

namespace nagiro::gui {

RadioGroup::RadioGroup(const QString& objectName, const QString& title, const QStringList& entries,
                       int initialIndex, QWidget* parent, int columns)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this)) {
    setObjectName(objectName);
    auto* layout = new QGridLayout(this);
    for (int i = 0; i < entries.size(); ++i) {
        auto* b = new QRadioButton(entries[i], this);
        buttons_->addButton(b, i);
        layout->addWidget(b, i / columns, i % columns);
    }
    if (initialIndex >= 0 && initialIndex < entries.size()) {
        buttons_->button(initialIndex)->setChecked(true);
    }
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit itemIndexChanged(id);
    });
}

void RadioGroup::setItemIndex(int index) {
    if (QAbstractButton* b = buttons_->button(index))
        b->setChecked(true);
}

QRadioButton* RadioGroup::button(int index) const {
    return qobject_cast<QRadioButton*>(buttons_->button(index));
}

}  // namespace nagiro::gui
