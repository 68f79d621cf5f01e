#include "axis_set_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/calc_error.h"
#include "common/field_parse.h"
#include "format/number_format.h"
#include "graph_style.h"
#include "set_font_dialog.h"

namespace nagiro::gui {

namespace {

// GridPenStyle: the grid entries in list order, "なし" first.
const GridStyle kGridPenStyle[] = {GridStyle::None, GridStyle::Solid, GridStyle::Dash,
                                   GridStyle::Dot, GridStyle::DashDotDot};

}  // namespace

AxisSetDialog::AxisSetDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("軸の設定");
    setModal(true);

    axisList = new QListWidget;
    axisList->addItems({"Ｘ（下）軸", "Ｙ（左）軸", "Ｒ（右）軸"});
    axisList->setMaximumHeight(70);
    auto* axisGroup = new QGroupBox("設定する座標軸");
    (new QVBoxLayout(axisGroup))->addWidget(axisList);

    titleEdit = new QLineEdit;
    auto* fontButton = new QPushButton("フォント");
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel("タイトル："));
    titleRow->addWidget(titleEdit, 1);
    titleRow->addWidget(fontButton);

    autoButton = new QRadioButton("自動");
    manualButton = new QRadioButton("手動");
    auto* scaleGroup = new QGroupBox("目盛の設定");
    auto* scaleLayout = new QVBoxLayout(scaleGroup);
    auto* autoRow = new QHBoxLayout;
    autoRow->addWidget(autoButton);
    autoRow->addWidget(manualButton);
    scaleLayout->addLayout(autoRow);
    minEdit = new QLineEdit;
    maxEdit = new QLineEdit;
    incEdit = new QLineEdit;
    auto* form = new QFormLayout;
    form->addRow("最小値：", minEdit);
    form->addRow("最大値：", maxEdit);
    form->addRow("目盛の間隔：", incEdit);
    scaleLayout->addLayout(form);
    auto* labelFontButton = new QPushButton("目盛数字");
    scaleLayout->addWidget(labelFontButton);

    axisTypeGroup = new QGroupBox("軸タイプ");
    linearButton = new QRadioButton("線形");
    logButton = new QRadioButton("対数");
    auto* typeLayout = new QHBoxLayout(axisTypeGroup);
    typeLayout->addWidget(linearButton);
    typeLayout->addWidget(logButton);

    gridBox = new QComboBox;
    gridBox->addItems({"なし", "実線", "破線", "点線", "２点破線"});
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(new QLabel("グリッド"));
    gridRow->addWidget(gridBox, 1);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    buttons->addButton("キャンセル", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &AxisSetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AxisSetDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(axisGroup);
    layout->addLayout(titleRow);
    layout->addWidget(scaleGroup);
    layout->addWidget(axisTypeGroup);
    layout->addLayout(gridRow);
    layout->addWidget(buttons);

    connect(axisList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_ || row < 0)
            return;
        showRecord();
    });
    auto setAutomatic = [this](bool automatic) {
        if (showing_)
            return;
        AxisProperty[selected()].automatic = automatic;
        showRecord();
    };
    connect(autoButton, &QRadioButton::toggled, this, [=](bool on) {
        if (on)
            setAutomatic(true);
    });
    connect(manualButton, &QRadioButton::toggled, this, [=](bool on) {
        if (on)
            setAutomatic(false);
    });
    struct Field {
        QLineEdit* edit;
        double ChartAxis::*member;
    };
    for (Field f : {Field{minEdit, &ChartAxis::minimum}, Field{maxEdit, &ChartAxis::maximum},
                    Field{incEdit, &ChartAxis::increment}}) {
        // While typing an incomplete number ("-", "1e") is normal; it is reported when the
        // field is left.
        connect(f.edit, &QLineEdit::textEdited, this,
                [this, f] { storeNumber(f.edit, f.member, false); });
        connect(f.edit, &QLineEdit::editingFinished, this, [this, f] {
            if (!showing_ && f.edit->isModified())
                storeNumber(f.edit, f.member, true);
        });
    }
    // Typed text is kept at once, so that choosing another axis never loses it.
    auto storeTitle = [this] {
        if (!showing_)
            AxisProperty[selected()].title = ss(titleEdit->text());
    };
    connect(titleEdit, &QLineEdit::textEdited, this, storeTitle);
    connect(titleEdit, &QLineEdit::editingFinished, this, storeTitle);
    connect(gridBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (showing_ || index < 0)
            return;
        AxisProperty[selected()].grid = kGridPenStyle[index];
    });
    connect(fontButton, &QPushButton::clicked, this, [this] { editFont(true); });
    connect(labelFontButton, &QPushButton::clicked, this, [this] { editFont(false); });
}

