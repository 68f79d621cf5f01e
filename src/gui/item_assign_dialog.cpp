#include "item_assign_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

#include "graph_style.h"

namespace nagiro::gui {

ItemListWidget::ItemListWidget(ItemList role, QWidget* parent) : QListWidget(parent), role_(role) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

std::vector<int> ItemListWidget::selectedSeries() const {
    std::vector<int> indices;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->isSelected())
            indices.push_back(item(i)->data(Qt::UserRole).toInt());
    }
    return indices;
}

void ItemListWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (qobject_cast<ItemListWidget*>(event->source()) != nullptr) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ItemListWidget::dragMoveEvent(QDragMoveEvent* event) {
    if (qobject_cast<ItemListWidget*>(event->source()) != nullptr) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ItemListWidget::dropEvent(QDropEvent* event) {
    auto* source = qobject_cast<ItemListWidget*>(event->source());
    // The dialog moves the entries itself; Qt must not copy or remove any.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (source != nullptr && source != this)
        emit droppedFrom(source, this);
}

ItemAssignDialog::ItemAssignDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("項目の設定");
    setModal(true);

    auto* listsRow = new QHBoxLayout;
    const char* captions[3] = {"左軸：", "非表示：", "右軸："};
    const ItemList roles[3] = {ItemList::Left, ItemList::Hidden, ItemList::Right};
    for (int i = 0; i < 3; ++i) {
        lists[i] = new ItemListWidget(roles[i]);
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(captions[i]));
        column->addWidget(lists[i]);
        listsRow->addLayout(column);
        connect(lists[i], &ItemListWidget::droppedFrom, this, &ItemAssignDialog::moveEntries);
        connect(lists[i], &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { selectSeries(item->data(Qt::UserRole).toInt()); });
    }

    propertyGroup = new QGroupBox("Ch.");
    titleEdit = new QLineEdit;
    lineStyleBox = new QComboBox;
    for (const auto& c : kLineStyleChoices)
        lineStyleBox->addItem(c.text);
    widthSpin = new QSpinBox;
    widthSpin->setRange(1, 100);
    auto* lineColorButton = new QPushButton("色");
    markerBox = new QComboBox;
    for (const auto& c : kMarkerChoices)
        markerBox->addItem(c.text);
    sizeSpin = new QSpinBox;
    sizeSpin->setRange(1, 100);
    auto* markerColorButton = new QPushButton("色");
    previewLabel = new QLabel;
    previewLabel->setFixedSize(120, 40);

    auto* grid = new QGridLayout(propertyGroup);
    grid->addWidget(new QLabel("タイトル："), 0, 0);
    grid->addWidget(titleEdit, 0, 1, 1, 3);
    grid->addWidget(new QLabel("線種："), 1, 0);
    grid->addWidget(lineStyleBox, 1, 1);
    grid->addWidget(new QLabel("幅："), 1, 2);
    grid->addWidget(widthSpin, 1, 3);
    grid->addWidget(lineColorButton, 1, 4);
    grid->addWidget(new QLabel("記号："), 2, 0);
    grid->addWidget(markerBox, 2, 1);
    grid->addWidget(new QLabel("大きさ："), 2, 2);
    grid->addWidget(sizeSpin, 2, 3);
    grid->addWidget(markerColorButton, 2, 4);
    grid->addWidget(previewLabel, 3, 1, 1, 3);

    optimiseTitles = new QCheckBox("縦軸タイトルの最適化");
    optimiseTitles->setChecked(true);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    buttons->addButton("キャンセル", QDialogButtonBox::RejectRole);
    auto* help = buttons->addButton("ヘルプ", QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &ItemAssignDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ItemAssignDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested("SetItems"); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(listsRow);
    layout->addWidget(propertyGroup);
    layout->addWidget(optimiseTitles);
    layout->addWidget(buttons);

    connect(titleEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (loading_ || current() == nullptr)
            return;
        editor_.SetTitle(ss(text));
        rebuildLists();
    });
    connect(lineStyleBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (loading_ || current() == nullptr || index < 0)
            return;
        current()->Style = kLineStyleChoices[index].style;
        preview();
    });
    connect(widthSpin, &QSpinBox::valueChanged, this, [this](int value) {
        if (loading_ || current() == nullptr)
            return;
        current()->Width = value;
        preview();
    });
    connect(markerBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (loading_ || current() == nullptr || index < 0)
            return;
        ApplyMarkerChoice(*current(), index);
        preview();
    });
    connect(sizeSpin, &QSpinBox::valueChanged, this, [this](int value) {
        if (loading_ || current() == nullptr)
            return;
        current()->PointerSize = value;
        preview();
    });
    connect(lineColorButton, &QPushButton::clicked, this, [this] {
        if (current() == nullptr)
            return;
        const QColor c = QColorDialog::getColor(toQColor(current()->Color), this);
        if (c.isValid())
            current()->Color = fromQColor(c);
        preview();
    });
    connect(markerColorButton, &QPushButton::clicked, this, [this] {
        if (current() == nullptr)
            return;
        const QColor c = QColorDialog::getColor(toQColor(current()->PointerColor), this);
        if (c.isValid())
            current()->PointerColor = fromQColor(c);
        preview();
    });
}

