#pragma once
// A titled group of radio buttons whose entries are addressed by index, as the calculation
// tabs and the coefficient dialog use their selectors.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

namespace nagiro::gui {

class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    // columns > 1 lays the entries out in a grid, row by row.
    RadioGroup(const QString& objectName, const QString& title, const QStringList& entries,
               int initialIndex, QWidget* parent = nullptr, int columns = 1);

    int itemIndex() const { return buttons_->checkedId(); }
    // An index outside the entries is ignored.
    void setItemIndex(int index);
    int count() const { return static_cast<int>(buttons_->buttons().size()); }
    QRadioButton* button(int index) const;

  signals:
    // Emitted whenever the selected entry changes, by the user or by setItemIndex.
    void itemIndexChanged(int index);

  private:
    QButtonGroup* buttons_;
};

}  // namespace nagiro::gui
