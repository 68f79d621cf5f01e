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
    QStringList methods;
    for (const char* caption : kWindWaveMethodCaptions)
        methods << QString::fromUtf8(caption);
    method_ = new RadioGroup("RadioGroupWindWaveMethod", "計算方法", methods, 0, this);

    auto* form = new QFormLayout;
    depth_ = addField(form, "EditDepthWW", "水深(m)： ", "50");
    deepWater_ = new QCheckBox("深海域", this);
    deepWater_->setObjectName("CheckBoxDeepWater");
    deepWater_->setToolTip("水深を4000mに変更");
    form->addRow(deepWater_);
    windSpeed_ = addField(form, "EditUW", "海上風速(m/s)： ", "20");
    windLevel_ = new QCheckBox("風速観測高さを与える", this);
    windLevel_->setObjectName("CheckBoxWindLevel");
    form->addRow(windLevel_);
    obsLevel_ = addField(form, "EditWindObsLevel", "高さ(m)：", "10");
    fetch_ = addField(form, "EditFetch", "吹送距離(km)： ", "100");
    tempDiff_ = addField(form, "EditTempDiff", "大気と海水の温度差（℃）：", "0");
    tempDiffLabel_ = labelOf(form, tempDiff_);

    auto* durationBox = new QGroupBox("吹送時間", this);
    auto* durationRow = new QHBoxLayout(durationBox);
    durationButton_ = new QPushButton("無限", durationBox);
    durationButton_->setObjectName("ButtonDuration");
    duration_ = makeField("EditDuration", "10", durationBox);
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
    WindWaveInputs& in = tab_.inputs();
    in.depth = fieldText(depth_);
    in.windSpeed = fieldText(windSpeed_);
    in.fetch = fieldText(fetch_);
    in.windObsLevel = fieldText(obsLevel_);
    in.duration = fieldText(duration_);
    in.tempDiff = fieldText(tempDiff_);
}

void WindWaveTabWidget::calculate() {
    readInputs();
    WindWaveTextResult result;
    std::string failure;
    try {
        tab_.calculate(coefficients(), result);
    } catch (const CalcError& e) {
        failure = e.what();
    }
    // A conversion error stops before the panel is touched; the controller clears its lines
    // only once all fields were read.
    if (!result.lines.empty()) {
        QStringList lines;
        for (const auto& line : result.lines)
            lines << QString::fromStdString(line);
        memo_->setPlainText(lines.join('\n'));
    }
    if (!failure.empty())
        prompts().error(failure);
}

void WindWaveTabWidget::loadSettings(const MainWindowSettings& settings) {
    const WindWaveFields& f = settings.windWave;
    setFieldText(depth_, f.depth);
    setFieldText(windSpeed_, f.windVelocity);
    setFieldText(fetch_, f.fetch);
    setFieldText(obsLevel_, f.observatoryLevel);
    setFieldText(duration_, f.duration);
}

void WindWaveTabWidget::storeSettings(MainWindowSettings& settings) const {
    WindWaveFields& f = settings.windWave;
    f.depth = fieldText(depth_);
    f.windVelocity = fieldText(windSpeed_);
    f.fetch = fieldText(fetch_);
    f.observatoryLevel = fieldText(obsLevel_);
    f.duration = fieldText(duration_);
}

}  // namespace nagiro::gui
