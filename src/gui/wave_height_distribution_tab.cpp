#include "wave_height_distribution_tab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "form_fields.h"

namespace nagiro::gui {

namespace {
QWidget* formPage(QTabWidget* pages, const QString& title, QFormLayout** form) {
    auto* page = new QWidget(pages);
    *form = new QFormLayout(page);
    pages->addTab(page, title);
    return page;
}
}  // namespace

WaveHeightDistributionTab::WaveHeightDistributionTab(const TabContext* context, QWidget* parent)
    : CalculationTab(context, parent) {
    setObjectName("TabSheetWaveHeightDist");
    distribution_ = new RadioGroup("RadioGroupWaveHeightDistFunc", "分布関数",
                                   {"レイリー分布", "ワイブル分布", "合田の浅水変形モデルの分布",
                                    "Battjes-Groenendijk 分布", "Mendez 分布"},
                                   0, this);

    auto* conditions = new QGroupBox("計算条件", this);
    auto* condForm = new QFormLayout(conditions);
    probability_ = addField(condForm, "EditProb", "上側確率Pr：", "0.1");
    auto* standardBox = new QGroupBox("基準値", conditions);
    auto* standardLayout = new QHBoxLayout(standardBox);
    etaRms_ = new QRadioButton("ηrms", standardBox);
    etaRms_->setObjectName("RadioButtonEta_rms");
    hrms_ = new QRadioButton("Hrms", standardBox);
    hrms_->setObjectName("RadioButtonRMS");
    significant_ = new QRadioButton("Hs", standardBox);
    significant_->setObjectName("RadioButtonSignificant");
    hrms_->setChecked(true);
    standard_ = makeField("EditStandard", "1", standardBox);
    standardLayout->addWidget(etaRms_);
    standardLayout->addWidget(hrms_);
    standardLayout->addWidget(significant_);
    standardLayout->addWidget(standard_);
    auto* standardUnit = new QLabel("m", standardBox);
    standardUnit->setObjectName("LabelStandard");
    standardLayout->addWidget(standardUnit);
    condForm->addRow(standardBox);
    modelForHrms_ = new QComboBox(conditions);
    modelForHrms_->setObjectName("ComboBoxModelForHrms");
    modelForHrms_->addItems({"Battjes-Groenendijk model", "Mendez model"});
    condForm->addRow("Hrmsへの変換式：", modelForHrms_);
    hrms_result_ = addField(condForm, "EditHrms", "Hrms(m):", "1");
    hrms_result_->setReadOnly(true);
    graph_ = new QCheckBox("波高の確率分布図の表示", conditions);
    graph_->setObjectName("CheckBoxWaveHeightDistGraph");
    graph_->setChecked(true);
    condForm->addRow(graph_);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControlWaveHeightDist");
    QFormLayout* form = nullptr;
    formPage(pages_, "レイリー分布", &form);
    modifyRayleigh_ = new QCheckBox("基準波高の補正", pages_);
    modifyRayleigh_->setObjectName("CheckBoxModifyRayleigh");
    form->addRow(modifyRayleigh_);
    cRayleigh_ = addField(form, "EditCRayleigh", "補正係数：", "0.925");

    formPage(pages_, "ワイブル分布", &form);
    auto* shapeBox = new QGroupBox("形状パラメータ β", pages_);
    auto* shapeForm = new QFormLayout(shapeBox);
    shapeParameter_ = new QComboBox(shapeBox);
    shapeParameter_->setObjectName("ComboBoxShapeParameter");
    shapeParameter_->addItems(
        {"定数で与える", "Forristall (1978)の式", "Klopman(1996)の式", "Elfrink et al.(2006)の式"});
    shapeParameter_->setCurrentIndex(1);
    shapeForm->addRow(shapeParameter_);
    shape_ = addField(shapeForm, "EditShapeParameter", "β=", "3");
    form->addRow(shapeBox);
    depth2_ = addField(form, "EditDepth2", "水深(m)：", "5");

    formPage(pages_, "合田モデル", &form);
    t0_ = addField(form, "EditT0", "有義波周期(s)：", "8");
    depth5_ = addField(form, "EditDepth5", "水深(m)：", "5");
    slope5_ = addField(form, "EditSL5", "海底勾配：", "0.02");

    formPage(pages_, "Battjes-Groenendijk分布", &form);
    formPage(pages_, "Mendez分布", &form);
    tmean_ = addField(form, "EditTmean", "平均周期(s)：", "8");

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("MemoWHDist");
    memo_->setReadOnly(true);

    auto* left = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addWidget(distribution_);
    top->addWidget(pages_, 1);
    left->addLayout(top);
    left->addWidget(conditions);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel("計算結果：", this));
    right->addWidget(memo_, 1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(left);
    row->addLayout(right, 1);

    // The parameter page follows the chosen distribution.
    connect(distribution_, &RadioGroup::itemIndexChanged, pages_, &QTabWidget::setCurrentIndex);
    // Both depth fields hold the one depth of the site; setText with the same text emits
    // nothing, so the pair does not loop.
    connect(depth2_, &QLineEdit::textChanged, depth5_, &QLineEdit::setText);
    connect(depth5_, &QLineEdit::textChanged, depth2_, &QLineEdit::setText);
}

void WaveHeightDistributionTab::loadSettings(const MainWindowSettings& settings) {
    const WaveHeightDistributionInputs& f = settings.waveHeightDistribution;
    setFieldText(t0_, f.t0);
    setFieldText(tmean_, f.tmean);
    setFieldText(depth5_, f.depth);
    setFieldText(slope5_, f.slope);
    setFieldText(standard_, f.standard);
    setFieldText(probability_, f.probability);
}

void WaveHeightDistributionTab::storeSettings(MainWindowSettings& settings) const {
    WaveHeightDistributionInputs& f = settings.waveHeightDistribution;
    f.t0 = fieldText(t0_);
    f.tmean = fieldText(tmean_);
    f.depth = fieldText(depth5_);
    f.slope = fieldText(slope5_);
    f.standard = fieldText(standard_);
    f.probability = fieldText(probability_);
}

}  // namespace nagiro::gui
