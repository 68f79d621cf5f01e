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
    ts_ = addField(form, "EditTs", "有義波周期(s)：", "8");
    smaxChoice_ = new RadioGroup("RadioGroupSmax", "方向集中度パラメータ smax",
                                 {kSmaxModeCaptions[0], kSmaxModeCaptions[1]}, 0, this);
    form->addRow(smaxChoice_);
    smax_ = addField(form, "EditSmax", "smax：", "10");
    u10_ = addField(form, "EditU10", "海上高さ10mの風速(m)：", "10");
    thetaMin_ = makeField("EditThetamin", "-90", this);
    thetaMax_ = makeField("EditThetamax", "90", this);
    addRange(form, "主波向に対する襲来方向範囲（度）：", thetaMin_, thetaMax_);
    thetaCalMin_ = makeField("EditThetaCalmin", "-15", this);
    thetaCalMax_ = makeField("EditThetaCalmax", "15", this);
    addRange(form, "計算する方向範囲（度）：", thetaCalMin_, thetaCalMax_);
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

void DirectionalTabWidget::readFields() {
    DirectionalFields& f = tab_.fields();
    f.Ts = fieldText(ts_);
    f.U10 = fieldText(u10_);
    f.smax = fieldText(smax_);
    f.thetaMin = fieldText(thetaMin_);
    f.thetaMax = fieldText(thetaMax_);
    f.thetaCalMin = fieldText(thetaCalMin_);
    f.thetaCalMax = fieldText(thetaCalMax_);
    f.fp = fieldText(fp_);
    f.rerg = fieldText(rerg_);
}

void DirectionalTabWidget::showFields() {
    const DirectionalFields& f = tab_.fields();
    setFieldText(smax_, f.smax);
    setFieldText(fp_, f.fp);
    setFieldText(rerg_, f.rerg);
}

void DirectionalTabWidget::calculate() {
    readFields();
    GraphWindow* graph = graphWindow();
    ChartModel scratch = ChartModel::GraphWindowChart();
    ChartModel& chart = graph ? graph->model() : scratch;
    guarded([&] { tab_.calculate(coefficients(), chart); });
    // Whatever the controller wrote before a failure stays, as in its fields.
    showFields();
    if (graph != nullptr) {
        if (tab_.graphVisible())
            graph->show();
        graph->updateChart();
    }
}

void DirectionalTabWidget::loadSettings(const MainWindowSettings& settings) {
    const EnergyDistributionFields& f = settings.energyDistribution;
    setFieldText(ts_, f.ts);
    setFieldText(u10_, f.u10);
    setFieldText(smax_, f.smax);
    setFieldText(thetaMin_, f.thetaMin);
    setFieldText(thetaMax_, f.thetaMax);
    setFieldText(thetaCalMin_, f.thetaCalMin);
    setFieldText(thetaCalMax_, f.thetaCalMax);
    setFieldText(fp_, f.fp);
    setFieldText(rerg_, f.rerg);
}

void DirectionalTabWidget::storeSettings(MainWindowSettings& settings) const {
    EnergyDistributionFields& f = settings.energyDistribution;
    f.ts = fieldText(ts_);
    f.u10 = fieldText(u10_);
    f.smax = fieldText(smax_);
    f.thetaMin = fieldText(thetaMin_);
    f.thetaMax = fieldText(thetaMax_);
    f.thetaCalMin = fieldText(thetaCalMin_);
    f.thetaCalMax = fieldText(thetaCalMax_);
    f.fp = fieldText(fp_);
    f.rerg = fieldText(rerg_);
}

}  // namespace nagiro::gui
