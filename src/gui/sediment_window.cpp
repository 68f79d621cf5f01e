#include "sediment_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nagiro::gui {

SedimentWindow::SedimentWindow(const TabContext* context, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(context) {
    setObjectName("FrmDriftSand");
    setWindowTitle("底質粒子の移動");

    // The wave and the grain, read by both pages.
    auto* common = new QFormLayout;
    height_ = fields_.add(common, &SedimentInputs::height);
    heightLabel_ = labelOf(common, height_);
    heightLabel_->setObjectName("LabelHw");
    heightIsHs_ = makeFlag(kSedimentFlags[0], this);
    common->addRow(heightIsHs_);
    period_ = fields_.add(common, &SedimentInputs::period);
    periodLabel_ = labelOf(common, period_);
    periodLabel_->setObjectName("LabelT");
    periodIsTs_ = makeFlag(kSedimentFlags[1], this);
    common->addRow(periodIsTs_);
    fields_.add(common, &SedimentInputs::diameter);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    auto* criticalPage = new QWidget(pages_);
    criticalPage->setObjectName("TabSheetCriticalDepth");
    auto* criticalLayout = new QVBoxLayout(criticalPage);
    criticalMethod_ = makeChoice(kSedimentChoices[1], criticalPage);
    criticalLayout->addWidget(criticalMethod_);
    criticalLayout->addStretch(1);

    auto* movementPage = new QWidget(pages_);
    movementPage->setObjectName("TabSheetSandMovement");
    auto* movementForm = new QFormLayout;
    fields_.add(movementForm, &SedimentInputs::sedimentDensity);
    depth_ = fields_.add(movementForm, &SedimentInputs::depth);
    excursionMethod_ = makeChoice(kSedimentChoices[2], movementPage);
    auto* excursionForm = new QFormLayout;
    excursion_ = fields_.add(excursionForm, &SedimentInputs::semiExcursion);
    velocityBasis_ = makeChoice(kSedimentChoices[3], movementPage);
    spectrumButton_ = new QPushButton("波浪スペクトルの設定", movementPage);
    spectrumButton_->setObjectName("ButtonSpectrum");
    auto* movementLayout = new QVBoxLayout(movementPage);
    movementLayout->addLayout(movementForm);
    movementLayout->addWidget(excursionMethod_);
    movementLayout->addLayout(excursionForm);
    movementLayout->addWidget(velocityBasis_);
    movementLayout->addWidget(spectrumButton_);
    movementLayout->addStretch(1);

    pages_->addTab(criticalPage, kSedimentPageCaptions[0]);
    pages_->addTab(movementPage, kSedimentPageCaptions[1]);

    auto* calculateButton = new QPushButton("計算", this);
    calculateButton->setObjectName("ButtonCalculate");
    calculateButton->setDefault(true);
    auto* helpButton = new QPushButton("ヘルプ", this);
    helpButton->setObjectName("ButtonHelp");

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("MemoResult");
    memo_->setReadOnly(true);

    status_ = new QStatusBar(this);
    status_->setObjectName("StatusBar1");
    status_->setSizeGripEnabled(false);
    statusText_ = new QLabel(status_);
    statusText_->setObjectName("StatusText");
    statusText_->setFixedWidth(200);
    statusText_->setWordWrap(true);
    status_->addWidget(statusText_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculateButton);
    buttons->addWidget(helpButton);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addLayout(common);
    left->addWidget(pages_, 1);
    left->addLayout(buttons);
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addWidget(memo_, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(row, 1);
    outer->addWidget(status_);

    connect(calculateButton, &QPushButton::clicked, this, &SedimentWindow::calculate);
    // A window has no default button of its own: Enter in a field runs "計算" as in a dialog.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::returnPressed, this, &SedimentWindow::calculate);
    connect(helpButton, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("SedimentMovement")); });
    connect(spectrumButton_, &QPushButton::clicked, this,
            [this] { emit coefficientDialogRequested(0); });
    connect(pages_, &QTabWidget::currentChanged, this, [this] { applyState(); });
    for (RadioGroup* group : {criticalMethod_, excursionMethod_, velocityBasis_})
        connect(group, &RadioGroup::itemIndexChanged, this, [this] { applyState(); });
    for (QCheckBox* box : {heightIsHs_, periodIsTs_})
        connect(box, &QCheckBox::toggled, this, [this] { applyState(); });
    pages_->setCurrentIndex(inputs_.page);
    resize(640, 420);
    applyState();
}

void SedimentWindow::openPage(int page) {
    pages_->setCurrentIndex(page);
    applyState();
    show();
    raise();
    activateWindow();
}

void SedimentWindow::readInputs() const {
    fields_.store(inputs_);
    inputs_.page = pages_->currentIndex();
    inputs_.heightIsHs = heightIsHs_->isChecked();
    inputs_.periodIsTs = periodIsTs_->isChecked();
    inputs_.criticalMethod = criticalMethod_->itemIndex();
    inputs_.excursionMethod = excursionMethod_->itemIndex();
    inputs_.velocityBasis = velocityBasis_->itemIndex();
}

void SedimentWindow::showInputs() {
    // The selectors react to each change by reading every widget: none may read a half-loaded
    // window.
    loading_ = true;
    fields_.load(inputs_);
    heightIsHs_->setChecked(inputs_.heightIsHs);
    periodIsTs_->setChecked(inputs_.periodIsTs);
    criticalMethod_->setItemIndex(inputs_.criticalMethod);
    excursionMethod_->setItemIndex(inputs_.excursionMethod);
    loading_ = false;
    applyState();
}

// The controller says what each page and choice shows; the widgets follow.
void SedimentWindow::applyState() {
    if (loading_)
        return;
    readInputs();
    const SedimentFormState s = sedimentFormState(inputs_);
    heightLabel_->setText(QString::fromUtf8(s.heightLabel));
    periodLabel_->setText(QString::fromUtf8(s.periodLabel));
    heightIsHs_->setVisible(s.checkBoxesVisible);
    periodIsTs_->setVisible(s.checkBoxesVisible);
    excursion_->setEnabled(s.excursionEnabled);
    depth_->setEnabled(s.depthEnabled);
    velocityBasis_->setVisible(s.velocityBasisVisible);
    spectrumButton_->setVisible(s.spectrumButtonVisible);
    statusText_->setText(QString::fromUtf8(s.status));
}

void SedimentWindow::calculate() {
    readInputs();
    const SedimentResult result =
        runSediment(inputs_, ctx_->coefficients->coefficients(), *ctx_->prompts);
    QStringList lines;
    for (const auto& line : result.lines)
        lines << QString::fromStdString(line);
    memo_->setPlainText(lines.join('\n'));
    fields_.showFailure(result.failure, *ctx_->prompts);
}

void SedimentWindow::readSettings(const IniFile& ini) {
    readInputs();
    readSedimentSettings(ini, inputs_);
    showInputs();
}

void SedimentWindow::writeSettings(IniFile& ini) const {
    readInputs();
    writeSedimentSettings(ini, inputs_);
}

}  // namespace nagiro::gui
