#include "breaker_tab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace nagiro::gui {

BreakerTab::BreakerTab(const TabContext* context, QWidget* parent)
    : CalculationTab(context, parent) {
    setObjectName("TabSheetBreakers");
    const ChoiceInput<BreakerInputs>& index = kBreakerChoices[0];
    breakerIndex_ = new QComboBox(this);
    breakerIndex_->setObjectName(index.widget);
    for (const char* caption : index.captions)
        breakerIndex_->addItem(QString::fromUtf8(caption));
    breakerIndex_->setCurrentIndex(0);
    item_ = makeChoice(kBreakerChoices[1], this);
    form_ = new QFormLayout;
    form_->addRow(QString::fromUtf8(index.label), breakerIndex_);
    depth_ = fields_.add(form_, &BreakerInputs::depth);
    slope_ = fields_.add(form_, &BreakerInputs::slope);
    gamma_ = fields_.add(form_, &BreakerInputs::gamma);
    h0_ = fields_.add(form_, &BreakerInputs::h0);
    t0_ = fields_.add(form_, &BreakerInputs::t0);
    godaButton_ = new QPushButton("合田の砕波限界式の設定", this);
    godaButton_->setObjectName("ButtonShowConst");
    connect(godaButton_, &QPushButton::clicked, this,
            [this] { emit coefficientDialogRequested(1); });

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("MemoBreakers");
    memo_->setReadOnly(true);

    auto* left = new QVBoxLayout;
    left->addLayout(form_);
    left->addWidget(item_);
    left->addWidget(godaButton_);
    left->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(left);
    row->addWidget(memo_, 1);

    connect(breakerIndex_, &QComboBox::currentIndexChanged, this, [this](int i) {
        tab_.setIndex(static_cast<BreakerIndex>(i));
        applyRules();
    });
    connect(item_, &RadioGroup::itemIndexChanged, this, [this](int i) {
        tab_.setItem(static_cast<BreakerItem>(i));
        applyRules();
    });
    applyRules();
}

void BreakerTab::applyRules() {
    {
        const QSignalBlocker block(item_);
        item_->setItemIndex(static_cast<int>(tab_.inputs().item));
    }
    item_->setEnabled(tab_.itemEnabled());
    form_->setRowVisible(depth_, tab_.depthVisible());
    form_->setRowVisible(h0_, tab_.h0Visible());
    form_->setRowVisible(gamma_, tab_.gammaVisible());
    godaButton_->setVisible(tab_.godaButtonVisible());
}

void BreakerTab::tabShown() {
    tab_.onShow();
    applyRules();
}

void BreakerTab::calculate() {
    BreakerInputs in = tab_.inputs();
    fields_.store(in);
    const BreakerResult result = runBreakingLimits(in, coefficients(), prompts());
    // The panel is cleared even when a field is not a number: the previous run's numbers
    // must not stand under the message.
    memo_->clear();
    for (const std::string& line : result.lines)
        memo_->appendPlainText(QString::fromStdString(line));
    // A formula used outside its fitted range: said as the program always has, with OK.
    for (const std::string& warning : result.warnings)
        prompts().question(warning);
    fields_.showFailure(result.failure, prompts());
}

void BreakerTab::setGodaFormula(int formula) {
    breakerIndex_->setItemText(0, QString::fromUtf8(godaBreakerIndexCaption(formula)));
}

void BreakerTab::loadSettings(const MainWindowSettings& settings) {
    fields_.load(settings.waveBreaking);
}

void BreakerTab::storeSettings(MainWindowSettings& settings) const {
    fields_.store(settings.waveBreaking);
}

}  // namespace nagiro::gui
