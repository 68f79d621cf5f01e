#include "bottom_velocity_tab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <string_view>

namespace nagiro::gui {

BottomVelocityTab::BottomVelocityTab(const TabContext* context, QWidget* parent)
    : CalculationTab(context, parent) {
    setObjectName("TabSheetBttmVel");
    using In = BottomVelocityInputs;
    method_ = choices_.add(kBottomVelocityMethodChoice, this);
    auto* form = new QFormLayout;
    fields_.add(form, &In::depth);
    fields_.addKeepingPlace(form, &In::slope);
    fields_.addKeepingPlace(form, &In::height);
    fields_.add(form, &In::period);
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
    // The single wave's selectors; its model is always the waveform model (the command line
    // chooses among all of them with --model).
    auto* models = new QVBoxLayout;
    for (const ChoiceInput<In>& choice : kBottomVelocityChoices) {
        if (std::string_view(choice.option) != "model")
            models->addWidget(choices_.add(choice, this));
    }
    models->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel("計算結果：", this));
    right->addWidget(memo_, 1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(left);
    row->addLayout(models);
    row->addLayout(right, 1);

    connect(method_, &RadioGroup::itemIndexChanged, this, [this] { applyMethod(); });
}

void BottomVelocityTab::applyMethod() {
    const int index = method_->itemIndex();
    const auto method = static_cast<BottomVelocityMethod>(index);
    fields_.applyModeLabels(index);
    for (auto member : {&BottomVelocityInputs::height, &BottomVelocityInputs::slope})
        fields_.setShown(member, bottomVelocityFieldShown(method, member));
}

void BottomVelocityTab::tabShown() {
    applyMethod();
}

void BottomVelocityTab::calculate() {
    BottomVelocityInputs in;
    fields_.store(in);
    choices_.store(in);
    in.model = SingleWaveModel::Waveform;
    switch (in.method) {
        case BottomVelocityMethod::SingleWave:
            showResult(runBottomVelocity(in, coefficients(), prompts()));
            break;
        case BottomVelocityMethod::BreakerHeight:
            showResult(runBreakingPointVelocity(in, coefficients(), prompts()));
            break;
        default:  // the irregular-wave methods are not built yet
            break;
    }
}

void BottomVelocityTab::showResult(const CalculationResult& result) {
    memo_->clear();
    QStringList lines;
    for (const auto& line : result.lines)
        lines << QString::fromStdString(line);
    memo_->setPlainText(lines.join('\n'));
    for (const auto& warning : result.warnings)
        prompts().question(warning);
    fields_.showFailure(result.failure, prompts());
}

void BottomVelocityTab::loadSettings(const MainWindowSettings& settings) {
    fields_.load(settings.bottomVelocity);
    choices_.load(settings.bottomVelocity);
}

void BottomVelocityTab::storeSettings(MainWindowSettings& settings) const {
    fields_.store(settings.bottomVelocity);
    choices_.store(settings.bottomVelocity);
}

}  // namespace nagiro::gui
