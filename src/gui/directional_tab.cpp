#include "directional_tab.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "form_fields.h"
#include "graph_window.h"

namespace nagiro::gui {

namespace {
// "from ～ to" on one row.
void addRange(QFormLayout* form, const QString& label, QLineEdit* from, QLineEdit* to) {
    auto* row = new QHBoxLayout;
    row->addWidget(from);
    row->addWidget(new QLabel("～", form->parentWidget()));
    row->addWidget(to);
    row->addStretch(1);
    form->addRow(label, row);
}
}  // namespace

DirectionalTabWidget::DirectionalTabWidget(const TabContext* context, QWidget* parent)
    : CalculationTab(context, parent) {
    setObjectName("TabSheetDirectDisp");
    auto* form = new QFormLayout;
    ts_ = fields_.add(form, &DirectionalInputs::ts);
    smaxChoice_ = makeChoice(kDirectionalChoices[0], this);
    form->addRow(smaxChoice_);
    smax_ = fields_.add(form, &DirectionalInputs::smax);
    u10_ = fields_.add(form, &DirectionalInputs::u10);
    thetaMin_ = fields_.make(&DirectionalInputs::thetaMin, this);
    thetaMax_ = fields_.make(&DirectionalInputs::thetaMax, this);
    addRange(form, QString::fromUtf8(kDirectionalTextInputs[3].label), thetaMin_, thetaMax_);
    thetaCalMin_ = fields_.make(&DirectionalInputs::thetaCalMin, this);
    thetaCalMax_ = fields_.make(&DirectionalInputs::thetaCalMax, this);
    addRange(form, QString::fromUtf8(kDirectionalTextInputs[5].label), thetaCalMin_, thetaCalMax_);
    fp_ = addField(form, "Editfp", "fp(Hz)：", "");
    fp_->setReadOnly(true);
    rerg_ = addField(form, "EditRerg", "指定方向のエネルギー分布率：", "");
    rerg_->setReadOnly(true);
    auto* spectrumButton = new QPushButton("波浪スペクトルの設定", this);
    connect(spectrumButton, &QPushButton::clicked, this,
            [this] { emit coefficientDialogRequested(-1); });

    auto* column = new QVBoxLayout;
    column->addLayout(form);
    column->addWidget(spectrumButton, 0, Qt::AlignLeft);
    column->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(column);
    row->addStretch(1);

    connect(smaxChoice_, &RadioGroup::itemIndexChanged, this, [this](int entry) {
        tab_.setSmaxMode(static_cast<SmaxMode>(entry));
        applyEnabling();
    });
    tab_.setSmaxMode(SmaxMode::Given);
    applyEnabling();
}

void DirectionalTabWidget::applyEnabling() {
    smax_->setEnabled(tab_.smaxFieldEnabled());
    u10_->setEnabled(tab_.u10FieldEnabled());
}

void DirectionalTabWidget::tabShown() {
    tab_.onShow();
    applyEnabling();
}

void DirectionalTabWidget::tabHidden() {
    tab_.onHide();
    if (GraphWindow* graph = graphWindow())
        graph->hide();
}

void DirectionalTabWidget::coefficientsConfirmed() {
    tab_.onCoefficientsConfirmed(coefficients().SpectrumForm);
    applyEnabling();
}

DirectionalInputs DirectionalTabWidget::inputs() const {
    DirectionalInputs in;
    fields_.store(in);
    in.smaxMode = tab_.smaxMode();
    return in;
}

void DirectionalTabWidget::calculate() {
    GraphWindow* graph = graphWindow();
    const DirectionalResult result =
        graph != nullptr ? runDirectional(inputs(), coefficients(), prompts(), graph->model())
                         : runDirectional(inputs(), coefficients(), prompts());
    // Whatever the run produced before a failure is shown; a field it did not reach keeps
    // its text.
    setFieldText(smax_, result.smax);
    if (!result.fp.empty())
        setFieldText(fp_, result.fp);
    if (!result.rerg.empty())
        setFieldText(rerg_, result.rerg);
    if (result.graphShown)
        tab_.setGraphVisible(true);
    if (graph != nullptr) {
        graph->model() = result.chart;
        if (tab_.graphVisible())
            graph->present();
        graph->updateChart();
    }
    fields_.showFailure(result.failure, prompts());
}

void DirectionalTabWidget::loadSettings(const MainWindowSettings& settings) {
    const EnergyDistributionFields& f = settings.energyDistribution;
    fields_.load(f);
    setFieldText(fp_, f.fp);
    setFieldText(rerg_, f.rerg);
}

void DirectionalTabWidget::storeSettings(MainWindowSettings& settings) const {
    EnergyDistributionFields& f = settings.energyDistribution;
    fields_.store(f);
    f.fp = fieldText(fp_);
    f.rerg = fieldText(rerg_);
}

}  // namespace nagiro::gui
