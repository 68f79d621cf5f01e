#include "wind_wave_tab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "form_fields.h"

namespace nagiro::gui {

WindWaveTabWidget::WindWaveTabWidget(const TabContext* context, QWidget* parent)
    : CalculationTab(context, parent) {
    setObjectName("TabSheetWindWaves");
    method_ = makeChoice(kWindWaveChoices[0], this);

    auto* form = new QFormLayout;
    depth_ = fields_.add(form, &WindWaveInputs::depth);
    deepWater_ = makeFlag(kWindWaveFlags[0], this);
    deepWater_->setToolTip("水深を4000mに変更");
    form->addRow(deepWater_);
    windSpeed_ = fields_.add(form, &WindWaveInputs::windSpeed);
    windLevel_ = makeFlag(kWindWaveFlags[1], this);
    form->addRow(windLevel_);
    obsLevel_ = fields_.add(form, &WindWaveInputs::windObsLevel);
    fetch_ = fields_.add(form, &WindWaveInputs::fetch);
    tempDiff_ = fields_.make(&WindWaveInputs::tempDiff, this);
    tempDiffLabel_ = addRowKeepingPlace(form, tempDiff_, fields_.label(&WindWaveInputs::tempDiff));

    auto* durationBox = new QGroupBox("吹送時間", this);
    auto* durationRow = new QHBoxLayout(durationBox);
    durationButton_ = new QPushButton("無限", durationBox);
    durationButton_->setObjectName("ButtonDuration");
    duration_ = fields_.make(&WindWaveInputs::duration, durationBox);
    durationUnit_ = new QLabel(" h", durationBox);
    durationRow->addWidget(durationButton_);
    durationRow->addWidget(duration_);
    durationRow->addWidget(durationUnit_);
    durationRow->addStretch(1);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("MemoResultWindWaves");
    memo_->setReadOnly(true);

    auto* left = new QVBoxLayout;
    left->addWidget(method_);
    left->addLayout(form);
    left->addWidget(durationBox);
    left->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(left);
    row->addWidget(memo_, 1);

    for (QWidget* shown : {static_cast<QWidget*>(duration_), static_cast<QWidget*>(durationUnit_)})
        keepPlaceWhenHidden(shown);
    connect(durationButton_, &QPushButton::clicked, this, [this] {
        tab_.toggleDuration();
        applyState();
    });
    connect(deepWater_, &QCheckBox::toggled, this, [this](bool on) {
        tab_.setDeepWater(on);
        applyState();
    });
    connect(windLevel_, &QCheckBox::toggled, this, [this](bool on) {
        readInputs();
        tab_.setWindLevelGiven(on);
        setFieldText(obsLevel_, tab_.inputs().windObsLevel);
        applyState();
    });
    connect(method_, &RadioGroup::itemIndexChanged, this, [this](int index) {
        tab_.setMethod(static_cast<WindWaveMethod>(index));
        applyState();
    });
    applyState();
}

// The controller holds the rules; the widgets show what it says.
void WindWaveTabWidget::applyState() {
    durationButton_->setText(QString::fromUtf8(tab_.durationCaption()));
    duration_->setVisible(tab_.durationFieldVisible());
    durationUnit_->setVisible(tab_.durationFieldVisible());
    depth_->setEnabled(tab_.depthFieldEnabled());
    obsLevel_->setEnabled(tab_.windLevelFieldEnabled());
    tempDiff_->setVisible(tab_.tempDiffVisible());
    tempDiffLabel_->setVisible(tab_.tempDiffVisible());
}

void WindWaveTabWidget::tabShown() {
    tab_.onShow();
    applyState();
}

void WindWaveTabWidget::readInputs() {
    fields_.store(tab_.inputs());
}

void WindWaveTabWidget::calculate() {
    readInputs();
    const WindWaveResult result = runWindWave(tab_.inputs(), coefficients(), prompts());
    // A run that stops before writing a line (a field that is not a number or out of its
    // range) clears the panel: the previous run's numbers must not stand under the message.
    QStringList lines;
    for (const auto& line : result.lines)
        lines << QString::fromStdString(line);
    memo_->setPlainText(lines.join('\n'));
    fields_.showFailure(result.failure, prompts());
}

void WindWaveTabWidget::loadSettings(const MainWindowSettings& settings) {
    // The temperature difference is not kept: it keeps its text.
    WindWaveInputs kept = settings.windWave;
    kept.tempDiff = fieldText(tempDiff_);
    fields_.load(kept);
}

void WindWaveTabWidget::storeSettings(MainWindowSettings& settings) const {
    fields_.store(settings.windWave);
}

}  // namespace nagiro::gui
