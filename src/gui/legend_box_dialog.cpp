#include "legend_box_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "graph_style.h"
#include "set_font_dialog.h"

namespace nagiro::gui {

namespace {
const LegendAlignment kPositions[4] = {LegendAlignment::Left, LegendAlignment::Right,
                                       LegendAlignment::Top, LegendAlignment::Bottom};
}

LegendBoxDialog::LegendBoxDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("グラフの設定");
    setModal(true);
    pages = new QTabWidget;

    auto* legendPage = new QWidget;
    legendVisible = new QCheckBox("表示");
    auto* positionGroup = new QGroupBox("位置");
    auto* positionLayout = new QHBoxLayout(positionGroup);
    const char* names[4] = {"左側", "右側", "上側", "下側"};
    for (int i = 0; i < 4; ++i) {
        position[i] = new QRadioButton(names[i]);
        positionLayout->addWidget(position[i]);
    }
    auto* legendFontButton = new QPushButton("文字フォント");
    legendFrame = new QCheckBox("枠");
    auto* legendLayout = new QVBoxLayout(legendPage);
    legendLayout->addWidget(legendVisible);
    legendLayout->addWidget(positionGroup);
    legendLayout->addWidget(legendFontButton);
    legendLayout->addWidget(legendFrame);
    legendLayout->addStretch();
    pages->addTab(legendPage, "凡例");

    auto* titlePage = new QWidget;
    titleVisible = new QCheckBox("表示");
    titleEdit = new QLineEdit;
    auto* titleFontButton = new QPushButton("文字フォント");
    auto* titleLayout = new QVBoxLayout(titlePage);
    titleLayout->addWidget(titleVisible);
    titleLayout->addWidget(new QLabel("グラフのタイトル："));
    titleLayout->addWidget(titleEdit);
    titleLayout->addWidget(titleFontButton);
    titleLayout->addStretch();
    pages->addTab(titlePage, "タイトル");

    auto* buttons = new QDialogButtonBox;
    buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &LegendBoxDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons);

    connect(pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == kLegendPage)
            loadLegendPage();
        if (page == kTitlePage)
            loadTitlePage();
    });
    connect(legendVisible, &QCheckBox::toggled, this, [this](bool on) {
        if (loading_ || !PChartOpen)
            return;
        PChartOpen->legend.visible = on;
        changed();
    });
    for (int i = 0; i < 4; ++i) {
        connect(position[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (loading_ || !PChartOpen || !on)
                return;
            PChartOpen->legend.alignment = kPositions[i];
            changed();
        });
    }
    connect(legendFrame, &QCheckBox::toggled, this, [this](bool on) {
        if (loading_ || !PChartOpen)
            return;
        PChartOpen->legend.frameVisible = on;
        changed();
    });
    connect(legendFontButton, &QPushButton::clicked, this, [this] {
        if (!PChartOpen)
            return;
        if (fontDialog()->execute(PChartOpen->legend.font)) {
            PChartOpen->legend.font = fontDialog()->Font;
            changed();
        }
    });
    connect(titleVisible, &QCheckBox::toggled, this, [this](bool on) {
        if (loading_ || !PChartOpen)
            return;
        PChartOpen->title.visible = on;
        changed();
    });
    connect(titleFontButton, &QPushButton::clicked, this, [this] {
        if (!PChartOpen)
            return;
        if (fontDialog()->execute(PChartOpen->title.font)) {
            PChartOpen->title.font = fontDialog()->Font;
            changed();
        }
    });
}

SetFontDialog* LegendBoxDialog::fontDialog() {
    if (fontDialog_ == nullptr)
        fontDialog_ = new SetFontDialog(this);
    return fontDialog_;
}

void LegendBoxDialog::changed() {
    if (changed_)
        changed_();
}

void LegendBoxDialog::loadLegendPage() {
    if (!PChartOpen)
        return;
    loading_ = true;
    legendVisible->setChecked(PChartOpen->legend.visible);
    for (int i = 0; i < 4; ++i) {
        position[i]->setChecked(kPositions[i] == PChartOpen->legend.alignment);
    }
    legendFrame->setChecked(PChartOpen->legend.frameVisible);
    loading_ = false;
}

void LegendBoxDialog::loadTitlePage() {
    if (!PChartOpen)
        return;
    loading_ = true;
    titleVisible->setChecked(PChartOpen->title.visible);
    QStringList lines;
    for (const auto& l : PChartOpen->title.lines)
        lines << qs(l);
    titleEdit->setText(lines.join(","));
    loading_ = false;
}

void LegendBoxDialog::load(ChartModel* chart, std::function<void()> changed, int page) {
    PChartOpen = chart;
    changed_ = std::move(changed);
    loading_ = true;
    pages->setCurrentIndex(page == kTitlePage ? kTitlePage : kLegendPage);
    loading_ = false;
    loadLegendPage();
    loadTitlePage();
    // Shown, the title field holds the first line.
    titleEdit->setText(chart && !chart->title.lines.empty() ? qs(chart->title.lines.front())
                                                            : QString());
}

void LegendBoxDialog::execute(ChartModel* chart, std::function<void()> changed, int page) {
    load(chart, std::move(changed), page);
    exec();
}

void LegendBoxDialog::accept() {
    if (PChartOpen) {
        PChartOpen->title.lines = {ss(titleEdit->text())};
        changed();
    }
    QDialog::accept();
}

}  // namespace nagiro::gui
