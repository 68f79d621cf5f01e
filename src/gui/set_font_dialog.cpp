#include "set_font_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QPixmap>
#include <QVBoxLayout>

#include "graph_style.h"

namespace nagiro::gui {

namespace {

const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
const char* const kStyles[] = {"標準", "斜体", "太字", "太字　斜体"};
// The sixteen standard colours offered in the colour box.
const ChartColor kColors[] = {
    chartRgb(0, 0, 0),       chartRgb(128, 0, 0),   chartRgb(0, 128, 0),   chartRgb(128, 128, 0),
    chartRgb(0, 0, 128),     chartRgb(128, 0, 128), chartRgb(0, 128, 128), chartRgb(128, 128, 128),
    chartRgb(192, 192, 192), chartRgb(255, 0, 0),   chartRgb(0, 255, 0),   chartRgb(255, 255, 0),
    chartRgb(0, 0, 255),     chartRgb(255, 0, 255), chartRgb(0, 255, 255), chartRgb(255, 255, 255)};

QIcon swatch(ChartColor c) {
    QPixmap pixmap(32, 12);
    pixmap.fill(toQColor(c));
    return QIcon(pixmap);
}

}  // namespace

QStringList SetFontDialog::fontFamilies() {
    QStringList families;
    for (const QString& f : QFontDatabase::families(QFontDatabase::Latin)) {
        if (f.contains('@'))
            continue;
        // A family installed by two foundries is listed as "Name [Foundry]" twice: the
        // list shows it once, by its name.
        const qsizetype foundry = f.indexOf(" [");
        families << (foundry > 0 ? f.left(foundry) : f);
    }
    families.sort();
    families.removeDuplicates();
    return families;
}

SetFontDialog::SetFontDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("フォント");
    setModal(true);

    familyList = new QListWidget;
    familyList->addItems(fontFamilies());
    sizeBox = new QComboBox;
    sizeBox->setEditable(true);
    for (int s : kSizes)
        sizeBox->addItem(QString::number(s));
    styleBox = new QComboBox;
    for (const char* s : kStyles)
        styleBox->addItem(s);
    colorBox = new QComboBox;
    for (ChartColor c : kColors)
        colorBox->addItem(swatch(c), QString(), QVariant::fromValue(c));
    colorBox->setIconSize(QSize(32, 12));

    sample = new QLabel("abcdefg");
    sample->setAlignment(Qt::AlignCenter);
    sample->setMinimumSize(220, 70);
    auto* sampleGroup = new QGroupBox("サンプル");
    (new QVBoxLayout(sampleGroup))->addWidget(sample);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    buttons->addButton("キャンセル", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &SetFontDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SetFontDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("フォント名"), 0, 0);
    grid->addWidget(familyList, 1, 0, 4, 1);
    grid->addWidget(new QLabel("サイズ"), 0, 1);
    grid->addWidget(sizeBox, 1, 1);
    grid->addWidget(new QLabel("スタイル"), 2, 1);
    grid->addWidget(styleBox, 3, 1);
    grid->addWidget(new QLabel("色"), 4, 1);
    grid->addWidget(colorBox, 5, 1);
    grid->addWidget(sampleGroup, 5, 0);
    grid->addWidget(buttons, 6, 0, 1, 2);

    connect(familyList, &QListWidget::currentRowChanged, this, &SetFontDialog::updateSample);
    connect(sizeBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        bool ok = false;
        const int size = text.trimmed().toInt(&ok);
        if (ok && size > 0)
            size_ = size;  // other text keeps the last size
        updateSample();
    });
    connect(styleBox, &QComboBox::currentIndexChanged, this, &SetFontDialog::updateSample);
    connect(colorBox, &QComboBox::currentIndexChanged, this, &SetFontDialog::updateSample);
}

void SetFontDialog::load(const ChartFont& current) {
    Font = current;
    const QString name =
        current.family.empty() ? QFontInfo(QApplication::font()).family() : qs(current.family);
    // The family of that name, else the first whose name contains it ("Serif" would
    // otherwise select "DejaVu Serif"), else the first.
    int row = -1;
    for (int i = 0; i < familyList->count() && row < 0; ++i) {
        if (familyList->item(i)->text() == name)
            row = i;
    }
    for (int i = 0; i < familyList->count() && row < 0; ++i) {
        if (familyList->item(i)->text().contains(name))
            row = i;
    }
    if (row < 0)
        row = 0;
    familyList->setCurrentRow(row);
    if (familyList->currentItem() != nullptr)
        familyList->scrollToItem(familyList->currentItem());
    size_ = current.pointSize > 0 ? current.pointSize : 12;
    sizeBox->setEditText(QString::number(size_));
    const int sizeIndex = sizeBox->findText(QString::number(size_));
    if (sizeIndex >= 0)
        sizeBox->setCurrentIndex(sizeIndex);
    styleBox->setCurrentIndex(current.bold && current.italic ? 3
                              : current.bold                 ? 2
                              : current.italic               ? 1
                                                             : 0);
    selectColor(current.color);
    updateSample();
}

bool SetFontDialog::execute(const ChartFont& current) {
    load(current);
    return exec() == QDialog::Accepted;
}

void SetFontDialog::selectColor(ChartColor color) {
    int index = colorBox->findData(QVariant::fromValue(color));
    if (index < 0) {
        colorBox->addItem(swatch(color), QString(), QVariant::fromValue(color));
        index = colorBox->count() - 1;
    }
    colorBox->setCurrentIndex(index);
}

ChartFont SetFontDialog::sampleFont() const {
    ChartFont f;
    const QListWidgetItem* item = familyList->currentItem();
    f.family = item != nullptr ? ss(item->text()) : Font.family;
    f.pointSize = size_;
    const int style = styleBox->currentIndex();
    f.italic = style == 1 || style == 3;
    f.bold = style == 2 || style == 3;
    f.color = colorBox->currentData().value<ChartColor>();
    return f;
}

void SetFontDialog::updateSample() {
    const ChartFont f = sampleFont();
    sample->setFont(toQFont(f));
    QPalette palette = sample->palette();
    palette.setColor(QPalette::WindowText, toQColor(f.color));
    sample->setPalette(palette);
    sample->setText("abcdefg");
}

void SetFontDialog::accept() {
    Font = sampleFont();
    QDialog::accept();
}

}  // namespace nagiro::gui
