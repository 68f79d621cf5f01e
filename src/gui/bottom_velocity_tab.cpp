#include "bottom_velocity_tab.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controllers/bottom_velocity_controller.h"
#include "form_fields.h"

namespace nagiro::gui {

BottomVelocityTab::BottomVelocityTab(const TabContext* context, QWidget* parent)
    : CalculationTab(context, parent) {
    setObjectName("TabSheetBttmVel");
    method_ = new RadioGroup(
        "RadioGroup1", "計算手法の選択",
        {"単一波", "不規則波（波浪スペクトルによる方法）", "不規則波（個々波による方法)",
         "不規則波（最大流速波形による方法）", "砕波波高からの推定"},
        0, this);
    auto* form = new QFormLayout;
    depth_ = addField(form, "EditDepth3", "水深(m)： ", "10");
    slope_ = addField(form, "EditSL", "海底勾配： ", "0");
    height_ = addField(form, "EditH", "波高(m)： ", "2");
    period_ = addField(form, "EditT", "周期(s)： ", "8");
    waveFormModel_ = new RadioGroup("RadioGroupWaveFormModel", "波形パラメータモデル",
                                    {"Elfrink et al. (2006)", "Airy-Elfrink Model"}, 0, this);
    velocityFormModel_ = new RadioGroup("RadioGroupVelocityFormModel", "流速波形モデル",
                                        {"Elfrink et al. (2006)", "Abreu et al. (2010)"}, 1, this);
    fittingAbreu_ = new RadioGroup("RadioGroupFittingData_Abreu", "モデルへの当てはめ対象",
                                   {"Elfrink et al.のu", "tmax", "tmin"}, 1, this);
    auto* spectrumButton = new QPushButton("波浪スペクトルの設定", this);
    connect(spectrumButton, &QPushButton::clicked, this,
            [this] { emit coefficientDialogRequested(-1); });

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("MemoBttmVel");
    memo_->setReadOnly(true);

    auto* left = new QVBoxLayout;
    left->addWidget(method_);
    left->addLayout(form);
    left->addWidget(spectrumButton, 0, Qt::AlignLeft);
    left->addStretch(1);
    auto* models = new QVBoxLayout;
    models->addWidget(waveFormModel_);
    models->addWidget(velocityFormModel_);
    models->addWidget(fittingAbreu_);
    models->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel("計算結果：", this));
    right->addWidget(memo_, 1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(left);
    row->addLayout(models);
    row->addLayout(right, 1);
}

void BottomVelocityTab::calculate() {
    const int method = method_->itemIndex();
    if (method != 0 && method != 4)
        return;
    BottomVelocityInputs in;
    in.depth = fieldText(depth_);
    in.slope = fieldText(slope_);
    in.height = fieldText(height_);
    in.period = fieldText(period_);
    in.model = SingleWaveModel::Waveform;
    in.waveFormModel = static_cast<WaveFormModelChoice>(waveFormModel_->itemIndex());
    in.velocityFormModel = velocityFormModel_->itemIndex();
    in.fitTarget = static_cast<AbreuFitTarget>(fittingAbreu_->itemIndex());
    const CalculationResult result =
        method == 0
            ? static_cast<CalculationResult>(runBottomVelocity(in, coefficients(), prompts()))
            : runBreakingPointVelocity(in, coefficients(), prompts());
    memo_->clear();
    QStringList lines;
    for (const auto& line : result.lines)
        lines << QString::fromStdString(line);
    memo_->setPlainText(lines.join('\n'));
    for (const auto& warning : result.warnings)
        prompts().question(warning);
    if (result.failed())
        prompts().error(result.failure.message);
}

void BottomVelocityTab::loadSettings(const MainWindowSettings& settings) {
    const BottomVelocityFields& f = settings.bottomVelocity;
    setFieldText(depth_, f.depth);
    setFieldText(height_, f.waveHeight);
    setFieldText(slope_, f.slope);
    setFieldText(period_, f.wavePeriod);
    waveFormModel_->setItemIndex(f.waveFormModel);
    velocityFormModel_->setItemIndex(f.velocityFormModel);
    fittingAbreu_->setItemIndex(f.fittingItemAbreu);
}

void BottomVelocityTab::storeSettings(MainWindowSettings& settings) const {
    BottomVelocityFields& f = settings.bottomVelocity;
    f.depth = fieldText(depth_);
    f.waveHeight = fieldText(height_);
    f.slope = fieldText(slope_);
    f.wavePeriod = fieldText(period_);
    f.waveFormModel = waveFormModel_->itemIndex();
    f.velocityFormModel = velocityFormModel_->itemIndex();
    f.fittingItemAbreu = fittingAbreu_->itemIndex();
}

}  // namespace nagiro::gui
