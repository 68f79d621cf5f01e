#pragma once
// "Nagiroバージョン情報": the product word in large type, the version and an OK button.

#include <QDialog>

namespace nagiro::gui {

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);
    static QString versionLabel();
};

}  // namespace nagiro::gui
