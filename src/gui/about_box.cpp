#include "about_box.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "toolbar_icons.h"

namespace nagiro::gui {

QString AboutBox::versionLabel() {
    return QStringLiteral("バージョン 4.0.0");
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle("Nagiroバージョン情報");
    setModal(true);
    auto* picture = new QLabel(this);
    picture->setPixmap(toolbarIcon("shoaling").pixmap(64, 64));
    auto* product = new QLabel("Nagiro", this);
    QFont big = product->font();
    big.setPointSize(28);
    big.setBold(true);
    product->setFont(big);
    auto* subtitle = new QLabel("波浪計算　Nagiro 4", this);
    auto* version = new QLabel(versionLabel(), this);
    version->setObjectName("LabelVersion");
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(product, 0, Qt::AlignHCenter);
    layout->addWidget(subtitle, 0, Qt::AlignHCenter);
    layout->addWidget(version, 0, Qt::AlignHCenter);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The box is narrower than its caption would be: the title bar would cut it, with the
    // window manager's buttons beside it.
    constexpr int kTitleBarButtons = 160;
    setMinimumWidth(QFontMetrics(font()).horizontalAdvance(windowTitle()) + kTitleBarButtons);
}

}  // namespace nagiro::gui