TSeriesProperty* ItemAssignDialog::current() {
    if (editor_.ich < 0 || editor_.ich >= editor_.NSer())
        return nullptr;
    return &editor_.SeriesProp[editor_.ich];
}

void ItemAssignDialog::load(ChartModel& Chart0, int NChartFixed) {
    PresChart = &Chart0;
    editor_.Load(Chart0, NChartFixed);
    rebuildLists();
    showProperty();
}

bool ItemAssignDialog::LoadSeriesPara(ChartModel& Chart0, int NChartFixed) {
    load(Chart0, NChartFixed);
    return exec() == QDialog::Accepted;
}

void ItemAssignDialog::rebuildLists() {
    for (ItemListWidget* list : lists) {
        const std::vector<int> selected = list->selectedSeries();
        list->clear();
        for (int i : editor_.entries(list->role())) {
            auto* item = new QListWidgetItem(qs(SeriesEntryText(i, editor_.SeriesProp[i].Title)));
            item->setData(Qt::UserRole, i);
            list->addItem(item);
            if (std::find(selected.begin(), selected.end(), i) != selected.end() ||
                i == editor_.ich) {
                item->setSelected(true);
            }
        }
    }
}

void ItemAssignDialog::selectSeries(int index) {
    if (index < 0 || index >= editor_.NSer())
        return;
    editor_.ich = index;
    const ItemList holder = editor_.listOf(index);
    for (ItemListWidget* list : lists) {
        if (list->role() != holder)
            list->clearSelection();
    }
    showProperty();
}

void ItemAssignDialog::showProperty() {
    const TSeriesProperty* p = current();
    loading_ = true;
    propertyGroup->setEnabled(p != nullptr);
    if (p != nullptr) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", editor_.ich + 1);
        propertyGroup->setTitle(QString("Ch.") + number);
        titleEdit->setText(qs(p->Title));
        lineStyleBox->setCurrentIndex(LineStyleChoiceIndex(p->Style));
        widthSpin->setValue(std::max(1, p->Width));
        markerBox->setCurrentIndex(MarkerChoiceIndex(*p));
        sizeSpin->setValue(std::max(1, p->PointerSize));
    }
    loading_ = false;
    preview();
}

QPixmap ItemAssignDialog::preview() {
    QPixmap pixmap(previewLabel->size());
    pixmap.fill(Qt::white);
    if (const TSeriesProperty* p = current()) {
        QPainter painter(&pixmap);
        const int midY = pixmap.height() / 2;
        if (p->Style != LineStyle::None) {
            QPen pen(toQColor(p->Color));
            pen.setWidth(std::max(1, p->Width));
            pen.setStyle(toPenStyle(p->Style));
            painter.setPen(pen);
            painter.drawLine(0, midY, pixmap.width(), midY);
        }
        if (p->PointerStyle != MarkerStyle::None) {
            const QString symbol = qs(kMarkerChoices[MarkerChoiceIndex(*p)].text).trimmed();
            painter.setPen(toQColor(p->PointerColor));
            painter.drawText(pixmap.rect(), Qt::AlignCenter, symbol);
        }
    }
    previewLabel->setPixmap(pixmap);
    return pixmap;
}

void ItemAssignDialog::moveEntries(ItemListWidget* source, ItemListWidget* target) {
    editor_.Move(source->selectedSeries(), source->role(), target->role());
    rebuildLists();
}

void ItemAssignDialog::accept() {
    if (current() != nullptr)
        editor_.SetTitle(ss(titleEdit->text()));
    QDialog::accept();
    editor_.optimiseAxisTitles = optimiseTitles->isChecked();
    if (PresChart != nullptr)
        editor_.ApplyToChart(*PresChart);
}

}  // namespace nagiro::gui