SetFontDialog* AxisSetDialog::fontDialog() {
    if (fontDialog_ == nullptr)
        fontDialog_ = new SetFontDialog(this);
    return fontDialog_;
}

int AxisSetDialog::selected() const {
    const int row = axisList->currentRow();
    return row >= 0 && row < 3 ? row : 0;
}

void AxisSetDialog::load(ChartModel& chart, int axis) {
    EditChart = &chart;
    AxisProperty = {chart.bottom, chart.left, chart.right};
    axisTypeGroup->setEnabled(false);
    showing_ = true;
    axisList->setCurrentRow(axis >= 0 && axis < 3 ? axis : 0);
    showing_ = false;
    showRecord();
}

bool AxisSetDialog::Restore_Graph(ChartModel& chart, int axis) {
    load(chart, axis);
    return exec() == QDialog::Accepted;
}

void AxisSetDialog::showRecord() {
    const ChartAxis& a = AxisProperty[selected()];
    showing_ = true;
    titleEdit->setText(qs(a.title));
    minEdit->setText(qs(formatShortest(a.minimum, 7)));
    maxEdit->setText(qs(formatShortest(a.maximum, 7)));
    incEdit->setText(qs(formatShortest(a.increment, 7)));
    for (QLineEdit* e : {minEdit, maxEdit, incEdit}) {
        e->setModified(false);
        e->setEnabled(!a.automatic);
    }
    autoButton->setChecked(a.automatic);
    manualButton->setChecked(!a.automatic);
    logButton->setChecked(a.logarithmic);
    linearButton->setChecked(!a.logarithmic);
    int grid = 0;
    for (int i = 0; i < 5; ++i) {
        if (kGridPenStyle[i] == a.grid)
            grid = i;
    }
    gridBox->setCurrentIndex(grid);
    showing_ = false;
}

bool AxisSetDialog::storeNumber(QLineEdit* edit, double ChartAxis::*field, bool report) {
    const std::string text = ss(edit->text());
    if (const auto v = tryReadFloat(text)) {
        AxisProperty[selected()].*field = *v;
        return true;
    }
    if (report && prompts_ != nullptr) {
        try {
            readFloat(text);
        } catch (const CalcError& e) {
            prompts_->error(e.what());
        }
    }
    return false;
}

void AxisSetDialog::editFont(bool titleFont) {
    ChartAxis& a = AxisProperty[selected()];
    ChartFont& font = titleFont ? a.titleFont : a.labelFont;
    SetFontDialog* dialog = fontDialog();
    if (dialog->execute(font))
        font = dialog->Font;
}

void AxisSetDialog::accept() {
    // A number field still holding text that is not a number keeps the dialog open.
    for (auto [edit, member] :
         {std::pair{minEdit, &ChartAxis::minimum}, std::pair{maxEdit, &ChartAxis::maximum},
          std::pair{incEdit, &ChartAxis::increment}}) {
        if (edit->isEnabled() && !storeNumber(edit, member, true)) {
            edit->setFocus();
            return;
        }
    }
    AxisProperty[selected()].title = ss(titleEdit->text());
    if (EditChart != nullptr) {
        ChartAxis* axes[3] = {&EditChart->bottom, &EditChart->left, &EditChart->right};
        for (int i = 0; i < 3; ++i)
            *axes[i] = AxisProperty[i];
    }
    QDialog::accept();
}

}  // namespace nagiro::gui
